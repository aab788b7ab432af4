/*
 * Builds the main window and answers the events that open, edit and close it. The constructor
 * makes the controls, then the banners, save dialogs, documents and menus, connects them, and ends
 * with FormCreate, which reads the settings; later steps use widgets made by earlier ones. Button
 * clicks, the splash timer and menu items made with a handler run through guarded, so that a
 * failure is reported and not thrown into Qt's event loop. A path held in openAtStart_ waits for
 * EnableMainControls(true), a dropped file for the next pass of the event loop; both end in
 * OpenFile. Closing runs FormCloseQuery, then FormClose.
 */
#include "Main.h"

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLocale>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QSplitter>
#include <QStatusBar>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include "core/windows/messages.h"
#include "platform/accesskeys.h"
#include "platform/coretexts.h"
#include "platform/dialogs.h"
#include "platform/failure.h"
#include "platform/fonts.h"
#include "platform/panelayout.h"
#include "platform/qtstrings.h"
#include "platform/settingsfile.h"
#include "ui/menuitemaccessible.h"
#include "ui/panels.h"

namespace quiffle {

namespace {

// The rows placed on the bars have to fit in this height: buttons from 8 to 33, the caption from
// 40 to 53, the file name from 56 to 75, which leaves one pixel at the bottom.
constexpr int topBarHeight = 76;
// This width and the next hold for buttons of 75; the two halves add to them whatever their
// translated buttons need beyond that.
constexpr int sourceBarDesignWidth = 271;
constexpr int processedBarDesignWidth = 247;
constexpr int splitterWidth = 8;
constexpr int paneMargin = 8;
constexpr int splashShownMilliseconds = 500;

QFrame *raisedPanel(QWidget *parent)
{
    auto *panel = new QFrame(parent);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(1);
    return panel;
}

QPushButton *button(const QString &caption)
{
    auto *b = new QPushButton(caption);
    b->setAutoDefault(false);
    return b;
}

QLabel *caption(const QString &text)
{
    auto *label = new QLabel(text);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// Makes one pane and the layout that lets it fill its parent, less the margin. The parent must not
// have a layout yet, since a widget takes only one.
QPlainTextEdit *pane(QWidget *parent, const QString &accessibleName)
{
    auto *memo = new QPlainTextEdit(parent);
    usePaneLayout(memo);
    memo->setAccessibleName(accessibleName);
    memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tab moves on to the next control instead of typing a tab; without this the tab order set in
    // createControls would end in the first pane.
    memo->setTabChangesFocus(true);
    // Redo on Ctrl+Y as well as the platform's own key, as on most desktops.
    auto *redo = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Y), memo, nullptr, nullptr,
                               Qt::WidgetShortcut);
    // The WidgetShortcut context ties the key to the pane that has the focus. Both panes own a
    // Ctrl+Y, and with a window-wide context Qt would find the key ambiguous and redo in neither.
    QObject::connect(redo, &QShortcut::activated, memo, &QPlainTextEdit::redo);
    // The design font, which the stored or the dialog's font replaces during creation.
    applyPaneFont(memo, Font{ANSI_CHARSET, clWindowText, -13, "Courier New"});
    auto *layout = new QVBoxLayout(parent);
    layout->setContentsMargins(paneMargin, paneMargin, paneMargin, paneMargin);
    layout->addWidget(memo);
    return memo;
}

// The top bars' captions, marked here for translation: their English width is what
// the design's widths were made for.
constexpr const char *openCaption = QT_TRANSLATE_NOOP("TFormMain", "Open...");
constexpr const char *saveAsCaption = QT_TRANSLATE_NOOP("TFormMain", "Save As ...");
constexpr const char *quiffleCaption = QT_TRANSLATE_NOOP("TFormMain", "&Quiffle");
constexpr const char *sourceFileCaption = QT_TRANSLATE_NOOP("TFormMain", "Source File:");
constexpr const char *processedFileCaption = QT_TRANSLATE_NOOP("TFormMain", "Processed File:");
constexpr int buttonDesignWidth = 75;
constexpr int buttonPadding = 12; // the frame and the margins around a button's text
constexpr int captionPadding = 2;

// The design's width for the English caption; a translation gets what it needs to show
// whole, and never less than the design's width.
int widened(const QFontMetrics &metrics, int designWidth, const char *english, const QString &shown,
            int padding)
{
    // Text equal to the English counts as untranslated and keeps the design's width without being
    // measured. For a design width of 75 and a padding of 12, a translation 90 pixels wide gets
    // 102, and one 50 pixels wide stays at 75, because 62 is less.
    if (shown == QString::fromUtf8(english))
        return designWidth;
    return std::max(designWidth, metrics.horizontalAdvance(shown) + padding);
}

StatusLine *fileNameBar(const QString &accessibleName)
{
    auto *bar = new StatusLine(nullptr);
    bar->setAccessibleName(accessibleName);
    return bar;
}

} // namespace

