#include "Main.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>

#include "platform/accesskeys.h"
#include "platform/dialogs.h"
#include "platform/failure.h"
#include "platform/fonts.h"
#include "platform/panelayout.h"
#include "platform/settingsfile.h"
#include "ui/panels.h"

namespace quiffle {

namespace {

constexpr int topBarHeight = 76;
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

QPlainTextEdit *pane(QWidget *parent, const QString &accessibleName)
{
    auto *memo = new QPlainTextEdit(parent);
    usePaneLayout(memo);
    memo->setAccessibleName(accessibleName);
    memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setTabChangesFocus(true);
    // The design font, which the stored or the dialog's font replaces during creation.
    applyPaneFont(memo, Font{ANSI_CHARSET, clWindowText, -13, "Courier New"});
    auto *layout = new QVBoxLayout(parent);
    layout->setContentsMargins(paneMargin, paneMargin, paneMargin, paneMargin);
    layout->addWidget(memo);
    return memo;
}

StatusLine *fileNameBar(const QString &accessibleName)
{
    auto *bar = new StatusLine(nullptr);
    bar->setAccessibleName(accessibleName);
    return bar;
}

} // namespace

TFormMain::TFormMain(const Services &services, const QString &executablePath, QWidget *parent)
    : QMainWindow(parent), services_(services), dialogs_(services_.dialogs),
      printer_(services_.printer), executablePath_(executablePath),
      decimalSeparator_(QLocale::system().decimalPoint().toStdString())
{
    setObjectName(QStringLiteral("FormMain"));
    setWindowTitle(QStringLiteral("FLARB quiffle program"));
    setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    resize(693, 679); // an outer size of about 701 x 710 with the usual frame
    createControls();
    createBanners();
    createSaveDialogs();
    setUpDocuments();
    createMenus();
    connectHandlers();
    TimerCloseSplash = new QTimer(this);
    TimerCloseSplash->setInterval(splashShownMilliseconds);
    connect(TimerCloseSplash, &QTimer::timeout, this,
            [this] { guarded([this] { TimerCloseSplashTimer(); }); });
    TimerCloseSplash->start();
    guarded([this] { FormCreate(); });
}

TFormMain::~TFormMain() = default;

void TFormMain::guarded(const std::function<void()> &handler)
{
    runGuarded(dialogs_, handler);
}

void TFormMain::FormCreate()
{
    ReopenMax = static_cast<int>(recentFilesLimit);
    Settings = std::make_unique<SettingsFile>(executablePath_);
    ReopenList = Settings->readReopenList(static_cast<std::size_t>(ReopenMax));
    RebuildReopenMenu();
    readLetterRule(); // before the fonts, whose failure ends the handler
    readPaneFonts();
    Processing = false;
    StopRequested = false;
    EnableMainControls(false);
}

void TFormMain::createSaveDialogs()
{
    for (FileDialogRequest *dialog : {&SaveDialogIn, &SaveDialogOut}) {
        dialog->title = QStringLiteral("Save As");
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
    Splitter1->setChildrenCollapsible(false);
    Splitter1->setOpaqueResize(true);
    Splitter1->addWidget(createSourceHalf());
    Splitter1->addWidget(createProcessedHalf());
    Splitter1->setStretchFactor(0, 0); // a wider window widens the right half only
    Splitter1->setStretchFactor(1, 1);
    Splitter1->handle(1)->setAccessibleName(QStringLiteral("Pane divider"));
    row->addWidget(Splitter1);

    column->addWidget(PanelMain, 1);
    column->addWidget(createGauge());
    setCentralWidget(central);

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setSizeGripEnabled(true);
    StatusText = new StatusLine(StatusBar1);
    StatusText->setFrameStyle(QFrame::NoFrame);
    StatusBar1->addWidget(StatusText, 1);
    setStatusBar(StatusBar1);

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
    return {half, bar, panel, memo};
}

} // namespace

QWidget *TFormMain::createSourceHalf()
{
    const Half half = createHalf(sourceBarDesignWidth, QStringLiteral("Source text"));
    PanelLeft = half.half;
    PanelTopIn = half.bar;
    PanelIn = half.panel;
    MemoIn = half.pane;
    ButtonOpen = button(QStringLiteral("Open..."));
    ButtonSaveAsIn = button(QStringLiteral("Save As ..."));
    ButtonSaveAsIn->setAccessibleDescription(QStringLiteral("Save the source text as a file"));
    ButtonQuiffle = button(QStringLiteral("Quiffle"));
    PanelSourceFile = caption(QStringLiteral("Source File:"));
    StatusBarIn = fileNameBar(QStringLiteral("Source file name"));
    PanelTopIn->place(ButtonOpen, 5, 8, 75, 25, Anchors::LeftTop);
    PanelTopIn->place(ButtonSaveAsIn, 85, 8, 75, 25, Anchors::LeftTop);
    PanelTopIn->place(ButtonQuiffle, sourceBarDesignWidth - 80, 8, 75, 25, Anchors::TopRight);
    PanelTopIn->place(PanelSourceFile, 8, 40, 56, 13, Anchors::LeftTop);
    PanelTopIn->place(StatusBarIn, 1, 56, 269, 19, Anchors::LeftTopRight);
    return PanelLeft;
}

QWidget *TFormMain::createProcessedHalf()
{
    const Half half = createHalf(processedBarDesignWidth, QStringLiteral("Processed text"));
    PanelRight = half.half;
    PanelTopOut = half.bar;
    PanelOut = half.panel;
    MemoOut = half.pane;
    ButtonSaveAsOut = button(QStringLiteral("Save As ..."));
    ButtonSaveAsOut->setAccessibleDescription(QStringLiteral("Save the processed text as a file"));
    PanelProcessedFile = caption(QStringLiteral("Processed File:"));
    StatusBarOut = fileNameBar(QStringLiteral("Processed file name"));
    PanelTopOut->place(ButtonSaveAsOut, processedBarDesignWidth - 80, 8, 75, 25, Anchors::TopRight);
    PanelTopOut->place(PanelProcessedFile, 8, 40, 77, 13, Anchors::LeftTop);
    PanelTopOut->place(StatusBarOut, 1, 56, 245, 19, Anchors::LeftTopRight);
    return PanelRight;
}

QWidget *TFormMain::createGauge()
{
    auto *frame = new QFrame;
    frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    frame->setFixedHeight(12);
    PanelGauge = frame;
    Gauge1 = new QProgressBar(PanelGauge);
    Gauge1->setAccessibleName(QStringLiteral("Progress"));
    Gauge1->setRange(0, 100);
    Gauge1->setValue(0);
    Gauge1->setTextVisible(false);
    Gauge1->setStyleSheet(
        QStringLiteral("QProgressBar { border: none; background: palette(button); }"
                       "QProgressBar::chunk { background: #A6CAF0; }"));
    auto *layout = new QHBoxLayout(PanelGauge);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->addWidget(Gauge1);
    return PanelGauge;
}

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
    setPlainCaption(Options1->menuAction(), QStringLiteral("Options"));
    SourceFileFont1 =
        addItem(Options1, QStringLiteral("Source File Font..."), &TFormMain::SourceFileFont1Click);
    ProcessedFileFont1 = addItem(Options1, QStringLiteral("Processed File Font..."),
                                 &TFormMain::ProcessedFileFont1Click);
    Options1->addSeparator();
    lettersOfAllAlphabets = addItem(Options1, QStringLiteral("Letters of All Alphabets"),
                                    &TFormMain::lettersOfAllAlphabetsClick);
    lettersOfAllAlphabets->setCheckable(true);
    Help1 = new QMenu(this);
    setPlainCaption(Help1->menuAction(), QStringLiteral("Help"));
    Instructions1 = addItem(Help1, QStringLiteral("Instructions"), &TFormMain::Instructions1Click);
    About1 = addItem(Help1, QStringLiteral("About"), &TFormMain::About1Click);

