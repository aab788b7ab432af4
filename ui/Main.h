// The main window: source pane left, processed pane right, the two top bars, the
// gauge and status line, and the File, Options and Help menus.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QMainWindow>
#include <QString>
#include <QStringList>

#include "core/font/font.h"
#include "core/scramble/scrambleoptions.h"
#include "core/settings/recentfiles.h"
#include "core/settings/settingskeys.h"
#include "core/text/textfile.h"
#include "platform/dialogs.h"
#include "platform/services.h"
#include "ui/OptionsDialog.h"
#include "ui/splashpartner.h"

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QSplitter;
class QStatusBar;
class QTimer;

namespace quiffle {

class AnchorPanel;
class BannerStrip;
class SettingsFile;
class StatusLine;
class TPrinterMemo;
class WordList;
struct MemoLines;
struct PageGeometry;

class TFormMain : public QMainWindow, public SplashPartner
{
public:
    // executablePath decides where the settings file lies (beside it).
    TFormMain(const Services &services, const QString &executablePath, QWidget *parent = nullptr);
    ~TFormMain() override;

    // Controls, named as the rest of the program refers to them.
    QWidget *PanelMain = nullptr;
    QSplitter *Splitter1 = nullptr;
    QWidget *PanelLeft = nullptr;
    QWidget *PanelRight = nullptr;
    AnchorPanel *PanelTopIn = nullptr;
    QPushButton *ButtonOpen = nullptr;
    QPushButton *ButtonSaveAsIn = nullptr;
    QPushButton *ButtonQuiffle = nullptr;
    QLabel *PanelSourceFile = nullptr;
    StatusLine *StatusBarIn = nullptr;
    QWidget *PanelIn = nullptr;
    QPlainTextEdit *MemoIn = nullptr;
    AnchorPanel *PanelTopOut = nullptr;
    QPushButton *ButtonSaveAsOut = nullptr;
    QLabel *PanelProcessedFile = nullptr;
    StatusLine *StatusBarOut = nullptr;
    QWidget *PanelOut = nullptr;
    QPlainTextEdit *MemoOut = nullptr;
    QWidget *PanelGauge = nullptr;
    QProgressBar *Gauge1 = nullptr;
    QStatusBar *StatusBar1 = nullptr;
    StatusLine *StatusText = nullptr; // the status bar's one simple text
    QTimer *TimerCloseSplash = nullptr;

    // The six banners: panel, tagline, icon and link of each.
    QFrame *PanelAd1Korrin = nullptr;
    QLabel *LabelAd1Korrin1 = nullptr;
    QLabel *ImageAd1Korrin = nullptr;
    QLabel *LabelAd1Korrin2 = nullptr;
    QFrame *PanelAd1Dravo = nullptr;
    QLabel *LabelAd1Dravo1 = nullptr;
    QLabel *ImageAd1Dravo = nullptr;
    QLabel *LabelAd1Dravo2 = nullptr;
    QFrame *PanelAd1Fennoch = nullptr;
    QLabel *LabelAd1Fennoch1 = nullptr;
    QLabel *ImageAd1Fennoch = nullptr;
    QLabel *LabelAd1Fennoch2 = nullptr;
    QFrame *PanelAd2Korrin = nullptr;
    QLabel *LabelAd2Korrin1 = nullptr;
    QLabel *ImageAd2Korrin = nullptr;
    QLabel *LabelAd2Korrin2 = nullptr;
    QFrame *PanelAd2Dravo = nullptr;
    QLabel *LabelAd2Dravo1 = nullptr;
    QLabel *ImageAd2Dravo = nullptr;
    QLabel *LabelAd2Dravo2 = nullptr;
    QFrame *PanelAd2Fennoch = nullptr;
    QLabel *LabelAd2Fennoch1 = nullptr;
    QLabel *ImageAd2Fennoch = nullptr;
    QLabel *LabelAd2Fennoch2 = nullptr;
    QTimer *TimerChangeAd = nullptr;

    QMenu *File1 = nullptr;
    QAction *Open1 = nullptr;
    QMenu *Reopen1 = nullptr;
    QAction *SaveSourceFile1 = nullptr;
    QAction *SaveSourceFileAs1 = nullptr;
    QAction *CloseSourceFile1 = nullptr;
    QAction *SaveProcessedFile1 = nullptr;
    QAction *SaveProcessedFileAs1 = nullptr;
    QAction *CloseProcessedFile1 = nullptr;
    QAction *PrintSourceFile1 = nullptr;
    QAction *PrintProcessedFile1 = nullptr;
    QAction *SetUpPrinter1 = nullptr;
    QAction *Exit2 = nullptr;
    QMenu *Options1 = nullptr;
    QAction *SourceFileFont1 = nullptr;
    QAction *ProcessedFileFont1 = nullptr;
    QAction *lettersOfAllAlphabets = nullptr; // checkable: the rule of every alphabet
    QMenu *Help1 = nullptr;
    QAction *Instructions1 = nullptr;
    QAction *About1 = nullptr;