// dialogs_ and printer_ are set from the member services_, not from the parameter, so services_
// has to stay declared before them in the class.
TFormMain::TFormMain(const Services &services, const QString &executablePath, QWidget *parent)
    : QMainWindow(parent), services_(services), dialogs_(services_.dialogs),
      printer_(services_.printer), executablePath_(executablePath),
      decimalSeparator_(QLocale::system().decimalPoint().toStdString())
{
    setObjectName(QStringLiteral("FormMain"));
    setWindowTitle(coreText(ApplicationTitle));
    setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    resize(693, 679); // an outer size of about 701 x 710 with the usual frame
    createControls();
    createBanners();
    createSaveDialogs();
    setUpDocuments();
    createMenus();
    // Has to follow createControls and createMenus: it connects the buttons, panes, top bars and
    // File1 through their pointers, which are null until then.
    connectHandlers();
    createScriptWatches();
    // The timer repeats, so it ticks every 500 milliseconds until it is stopped. It needs a
    // running event loop, so starting it ahead of FormCreate does not by itself make it tick
    // before the settings are read.
    TimerCloseSplash = new QTimer(this);
    TimerCloseSplash->setInterval(splashShownMilliseconds);
    connect(TimerCloseSplash, &QTimer::timeout, this,
            [this] { guarded([this] { TimerCloseSplashTimer(); }); });
    TimerCloseSplash->start();
    // Comes last because it fills the Reopen menu and switches menus and buttons, all of which
    // have to exist. It is guarded, so a setting that cannot be read is reported and the window is
    // still constructed.
    guarded([this] { FormCreate(); });
}

// Defined here and not in the header because destroying the unique_ptr in Settings needs the
// complete SettingsFile type, which the header only declares.
TFormMain::~TFormMain() = default;

// The handler has finished, or failed, by the time this returns. Callers rely on that: closeEvent
// reads a local variable the handler sets, and other handlers capture locals by reference. Slots
// go through here because Qt does not support exceptions that leave a slot.
void TFormMain::guarded(const std::function<void()> &handler)
{
    runGuarded(dialogs_, handler);
}

void TFormMain::FormCreate()
{
    ReopenMax = static_cast<int>(recentFilesLimit);
    Settings = std::make_unique<SettingsFile>(executablePath_);
    // Settings has to be made before this line uses it, and the list has to be read before the
    // Reopen menu is rebuilt from it.
    ReopenList = Settings->readReopenList(static_cast<std::size_t>(ReopenMax));
    RebuildReopenMenu();
    readLetterRule(); // before the fonts, whose failure ends the handler
    readScrambleOptions();
    readHighlightSetting();
    readPaneFonts();
    Processing = false;
    StopRequested = false;
    // The controls start disabled; a later EnableMainControls(true) opens the window for work and
    // then also opens the file named at the start.
    EnableMainControls(false);
}

void TFormMain::createSaveDialogs()
{
    // The loop runs over pointers because an initializer list copies its elements: with the
    // requests themselves in it, only copies would be filled in.
    for (FileDialogRequest *dialog : {&SaveDialogIn, &SaveDialogOut}) {
        dialog->title = tr("Save As");
        dialog->filters = textFileFilters();
        dialog->defaultSuffix = QStringLiteral("txt");
        dialog->confirmOverwrite = true;
    }
}

