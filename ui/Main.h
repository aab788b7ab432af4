// The main window: source pane left, processed pane right, the two top bars, the
// gauge and status line, and the File, Options and Help menus.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QMainWindow>
#include <QString>
#include <QStringList>

#include "core/engine/recipe.h"
#include "core/font/font.h"
#include "core/settings/recentfiles.h"
#include "core/settings/settingskeys.h"
#include "platform/dialogs.h"
#include "platform/failure.h"
#include "platform/services.h"
#include "ui/OptionsDialog.h"
#include "ui/changedwordmarks.h"
#include "ui/document.h"
#include "ui/splashpartner.h"

class QAction;
class QMimeData;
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
class ScriptWatch;
class BannerStrip;
class SettingsFile;
class StatusLine;
class TPrinterMemo;
class EventHandover;
class WorksheetDialog;
class PresetsDialog;
class StimulusDialog;
class WordList;
namespace engine {
class ScrambleRun;
}
struct MemoLines;
struct PageGeometry;

class TFormMain : public QMainWindow, public SplashPartner
{
    Q_DECLARE_TR_FUNCTIONS(TFormMain)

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
    QMenu *View1 = nullptr;
    QAction *HighlightChangedWords1 = nullptr; // checkable: the last run's words marked
    ChangedWordMarks *changedWordMarks = nullptr;
    void HighlightChangedWords1Click();
    QMenu *Help1 = nullptr;
    QAction *Instructions1 = nullptr;
    QAction *About1 = nullptr;

    // The two documents, read through the names the rest of the program knows them
    // by; only opening, saving and closing change them (setCurrentFile).
    const TextDocument &sourceDocument() const { return source_.document; }
    const TextDocument &processedDocument() const { return processed_.document; }
    QString SourceFileName() const { return source_.document.path(); }
    QString ProcessedFileName() const { return processed_.document.path(); }
    QString SourceFolder() const { return source_.document.folder(); }
    QString ProcessedFolder() const { return processed_.document.folder(); }
    bool SourceModified() const { return source_.document.modified(); }
    bool ProcessedModified() const { return processed_.document.modified(); }

    // Window state.
    bool Processing = false;
    bool StopRequested = false;
    bool AbortPrintRequested = false;
    bool PrintAborted = false;
    bool OverBannerLink = false;
    QLabel *CurrentBannerImage = nullptr; // null until the first banner is chosen
    RecentFiles ReopenList;
    int ReopenMax = static_cast<int>(recentFilesLimit);
    std::unique_ptr<SettingsFile> Settings;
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

    // Printing, and the worksheet made from the source text.
    QAction *Worksheet1 = nullptr;
    std::function<void(WorksheetDialog &)> runWorksheetDialog; // tests put a scripted one in
    void Worksheet1Click();
    void PrintSourceFile1Click(QObject *Sender);
    void SetUpPrinter1Click();
    bool printingAllowsClose();

    // Documents. Every command that opens a file asks about unsaved source text
    // first (OpenFile); OpenSourceFile is the open itself.
    bool OpenFile(const QString &Path);
    // The file named on the command line, opened once the splash is gone.
    void OpenAtStart(const QString &Path);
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
    // Takes the letter rule the item now shows, and stores it.
    void lettersOfAllAlphabetsClick();
    LetterRule letterRule() const { return recipe_.letters; }

    // Scramble options (ui/MainOptions.cpp): the Options dialog, the seed and the
    // answer key of the last run.
    QAction *ScrambleOptions1 = nullptr;
    QAction *SaveAnswerKey1 = nullptr;
    // The recipe of the next run: its seed (none: the generator goes on, as it always
    // has), the letter rule and the options.
    const engine::Recipe &recipe() const { return recipe_; }
    // The seed the last run started from; none before one.
    std::optional<std::uint32_t> lastRunSeed() const { return lastRunSeed_; }
    // Whether a run scrambles the text as independent blocks on every processor
    // (quiffle-cli --blocks) instead of one chain; an Options dialog choice.
    bool scramblesBlocks() const { return scramblesBlocks_; }
    OptionsDialogRunner runOptionsDialog; // tests put a scripted answer in
    void ScrambleOptions1Click();
    // The presets (Options > Presets...): a study's options under a name.
    QAction *Presets1 = nullptr;
    std::function<void(PresetsDialog &)> runPresetsDialog; // tests put a scripted one in
    // How much of a pane's text a print job lays out at a time (tests make it small).
    qsizetype printPartChars = qsizetype{1} << 21;
    void Presets1Click();
    void SaveAnswerKey1Click();
    // Stimulus lists for reading research (Options > Stimulus List..., ui/MainStimuli.cpp).
    QAction *StimulusList1 = nullptr;
    std::function<void(StimulusDialog &)> runStimulusDialog; // tests put a scripted one in
    void StimulusList1Click();

    // Each pane's text against the installed fonts (ui/MainScripts.cpp).
    ScriptWatch *scriptWatchIn = nullptr;
    ScriptWatch *scriptWatchOut = nullptr;