    for (QMenu *menu : {File1, Options1, Help1}) {
        menuBar()->addMenu(menu);
        applyAccessKeys(menu);
    }
    applyAccessKeys(menuBar());
}

void TFormMain::createFileMenu()
{
    File1 = new QMenu(this);
    setPlainCaption(File1->menuAction(), QStringLiteral("File"));
    Open1 = addItem(File1, QStringLiteral("Open..."), &TFormMain::Open1Click);
    Reopen1 = new QMenu(File1);
    setPlainCaption(Reopen1->menuAction(), QStringLiteral("Reopen"));
    File1->addMenu(Reopen1);
    File1->addSeparator();
    SaveSourceFile1 =
        addItem(File1, QStringLiteral("Save Source File"), &TFormMain::SaveSourceFile1Click);
    SaveSourceFileAs1 = addItem(File1, QStringLiteral("Save Source File As..."),
                                &TFormMain::SaveSourceFileAs1Click);
    CloseSourceFile1 =
        addItem(File1, QStringLiteral("Close Source File"), &TFormMain::CloseSourceFile1Click);
    File1->addSeparator();
    SaveProcessedFile1 =
        addItem(File1, QStringLiteral("Save Processed File"), &TFormMain::SaveProcessedFile1Click);
    SaveProcessedFileAs1 = addItem(File1, QStringLiteral("Save Processed File As..."),
                                   &TFormMain::SaveProcessedFileAs1Click);
    CloseProcessedFile1 = addItem(File1, QStringLiteral("Close Processed File"),
                                  &TFormMain::CloseProcessedFile1Click);
    File1->addSeparator();
    PrintSourceFile1 = addItem(File1, QStringLiteral("Print Source File..."));
    PrintProcessedFile1 = addItem(File1, QStringLiteral("Print Processed File..."));
    for (QAction *item : {PrintSourceFile1, PrintProcessedFile1})
        connect(item, &QAction::triggered, this,
                [this, item] { guarded([this, item] { PrintSourceFile1Click(item); }); });
    SetUpPrinter1 =
        addItem(File1, QStringLiteral("Set Up Printer..."), &TFormMain::SetUpPrinter1Click);
    File1->addSeparator();
    Exit2 = addItem(File1, QStringLiteral("Exit"));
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
    connect(File1, &QMenu::aboutToShow, this, [this] { guarded([this] { File1Click(); }); });
    connect(MemoIn, &QPlainTextEdit::textChanged, this, [this] { MemoInChange(); });
    connect(MemoOut, &QPlainTextEdit::textChanged, this, [this] { MemoOutChange(); });
    PanelTopIn->onResize = [this] { guarded([this] { PanelTopInResize(); }); };
    PanelTopOut->onResize = [this] { guarded([this] { PanelTopOutResize(); }); };
}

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
    for (QMenu *menu : {File1, Options1, Help1})
        menu->menuAction()->setEnabled(enabled);
    for (QPushButton *b : {ButtonOpen, ButtonSaveAsIn, ButtonQuiffle, ButtonSaveAsOut})
        b->setEnabled(enabled);
}

void TFormMain::closeEvent(QCloseEvent *event)
{
    // A failure during the request (a save that could not be written) keeps the
    // window open: the text it was about to lose is still in the pane.
    bool canClose = false;
    guarded([&] {
        bool answer = true;
        FormCloseQuery(answer);
        canClose = answer;
    });
    if (!canClose) {
        event->ignore();
        return;
    }
    guarded([this] { FormClose(); });
    closeInformationWindows();
    event->accept();
}

} // namespace quiffle