void TFormMain::createControls()
{
    auto *central = new QWidget(this);
    auto *column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto *mainPanel = new QFrame(central);
    mainPanel->setFrameStyle(QFrame::Box | QFrame::Plain);
    mainPanel->setLineWidth(1);
    PanelMain = mainPanel;
    auto *row = new QHBoxLayout(PanelMain);
    row->setContentsMargins(1, 1, 1, 1);
    Splitter1 = new QSplitter(Qt::Horizontal, PanelMain);
    Splitter1->setHandleWidth(splitterWidth);
    // The divider stops at a half's minimum width, 30 as set in createHalf, instead of hiding that
    // half altogether.
    Splitter1->setChildrenCollapsible(false);
    Splitter1->setOpaqueResize(true);
    Splitter1->addWidget(createSourceHalf());
    Splitter1->addWidget(createProcessedHalf());
    Splitter1->setStretchFactor(0, 0); // a wider window widens the right half only
    Splitter1->setStretchFactor(1, 1);
    // Handle 1 is the divider between the two halves; Qt keeps handle 0, before the first widget,
    // hidden. It exists only once both halves have been added.
    Splitter1->handle(1)->setAccessibleName(tr("Pane divider"));
    row->addWidget(Splitter1);

    // The stretch gives all spare height to the panes, while the gauge below keeps its fixed 12
    // pixels.
    column->addWidget(PanelMain, 1);
    column->addWidget(createGauge());
    setCentralWidget(central);

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setSizeGripEnabled(true);
    StatusBar1->setAccessibleName(tr("Status"));
    StatusText = new StatusLine(StatusBar1);
    StatusText->setFrameStyle(QFrame::NoFrame);
    StatusText->setNotification(true);
    StatusBar1->addWidget(StatusText, 1);
    setStatusBar(StatusBar1);

    // Each call puts its second control right after its first, so the calls must stay in this
    // order to form one chain. Quiffle comes straight after Open, although it stands at the right
    // end of the bar, beyond Save As.
    setTabOrder(ButtonOpen, ButtonQuiffle);
    setTabOrder(ButtonQuiffle, ButtonSaveAsIn);
    setTabOrder(ButtonSaveAsIn, MemoIn);
    setTabOrder(MemoIn, ButtonSaveAsOut);
    setTabOrder(ButtonSaveAsOut, MemoOut);
}

namespace {

// One half of the window: its top bar over the panel that holds its pane.
struct Half
{
    QWidget *half;
    AnchorPanel *bar;
    QWidget *panel;
    QPlainTextEdit *pane;
};

Half createHalf(int barDesignWidth, const QString &paneName)
{
    // Made without a parent; the splitter becomes its owner when createControls adds it. The bar
    // and the panel are its children and go with it.
    auto *half = new QWidget;
    half->setMinimumWidth(30);
    auto *layout = new QVBoxLayout(half);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto *bar = new AnchorPanel(barDesignWidth, half);
    bar->setFrameStyle(QFrame::Panel | QFrame::Raised);
    bar->setFixedHeight(topBarHeight);
    bar->setMinimumWidth(0);
    layout->addWidget(bar);
    QFrame *panel = raisedPanel(half);
    QPlainTextEdit *memo = pane(panel, paneName);
    layout->addWidget(panel, 1);
    // The order of these values is that of Half's fields; half and panel would convert to each
    // other's type, so the compiler would not notice the two swapped.
    return {half, bar, panel, memo};
}

} // namespace