    // Window state.
    QString SourceFileName;
    QString ProcessedFileName;
    QString SourceFolder;
    QString ProcessedFolder;
    bool SourceModified = false;
    bool ProcessedModified = false;
    bool Processing = false;
    bool StopRequested = false;
    bool AbortPrintRequested = false;
    bool PrintAborted = false;
    bool OverBannerLink = false;
    QLabel *CurrentBannerImage = nullptr; // null until the first banner is chosen
    RecentFiles ReopenList;
    int ReopenMax = static_cast<int>(recentFilesLimit);
    std::unique_ptr<SettingsFile> Settings;
    // The encoding each document's file was read in, used again when it is saved.
    TextEncoding SourceEncoding = TextEncoding::Utf8;
    TextEncoding ProcessedEncoding = TextEncoding::Utf8;
    // The line-break form each document's file was read with, likewise.
    LineBreak SourceLineBreak = LineBreak::CrLf;
    LineBreak ProcessedLineBreak = LineBreak::CrLf;
    // Characters of the source file that its pane turned into line breaks: the
    // next save asks before it writes line breaks in their place.
    QString SourceChangedByPane;
    // The save dialogs live as long as the window: the filter chosen last stays.
    FileDialogRequest SaveDialogIn;
    FileDialogRequest SaveDialogOut;
    // The font dialogs, held as their fonts: the master copies of the pane fonts.
    Font FontDialogSourceFile = dialogFontAtCreation();
    Font FontDialogProcessedFile = dialogFontAtCreation();

    // Handlers and operations.
    void ButtonQuiffleClick();
    void SetProcessing(bool on);
    void EnableMainControls(bool enabled) override;
    bool splashTimerRunning() const override;
    void TimerCloseSplashTimer();
    void PanelTopInResize();
    void PanelTopOutResize();
    void FormCloseQuery(bool &CanClose);
    void FormClose();
    void MemoInChange();
    void MemoOutChange();
    void File1Click();
    void About1Click();
    void Instructions1Click();

    // Printing.
    void PrintSourceFile1Click(QObject *Sender);
    void SetUpPrinter1Click();
    bool printingAllowsClose();

    // Documents.
    void OpenSourceFile(const QString &Path);
    void Open1Click();
    void SaveSourceFile(const QString &Path);
    void SaveProcessedFile(const QString &Path);
    bool SaveSourceFileAs();
    bool SaveProcessedFileAs();
    bool ConfirmSourceSaved();
    bool ConfirmProcessedSaved();
    bool CloseSourceFile();
    bool CloseProcessedFile();
    void SaveSourceFile1Click();
    void SaveSourceFileAs1Click() { SaveSourceFileAs(); }
    void CloseSourceFile1Click() { CloseSourceFile(); }
    void SaveProcessedFile1Click();
    void SaveProcessedFileAs1Click() { SaveProcessedFileAs(); }
    void CloseProcessedFile1Click() { CloseProcessedFile(); }
    void ShowFileNames();

    // The recent-files list.
    void RemoveFromReopenList(const QString &Path);
    void AddToReopenList(const QString &Path);
    void RebuildReopenMenu();
    void ReopenItemClick(QObject *Sender);

    // The banner strip. Each banner's icon and link share its click handler.
    void ChangeBanner();
    void TimerChangeAdTimer();
    void LabelAd1Korrin2Click() { bannerClick(0); }
    void LabelAd1Dravo2Click() { bannerClick(1); }
    void LabelAd1Fennoch2Click() { bannerClick(2); }
    void LabelAd2Korrin2Click() { bannerClick(3); }
    void LabelAd2Dravo2Click() { bannerClick(4); }
    void LabelAd2Fennoch2Click() { bannerClick(5); }
    void PanelAd1KorrinResize() { bannerResize(0); }
    void PanelAd1DravoResize() { bannerResize(1); }
    void PanelAd1FennochResize() { bannerResize(2); }
    void PanelAd2KorrinResize() { bannerResize(3); }
    void PanelAd2DravoResize() { bannerResize(4); }
    void PanelAd2FennochResize() { bannerResize(5); }
    void LabelAd1Korrin2MouseEnter() { bannerLinkHover(0, true); }
    void LabelAd1Dravo2MouseEnter() { bannerLinkHover(1, true); }
    void LabelAd1Fennoch2MouseEnter() { bannerLinkHover(2, true); }
    void LabelAd2Korrin2MouseEnter() { bannerLinkHover(3, true); }
    void LabelAd2Dravo2MouseEnter() { bannerLinkHover(4, true); }
    void LabelAd2Fennoch2MouseEnter() { bannerLinkHover(5, true); }
    void LabelAd1Korrin2MouseLeave() { bannerLinkHover(0, false); }
    void LabelAd1Dravo2MouseLeave() { bannerLinkHover(1, false); }
    void LabelAd1Fennoch2MouseLeave() { bannerLinkHover(2, false); }
    void LabelAd2Korrin2MouseLeave() { bannerLinkHover(3, false); }
    void LabelAd2Dravo2MouseLeave() { bannerLinkHover(4, false); }
    void LabelAd2Fennoch2MouseLeave() { bannerLinkHover(5, false); }