    // The decimal separator of the percentage text (the user's locale by default).
    void setDecimalSeparator(const QString &separator)
    {
        decimalSeparator_ = separator.toStdString();
    }

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormCreate();
    void readPaneFonts();
    void readLetterRule();
    // Scramble options.
    struct LastRun;
    void createScrambleOptionItems();
    void readScrambleOptions();
    void writeScrambleOptions();
    // Before a run: opens it from the recipe, its word list read (a Failure when it
    // cannot be); after it: keeps what the answer key needs, the snapshot's first
    // `done` bytes among it, and returns those.
    std::unique_ptr<engine::ScrambleRun> openScrambleRun();
    const std::string &finishScrambleRun(const engine::ScrambleRun &run, std::string snapshot,
                                         std::size_t done);
    void refuseKeyOverDocument(const QString &path) const;
    void tellWhatTheRunLeft(const std::string &snapshot, const std::string &result);
    std::optional<std::uint32_t> lastRunSeed_;
    std::shared_ptr<LastRun> lastRun_; // shared: the type is complete only where it is made
    void FormShow();
    void createControls();
    void createBanners();
    void showBanner(std::size_t n);
    void bannerClick(std::size_t n);
    void bannerResize(std::size_t n);
    void bannerLinkHover(std::size_t n, bool over);
    void createSaveDialogs();
    void setUpDocuments();
    void closeInformationWindows();
    QWidget *createSourceHalf();
    QWidget *createProcessedHalf();
    QWidget *createGauge();
    void createMenus();
    void createKeys();
    void createQuiffleKeys();
    void createScriptWatches();
    // The Quiffle button's tooltip: its keys, and what is known of the last run.
    void setQuiffleToolTip(const QString &lastRun = {});
    bool acceptsDrag(const QMimeData *data) const;
    void fileDropped(const QMimeData *data);
    void createFileMenu();
    void createViewMenu();
    void readHighlightSetting();
    // What finds the last run's changed words: the same run again, from its seed.
    ChangedWordMarks::Finder changedWordsFinder() const;
    void createWorksheetItem();
    void createStimulusItem();
    std::uint32_t worksheetSeed() const;
    void connectHandlers();
    QAction *addItem(QMenu *menu, const QString &text, void (TFormMain::*handler)() = nullptr);
    // Shows the pass's progress; true if the gauge or the status line changed.
    bool showProgress(double percent);
    QPlainTextEdit *paneOfPrintItem(QObject *Sender) const;
    std::unique_ptr<TPrinterMemo> createPrinterMemo(const QPlainTextEdit *pane,
                                                    const PageGeometry &page);
    // Where a job stands: the height of the next line and the line laid out last,
    // printed once it is known whether another follows.
    struct PrintPosition
    {
        int y = 0;
        bool pending = false;
        QString pendingText;
        bool pendingRightToLeft = false;
    };
    void printLines(const MemoLines &lines, const PageGeometry &page, PrintPosition &at,
                    EventHandover &handover);
    void printLine(const PageGeometry &page, PrintPosition &at, EventHandover &handover,
                   bool lineFollows);

    // A pane's document with what its commands need: the pane, its Save As dialog,
    // its settings keys and its question about unsaved text.
    struct PaneDocument
    {
        TextDocument document;
        QPlainTextEdit *pane = nullptr;
        FileDialogRequest *saveDialog = nullptr;
        const SettingKey *nameKey = nullptr;
        const SettingKey *folderKey = nullptr;
        QString unsavedPrompt;
        bool inReopenList = false; // the source's earlier files make the Reopen list
    };
    // Each takes the settings failures it meets and goes on; the command that ran it
    // reports them at its end.
    void setCurrentFile(PaneDocument &doc, const QString &path, FileForm form,
                        const QString &changedByPane, const std::optional<FileStamp> &stamp,
                        PendingFailure &failures);
    bool saveDocument(PaneDocument &doc, const QString &path, PendingFailure &failures);
    bool saveDocumentAs(PaneDocument &doc, PendingFailure &failures);
    bool confirmSaved(PaneDocument &doc, PendingFailure &failures);
    bool closeDocument(PaneDocument &doc, PendingFailure &failures);
    bool confirmUtf8(const QString &unencodable);
    void warnMixedLineBreaks(const std::vector<LineBreak> &forms);
    bool confirmPaneChanges(const QString &changed);
    // Before a save replaces a file, and when the window is activated
    // (ui/MainSaveChecks.cpp): the file changed on disk since it was read or saved,
    // or it holds a copy of another source.
    bool confirmReplacingChangedFile(PaneDocument &doc, const QString &path);
    void saveProcessedOverAnotherCopy();
    void proposeSaveName(const PaneDocument &doc);
    void checkFilesOnDisk();
    void offerReload(PaneDocument &doc);
    void reloadDocument(PaneDocument &doc);
    bool checkingFiles_ = false;
    struct SettingWrite
    {
        const SettingKey *key;
        QString value;
    };
    // Writes every value, and reports the first failure once all are written.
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
    PaneDocument source_;
    PaneDocument processed_;
    engine::Recipe recipe_;
    bool scramblesBlocks_ = false;
    // The closing sequence's settings failures, reported once it is over.
    PendingFailure closingFailure_;
    QString openAtStart_;
    std::string decimalSeparator_;
    bool shown_ = false;
    int shownGauge_ = -1;
    long long shownHundredths_ = -1;
};

} // namespace quiffle