// Measures the translated captions first, since the bar's width and every button's place follow
// from them, and only then makes the half and its controls. The window's font must be set before
// this runs, because the metrics come from it.
QWidget *TFormMain::createSourceHalf()
{
    const QFontMetrics metrics(font());
    const QString open = tr(openCaption);
    const QString saveAs = tr(saveAsCaption);
    const QString quiffle = tr(quiffleCaption);
    const int openWidth = widened(metrics, buttonDesignWidth, openCaption, open, buttonPadding);
    const int saveAsWidth =
        widened(metrics, buttonDesignWidth, saveAsCaption, saveAs, buttonPadding);
    const int quiffleWidth =
        widened(metrics, buttonDesignWidth, quiffleCaption, quiffle, buttonPadding);
    // The bar's design width grows with its buttons, so that they never overlap in it.
    const int barWidth =
        sourceBarDesignWidth + openWidth + saveAsWidth + quiffleWidth - 3 * buttonDesignWidth;
    // With Open widened from 75 to 102 the bar grows from 271 to 298. Save As then spans 112 to
    // 187 and Quiffle starts at 298 - 75 - 5 = 218, which keeps the design's gap of 31 between
    // them.
    const Half half = createHalf(barWidth, tr("Source text"));
    PanelLeft = half.half;
    PanelTopIn = half.bar;
    PanelIn = half.panel;
    MemoIn = half.pane;
    ButtonOpen = button(open);
    ButtonSaveAsIn = button(saveAs);
    ButtonSaveAsIn->setAccessibleName(tr("Save Source File As"));
    ButtonSaveAsIn->setAccessibleDescription(tr("Save the source text as a file"));
    ButtonQuiffle = button(quiffle);
    PanelSourceFile = caption(tr(sourceFileCaption));
    StatusBarIn = fileNameBar(tr("Source file name"));
    PanelTopIn->place(ButtonOpen, 5, 8, openWidth, 25, Anchors::LeftTop);
    PanelTopIn->place(ButtonSaveAsIn, 5 + openWidth + 5, 8, saveAsWidth, 25, Anchors::LeftTop);
    PanelTopIn->place(ButtonQuiffle, barWidth - quiffleWidth - 5, 8, quiffleWidth, 25,
                      Anchors::TopRight);
    PanelTopIn->place(
        PanelSourceFile, 8, 40,
        widened(metrics, 56, sourceFileCaption, PanelSourceFile->text(), captionPadding), 13,
        Anchors::LeftTop);
    // Anchored on both sides, one pixel in from each edge, so that the file name has the whole
    // width of the bar.
    PanelTopIn->place(StatusBarIn, 1, 56, barWidth - 2, 19, Anchors::LeftTopRight);
    return PanelLeft;
}

QWidget *TFormMain::createProcessedHalf()
{
    const QFontMetrics metrics(font());
    const QString saveAs = tr(saveAsCaption);
    const int saveAsWidth =
        widened(metrics, buttonDesignWidth, saveAsCaption, saveAs, buttonPadding);
    // The bar grows by exactly what the button gains, so the button's left edge stays put: 247 -
    // 75 - 5 = 167 in the design, and 267 - 95 - 5 = 167 with a button of 95.
    const int barWidth = processedBarDesignWidth + saveAsWidth - buttonDesignWidth;
    const Half half = createHalf(barWidth, tr("Processed text"));
    PanelRight = half.half;
    PanelTopOut = half.bar;
    PanelOut = half.panel;
    MemoOut = half.pane;
    ButtonSaveAsOut = button(saveAs);
    ButtonSaveAsOut->setAccessibleName(tr("Save Processed File As"));
    ButtonSaveAsOut->setAccessibleDescription(tr("Save the processed text as a file"));
    PanelProcessedFile = caption(tr(processedFileCaption));
    StatusBarOut = fileNameBar(tr("Processed file name"));
    PanelTopOut->place(ButtonSaveAsOut, barWidth - saveAsWidth - 5, 8, saveAsWidth, 25,
                       Anchors::TopRight);
    PanelTopOut->place(
        PanelProcessedFile, 8, 40,
        widened(metrics, 77, processedFileCaption, PanelProcessedFile->text(), captionPadding), 13,
        Anchors::LeftTop);
    PanelTopOut->place(StatusBarOut, 1, 56, barWidth - 2, 19, Anchors::LeftTopRight);
    return PanelRight;
}