    // Pane fonts.
    void ApplySourceFont(const QString &Text);
    void ApplyProcessedFont(const QString &Text);
    void SourceFileFont1Click();
    void ProcessedFileFont1Click();
    // Stores the letter rule the item now shows.
    void lettersOfAllAlphabetsClick();

    // Scramble options (ui/MainOptions.cpp): the Options dialog, the seed and the
    // answer key of the last run.
    QAction *ScrambleOptions1 = nullptr;
    QAction *SaveAnswerKey1 = nullptr;
    ScrambleOptions scrambleOptions;
    std::optional<std::uint32_t> scrambleSeed; // none: the generator goes on, as it always has
    std::optional<std::uint32_t> lastRunSeed;
    OptionsDialogRunner runOptionsDialog; // tests put a scripted answer in
    void ScrambleOptions1Click();
    void SaveAnswerKey1Click();

    // The decimal separator of the percentage text (the user's locale by default).
    void setDecimalSeparator(const QString &separator)
    {
        decimalSeparator_ = separator.toStdString();
    }

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void FormCreate();
    void readPaneFonts();
    void readLetterRule();
    // Scramble options.
    struct LastRun;
    void createScrambleOptionItems();
    void readScrambleOptions();
    // Before a run: reads the word list (a Failure when it cannot) and seeds the
    // generator when a seed is set; after it: keeps what the answer key needs.
    void prepareScrambleRun();
    std::string scrambleWithOptions(const std::string &snapshot,
                                    const std::function<void(double)> &onProgress,
                                    const std::function<bool()> &shouldStop);
    void finishScrambleRun(const std::string &snapshot, std::size_t done);
    std::shared_ptr<const WordList> wordList_;
    std::shared_ptr<LastRun> lastRun_; // shared: the type is complete only where it is made
    void FormShow();
    void createControls();
    void createBanners();
    void showBanner(std::size_t n);
    void bannerClick(std::size_t n);
    void bannerResize(std::size_t n);
    void bannerLinkHover(std::size_t n, bool over);
    void createSaveDialogs();
    void closeInformationWindows();
    QWidget *createSourceHalf();
    QWidget *createProcessedHalf();
    QWidget *createGauge();
    void createMenus();
    void createFileMenu();
    void connectHandlers();
    QAction *addItem(QMenu *menu, const QString &text, void (TFormMain::*handler)() = nullptr);
    // Shows the pass's progress; true if the gauge or the status line changed.
    bool showProgress(double percent);
    QPlainTextEdit *paneOfPrintItem(QObject *Sender) const;
    std::unique_ptr<TPrinterMemo> createPrinterMemo(const QPlainTextEdit *pane,
                                                    const PageGeometry &page);
    void printLines(const MemoLines &lines, const PageGeometry &page);

    // The fields and controls of one document, so that both are handled alike.
    struct Document
    {
        QString &fileName;
        QString &folder;
        bool &modified;
        TextEncoding &encoding;
        LineBreak &lineBreak;
        QString *changedByPane; // null for a document never read from a file
        QPlainTextEdit *pane;
        FileDialogRequest &dialog;
        const SettingKey &nameKey;
        const SettingKey &folderKey;
        QString prompt;
        bool inReopenList;
    };
    Document sourceDocument();
    Document processedDocument();
    bool saveDocument(const Document &doc, const QString &path);
    std::optional<std::string> bytesToSave(Document doc);
    void writeDocumentTo(Document doc, const QString &path, const std::string &bytes);
    void markDocumentSaved(Document doc);
    bool saveDocumentAs(Document doc);
    bool confirmUtf8(const QString &unencodable);
    void warnMixedLineBreaks(const std::vector<LineBreak> &forms);
    bool confirmPaneChanges(const QString &changed);
    bool confirmSaved(const Document &doc);
    bool closeDocument(Document doc);
    struct SettingWrite
    {
        const SettingKey *key;
        QString value;
    };
    // Writes every value even when one fails, and reports a failure only once the
    // document operation that wrote it is done: the settings file never cuts one
    // short. In the closing sequence the failure is kept for its single report.
    void writeSettings(const std::vector<SettingWrite> &writes);
    // The font dialog, pane and settings key of one pane.
    struct PaneFont
    {
        Font &dialog;
        QPlainTextEdit *pane;
        const SettingKey &key;
    };
    void applyFont(PaneFont target, const QString &text);
    void chooseFont(PaneFont target);
    // Runs a handler; a failure in it is shown by the error report.
    void guarded(const std::function<void()> &handler);

    Services services_;
    BannerStrip *bannerStrip_ = nullptr;
    Dialogs &dialogs_;
    Printer &printer_;
    QString executablePath_;
    std::optional<QString> closingFailure_;
    std::string decimalSeparator_;
    bool shown_ = false;
    int shownGauge_ = -1;
    long long shownHundredths_ = -1;
};

} // namespace quiffle