QWidget *TFormMain::createGauge()
{
    auto *frame = new QFrame;
    frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    frame->setFixedHeight(12);
    PanelGauge = frame;
    Gauge1 = new QProgressBar(PanelGauge);
    Gauge1->setAccessibleName(tr("Progress"));
    Gauge1->setRange(0, 100);
    Gauge1->setValue(0);
    Gauge1->setTextVisible(false);
    // Once a style sheet styles the bar, Qt no longer draws it in the native way, so the sheet has
    // to give both the background and the filled part.
    Gauge1->setStyleSheet(
        QStringLiteral("QProgressBar { border: none; background: palette(button); }"
                       "QProgressBar::chunk { background: #A6CAF0; }"));
    auto *layout = new QHBoxLayout(PanelGauge);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->addWidget(Gauge1);
    return PanelGauge;
}

// Adds an item at the end of the menu and runs the handler, if there is one, under guarded.
// Without a handler the item is left unconnected for the caller, as with Exit and the two print
// items, whose handler needs to know the item.
QAction *TFormMain::addItem(QMenu *menu, const QString &text, void (TFormMain::*handler)())
{
    auto *action = menu->addAction(QString());
    setPlainCaption(action, text);
    if (handler)
        connect(action, &QAction::triggered, this,
                [this, handler] { guarded([this, handler] { (this->*handler)(); }); });
    return action;
}

void TFormMain::createMenus()
{
    createFileMenu();
    Options1 = new QMenu(this);
    setPlainCaption(Options1->menuAction(), tr("Options"));
    SourceFileFont1 =
        addItem(Options1, tr("Source File Font..."), &TFormMain::SourceFileFont1Click);
    ProcessedFileFont1 =
        addItem(Options1, tr("Processed File Font..."), &TFormMain::ProcessedFileFont1Click);
    Options1->addSeparator();
    lettersOfAllAlphabets =
        addItem(Options1, tr("Letters of All Alphabets"), &TFormMain::lettersOfAllAlphabetsClick);
    lettersOfAllAlphabets->setCheckable(true);
    installCheckableMenuItemAccessibility();
    const QString lettersTip = tr(
        "Shuffle the letters of every alphabet (Cyrillic, Greek, Hindi, Thai...), not only A to Z");
    lettersOfAllAlphabets->setStatusTip(lettersTip);
    lettersOfAllAlphabets->setToolTip(lettersTip);
    // QMenu does not show its items' tooltips by default, so the tip set above would otherwise
    // appear in the status bar only.
    Options1->setToolTipsVisible(true);
    createScrambleOptionItems();
    createStimulusItem();
    createViewMenu();
    Help1 = new QMenu(this);
    setPlainCaption(Help1->menuAction(), tr("Help"));
    Instructions1 = addItem(Help1, tr("Instructions"), &TFormMain::Instructions1Click);
    About1 = addItem(Help1, tr("About"), &TFormMain::About1Click);

    // All four menus have to exist by now. This list, not the order in which they were made, sets
    // their order in the bar: View stands before Options though it is made after it. Access keys
    // are applied to each menu once it has its items, and to the bar once it has its menus.
    for (QMenu *menu : {File1, View1, Options1, Help1}) {
        menuBar()->addMenu(menu);
        applyAccessKeys(menu);
    }
    applyAccessKeys(menuBar());
    createKeys();
}

void TFormMain::createFileMenu()
{
    File1 = new QMenu(this);
    setPlainCaption(File1->menuAction(), tr("File"));
    Open1 = addItem(File1, tr("Open..."), &TFormMain::Open1Click);
    // Made without entries; FormCreate has RebuildReopenMenu run once the stored list has been
    // read.
    Reopen1 = new QMenu(File1);
    setPlainCaption(Reopen1->menuAction(), tr("Reopen"));
    File1->addMenu(Reopen1);
    File1->addSeparator();
    SaveSourceFile1 = addItem(File1, tr("Save Source File"), &TFormMain::SaveSourceFile1Click);
    SaveSourceFileAs1 =
        addItem(File1, tr("Save Source File As..."), &TFormMain::SaveSourceFileAs1Click);
    CloseSourceFile1 = addItem(File1, tr("Close Source File"), &TFormMain::CloseSourceFile1Click);
    File1->addSeparator();
    SaveProcessedFile1 =
        addItem(File1, tr("Save Processed File"), &TFormMain::SaveProcessedFile1Click);
    SaveProcessedFileAs1 =
        addItem(File1, tr("Save Processed File As..."), &TFormMain::SaveProcessedFileAs1Click);
    CloseProcessedFile1 =
        addItem(File1, tr("Close Processed File"), &TFormMain::CloseProcessedFile1Click);
    File1->addSeparator();
    PrintSourceFile1 = addItem(File1, tr("Print Source File..."));
    PrintProcessedFile1 = addItem(File1, tr("Print Processed File..."));
    // Both items share one handler, which gets the item as its sender and so can tell which pane
    // to print.
    for (QAction *item : {PrintSourceFile1, PrintProcessedFile1})
        connect(item, &QAction::triggered, this,
                [this, item] { guarded([this, item] { PrintSourceFile1Click(item); }); });
    createWorksheetItem();
    SetUpPrinter1 = addItem(File1, tr("Set Up Printer..."), &TFormMain::SetUpPrinter1Click);
    File1->addSeparator();
    Exit2 = addItem(File1, tr("Exit"));
    // Exit only asks the window to close, so it passes through closeEvent and its questions just
    // as the window's own close button does.
    connect(Exit2, &QAction::triggered, this, &QWidget::close);
}

void TFormMain::connectHandlers()
{
    const auto onClick = [this](QPushButton *b, void (TFormMain::*handler)()) {
        connect(b, &QPushButton::clicked, this,
                [this, handler] { guarded([this, handler] { (this->*handler)(); }); });
    };
    onClick(ButtonQuiffle, &TFormMain::ButtonQuiffleClick);
    onClick(ButtonOpen, &TFormMain::Open1Click);
    onClick(ButtonSaveAsIn, &TFormMain::SaveSourceFileAs1Click);
    onClick(ButtonSaveAsOut, &TFormMain::SaveProcessedFileAs1Click);
    // aboutToShow comes before the menu is drawn, so what File1Click changes in it is already seen
    // at this opening.
    connect(File1, &QMenu::aboutToShow, this, [this] { guarded([this] { File1Click(); }); });
    connect(MemoIn, &QPlainTextEdit::textChanged, this, [this] { MemoInChange(); });
    connect(MemoOut, &QPlainTextEdit::textChanged, this, [this] { MemoOutChange(); });
    setAcceptDrops(true);
    // In a scroll area such as the editor, drags arrive at the viewport and not at the editor
    // itself, so the filter has to watch both.
    for (QPlainTextEdit *memo : {MemoIn, MemoOut}) {
        memo->installEventFilter(this);
        memo->viewport()->installEventFilter(this);
    }
    PanelTopIn->onResize = [this] { guarded([this] { PanelTopInResize(); }); };
    PanelTopOut->onResize = [this] { guarded([this] { PanelTopOutResize(); }); };
}

// textChanged also comes when the program sets the text, so the editor's own modified flag
// decides. The mark is only set here, not cleared: undoing back to the unmodified text leaves the
// document marked. MemoOutChange works the same way.
void TFormMain::MemoInChange()
{
    if (MemoIn->document()->isModified())
        source_.document.markModified();
}

void TFormMain::MemoOutChange()
{
    if (MemoOut->document()->isModified())
        processed_.document.markModified();
}

void TFormMain::EnableMainControls(bool enabled)
{
    for (QMenu *menu : {File1, View1, Options1, Help1})
        menu->menuAction()->setEnabled(enabled);
    for (QPushButton *b : {ButtonOpen, ButtonSaveAsIn, ButtonQuiffle, ButtonSaveAsOut})
        b->setEnabled(enabled);
    // The exchange empties openAtStart_ as soon as the opening is queued, so enabling the controls
    // a second time does not open the file again. The zero timer lets the caller finish first,
    // since OpenFile may ask a question.
    if (enabled && !openAtStart_.isEmpty())
        QTimer::singleShot(0, this, [this, path = std::exchange(openAtStart_, QString())] {
            guarded([this, &path] { OpenFile(path); });
        });
}

void TFormMain::OpenAtStart(const QString &Path)
{
    // Only stores the path. It has to be called before the controls are enabled, because
    // EnableMainControls is what looks at it.
    openAtStart_ = Path;
}

namespace {

// The files a drop brings: local files, and the addresses that are not.
struct DroppedFiles
{
    QStringList local;
    QStringList other;
};

// Sorts the addresses and keeps their order within each list. Null data, or data without
// addresses, gives two empty lists.
DroppedFiles droppedFiles(const QMimeData *data)
{
    DroppedFiles files;
    if (!data || !data->hasUrls())
        return files;
    for (const QUrl &url : data->urls()) {
        if (url.isLocalFile())
            files.local << url.toLocalFile();
        else
            files.other << url.toDisplayString();
    }
    return files;
}

} // namespace

bool TFormMain::acceptsDrag(const QMimeData *data) const
{
    // The Open button stands for whether a file may be opened now: while EnableMainControls has it
    // disabled, as during the start, drags are refused as well.
    return data && data->hasUrls() && ButtonOpen->isEnabled();
}

// A file dropped anywhere on the window opens as Open does, with its question
// about unsaved text. The drop is answered first: the dragging program waits for
// that, so the questions come once the drop is over.
void TFormMain::fileDropped(const QMimeData *data)
{
    // The files are copied out of the mime data at once, because that data belongs to the drag and
    // may be gone when the timer fires.
    const DroppedFiles files = droppedFiles(data);
    QTimer::singleShot(0, this, [this, files] {
        guarded([this, &files] {
            // Only the first local file is opened, as there is one source pane. In a mixed drop
            // the local file wins and the other addresses go unmentioned; the error comes only
            // when no local file was among them.
            if (!files.local.isEmpty()) {
                OpenFile(files.local.front());
                return;
            }
            QStringList shown;
            for (const QString &other : files.other)
                shown << shownPath(other);
            MessageRequest error;
            error.kind = MessageKind::Error;
            error.text = tr("Only a file on this computer can be opened. This is not one:\r%1")
                             .arg(shown.join(QLatin1Char('\r')));
            error.buttons = Ok;
            dialogs_.message(error);
        });
    });
}

void TFormMain::dragEnterEvent(QDragEnterEvent *event)
{
    // A drag not accepted here brings the window no drop, so the dragging program can show that it
    // is refused.
    if (acceptsDrag(event->mimeData()))
        event->acceptProposedAction();
}

void TFormMain::dropEvent(QDropEvent *event)
{
    // Asked again because the controls may have been disabled between the drag's arrival and the
    // drop.
    if (!acceptsDrag(event->mimeData()))
        return;
    event->acceptProposedAction();
    fileDropped(event->mimeData());
}

// The panes take a dropped text as the editor does; a dropped file is the window's.
bool TFormMain::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop: {
        // The cast holds for all three cases, since Qt derives the drag enter and drag move events
        // from QDropEvent.
        auto *drop = static_cast<QDropEvent *>(event);
        if (!drop->mimeData() || !drop->mimeData()->hasUrls())
            break;
        // Returning true keeps a refused drag from the editor, which could otherwise insert the
        // file's address into the pane as text.
        if (!acceptsDrag(drop->mimeData())) {
            drop->ignore();
            return true;
        }
        drop->acceptProposedAction();
        if (event->type() == QEvent::Drop)
            fileDropped(drop->mimeData());
        return true;
    }
    default:
        break;
    }
    // Reached by other events and by drags without addresses, which go on to the pane as usual.
    return QMainWindow::eventFilter(watched, event);
}

void TFormMain::closeEvent(QCloseEvent *event)
{
    // A failure during the request (a save that could not be written) keeps the
    // window open: the text it was about to lose is still in the pane.
    bool canClose = false;
    guarded([&] {
        bool answer = true;
        FormCloseQuery(answer);
        // Copied only after the query has returned. If it fails midway, canClose is still false,
        // whatever the query had put into answer.
        canClose = answer;
    });
    if (!canClose) {
        event->ignore();
        return;
    }
    // From here on the window does close: a failure in FormClose is reported, but the information
    // windows are still closed and the event is accepted.
    guarded([this] { FormClose(); });
    closeInformationWindows();
    event->accept();
}

} // namespace quiffle
