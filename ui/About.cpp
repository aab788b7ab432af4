/*
 * Builds a fixed-layout dialog that serves as both About box and splash, and runs its blinking
 * pictures, links and key counting. The constructor makes the controls with provisional positions;
 * each show then fills in the version and addresses and centres the texts, whose widths are known
 * only then. One timer swaps the pictures while the box is visible, and another, started at
 * construction, fires once to hide the box and enable the main window's controls. Key presses pass
 * through an event filter on the box and its controls, which hands each one to the key counter
 * once.
 */
#include "About.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>

#include "core/windows/aboutrules.h"
#include "core/windows/toplayout.h"
#include "platform/keycodes.h"
#include "platform/qtstrings.h"
#include "platform/windowfit.h"
#include "ui/pictures.h"
#include "ui/splashpartner.h"
#include "util/UTILSGEN.h"

namespace quiffle {

namespace {

constexpr int splashCloseMilliseconds = 1500;
constexpr int blinkMilliseconds = 600;
// The 75-pixel button sits in the middle of this width: (321 - 75) / 2 = 123, the value of
// buttonLeft.
constexpr int aboutClientWidth = 321;
// The client height that the box's outer height of 392 pixels leaves inside the
// frame it was designed with (a 23-pixel caption and 4-pixel borders).
constexpr int aboutClientHeight = 392 - 31;
constexpr int buttonLeft = 123;
constexpr int buttonBottomGap = 15;

// Searches by the SplashPartner interface, so the box needs no knowledge of the main window's
// class. Returns null while no such window exists.
SplashPartner *mainWindow()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *partner = dynamic_cast<SplashPartner *>(w))
            return partner;
    return nullptr;
}

TImage *image(QWidget *parent, int left, int top, const QString &picture)
{
    auto *im = new TImage(parent);
    im->setPixmap(QPixmap(picture));
    im->move(left, top);
    im->adjustSize();
    return im;
}

} // namespace

TLinkEdit::TLinkEdit(QWidget *parent) : QLineEdit(parent)
{
    setReadOnly(true);
    setFrame(false);
    setTextMargins(0, 0, 0, 0);
    setCursor(Qt::PointingHandCursor);
    QFont link(QStringLiteral("MS Sans Serif"), 8);
    link.setUnderline(true);
    setFont(link);
    QPalette colours = palette();
    colours.setColor(QPalette::Text, Qt::blue);
    colours.setColor(QPalette::Base, Qt::white);
    setPalette(colours);
}

// The base class goes first, to finish any text selection. The edit keeps receiving the mouse
// after a press inside it, so the release may come from outside; the rect() test drops that case.
// An edit with no OnClick set ignores the click.
void TLinkEdit::mouseReleaseEvent(QMouseEvent *event)
{
    QLineEdit::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) &&
        OnClick)
        OnClick();
}

TFormABOUT::TFormABOUT(const Services &services, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowStaysOnTopHint |
                          Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      services_(services)
{
    loadPictures();
    setObjectName(QStringLiteral("FormABOUT"));
    setWindowTitle(QStringLiteral("About FLARB quiffle program"));
    setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    // Panel1 and ButtonOK don't exist yet, though resizeEvent() uses both. Qt holds back the
    // resize event of a hidden widget until it is shown, and by then they have been made.
    resize(aboutClientWidth, aboutClientHeight);

    Panel1 = new QFrame(this);
    Panel1->setFrameStyle(QFrame::Box | QFrame::Plain);
    Panel1->setLineWidth(1);
    Panel1->setAutoFillBackground(true);
    // White with black text under any palette: the palette's own text colour is
    // light in a dark one.
    QPalette white = Panel1->palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::WindowText, Qt::black);
    Panel1->setPalette(white);
    createPictures();
    createTexts();
    createButtons();

    TimerPICS = new QTimer(this);
    TimerPICS->setInterval(blinkMilliseconds);
    connect(TimerPICS, &QTimer::timeout, this, [this] { TimerPICSTimer(); });
    TimerClose = new QTimer(this);
    TimerClose->setInterval(splashCloseMilliseconds);
    connect(TimerClose, &QTimer::timeout, this, [this] { TimerCloseTimer(); });
    // The time counts from construction, not from the first show.
    TimerClose->start();
}

void TFormABOUT::createPictures()
{
    const QString a = QStringLiteral(":/pictures/picture-a.png");
    const QString b = QStringLiteral(":/pictures/picture-b.png");
    // Creation order is drawing order: the later picture of each pair is on top.
    Image2 = image(Panel1, 8, 8, b);
    Image1 = image(Panel1, 8, 8, a);
    ImageMAIN = image(Panel1, 72, 0, QStringLiteral(":/pictures/product.png"));
    ImageMAIN->setAccessibleName(QStringLiteral("quiffle"));
    Image3 = image(Panel1, 280, 8, a);
    Image4 = image(Panel1, 280, 8, b);
}

// The left edge of 0 is provisional: FormShow() centres the labels made here.
QLabel *TFormABOUT::label(int top, const QString &text)
{
    auto *l = new QLabel(text, Panel1);
    l->move(0, top);
    l->adjustSize();
    return l;
}

void TFormABOUT::createTexts()
{
    LabelCOPYRIGHT = label(176, toQString(NoticeOfRights));
    EditEMAIL = new TLinkEdit(Panel1);
    EditEMAIL->setAccessibleName(QStringLiteral("Contact e-mail address"));
    LabelLINE2 =
        label(251, QStringLiteral("Please email us with any requests, comments or questions at:"));
    EditWEB = new TLinkEdit(Panel1);
    EditWEB->setAccessibleName(QStringLiteral("Web address"));
    // Placeholder that FormShow() replaces with the real version.
    LabelVERSION = label(228, QStringLiteral("Version n.n Release n.n"));
    Label2 = new QLabel(Panel1);
    QFont title(QStringLiteral("Comic Sans MS"), 18, QFont::Bold);
    Label2->setFont(title);
    Label2->setText(toQString(ApplicationTitle));
    Label2->move(0, 190);
    Label2->adjustSize();
    Label2->setMinimumHeight(35);
    // Both edits start with no width; showAddress() sets it from the text.
    EditEMAIL->setGeometry(0, 268, 0, 17);
    EditWEB->setGeometry(0, 288, 0, 17);
    EditEMAIL->OnClick = [this] { EditEMAILClick(); };
    EditWEB->OnClick = [this] { EditWEBClick(); };
}

// Has to run after createTexts(): the tab order needs both edits, and the event filter reaches
// only the controls that exist by now.
void TFormABOUT::createButtons()
{
    ButtonOK = new QPushButton(QStringLiteral("OK"), this);
    ButtonOK->setGeometry(buttonLeft, aboutClientHeight - buttonBottomGap - 25, 75, 25);
    ButtonOK->setDefault(true);
    ButtonOK->raise();
    connect(ButtonOK, &QPushButton::clicked, this, [this] { ButtonOKClick(); });
    setTabOrder(ButtonOK, EditEMAIL);
    setTabOrder(EditEMAIL, EditWEB);
    ButtonOK->setFocus();
    // Every key reaches the box before the control that has the focus.
    for (QWidget *w : findChildren<QWidget *>())
        w->installEventFilter(this);
    // The box filters its own events too, for keys that arrive while no control has the focus.
    installEventFilter(this);
}

// The name set in the constructor is FormABOUT, so the match depends on ignoring case.
TFormABOUT *TFormABOUT::find()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName().compare(QStringLiteral("FormAbout"), Qt::CaseInsensitive) == 0)
            if (auto *about = dynamic_cast<TFormABOUT *>(w))
                return about;
    return nullptr;
}

void TFormABOUT::centre(QWidget *control)
{
    control->move(centredLeft(width(), control->width()), control->y());
}

// The margins are the difference between the edit's outer and inner widths, so the result is the
// same whatever width the edit had before, and repeated shows don't make it grow. The label's
// font, inherited from the box, has the face and size that TLinkEdit sets.
void TFormABOUT::showAddress(TLinkEdit *edit, const QString &address)
{
    edit->setText(address);
    // setText() leaves the cursor at the end; moving it back shows the address from its start.
    edit->setCursorPosition(0);
    // The text's own width plus the edit's fixed inner margins, so that the whole
    // address shows without scrolling.
    const int margins = edit->width() - edit->contentsRect().width() + 4;
    edit->resize(QFontMetrics(LabelVERSION->font()).horizontalAdvance(address) + margins,
                 edit->height());
    centre(edit);
}

void TFormABOUT::FormShow()
{
    TimerPICS->start();
    centre(LabelCOPYRIGHT);
    centre(Label2);
    LabelVERSION->setText(VersionText());
    // The new text changes the label's width, so it must be resized before it is centred.
    LabelVERSION->adjustSize();
    centre(LabelVERSION);
    centre(LabelLINE2);
    showAddress(EditEMAIL, toQString(ContactAddress));
    showAddress(EditWEB, toQString(WebAddress));
    resize(width(), aboutClientHeight);
}

void TFormABOUT::FormHide()
{
    TimerPICS->stop();
}

void TFormABOUT::TimerPICSTimer()
{
    // The phase lives in Image1's Tag between ticks. Raising Image1 and Image4 shows picture a on
    // the left and b on the right; lowering them uncovers Image2 and Image3, which show the pair
    // the other way round.
    const BlinkStep step = nextBlink(Image1->Tag);
    Image1->Tag = step.phase;
    if (step.raiseUpper) {
        Image1->raise();
        Image4->raise();
    } else {
        Image1->lower();
        Image4->lower();
    }
    // Without a value the title stays as it is.
    if (const std::optional<std::string_view> title = titleAfterTick()) {
        Label2->setText(toQString(*title));
        Label2->adjustSize();
    }
}

void TFormABOUT::FormKeyDown(quint16 Key)
{
    if (!countTypedKey(TypedLetters, Key))
        return;
    // Owned by the box: it stays on top and would hide a box of no owner.
    services_.dialogs.message({MessageKind::Plain, toQString(ApplicationTitle),
                               toQString(quotation()), Button::Ok, this});
}

void TFormABOUT::ButtonOKClick()
{
    accept();
}

void TFormABOUT::EditEMAILClick()
{
    ShellOpen(services_.opener, toQString(mailtoText(ContactAddress)));
}

void TFormABOUT::EditWEBClick()
{
    ShellOpen(services_.opener, toQString(WebAddress));
}

void TFormABOUT::TimerCloseTimer()
{
    // A QTimer repeats until stopped, so this makes it fire once. While the main window's splash
    // timer is still running, the box stays up and the controls are left alone; with no main
    // window the box just hides.
    TimerClose->stop();
    SplashPartner *main = mainWindow();
    if (main && main->splashTimerRunning())
        return;
    hide();
    if (main)
        main->EnableMainControls(true);
}

void TFormABOUT::showEvent(QShowEvent *event)
{
    // Spontaneous events come from the window system, such as restoring a minimised window, and
    // must not set the box up again.
    if (!event->spontaneous()) {
        FormShow();
        if (!positioned_) {
            positioned_ = true;
            // Centred once, and never larger than the screen at a high display scale.
            fitToScreen(this);
        }
    }
    QDialog::showEvent(event);
}

void TFormABOUT::hideEvent(QHideEvent *event)
{
    QDialog::hideEvent(event);
    if (!event->spontaneous())
        FormHide();
}

void TFormABOUT::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    // The panel covers the whole box, and the button keeps its gap to the bottom: at a height of
    // 361 its top is 361 - 15 - 25 = 321.
    Panel1->setGeometry(rect());
    // Anchored to the left and bottom edges.
    ButtonOK->move(buttonLeft, height() - buttonBottomGap - ButtonOK->height());
}

bool TFormABOUT::eventFilter(QObject *watched, QEvent *event)
{
    // A key the focused control leaves alone travels on to its parents; count it
    // only where it first arrived.
    if (event->type() == QEvent::KeyPress) {
        QWidget *target = focusWidget() ? focusWidget() : this;
        // With ButtonOK focused, a letter is counted at the button; when it travels on to the box,
        // watched is no longer the target. The key is not consumed here, so Enter, Escape and Tab
        // keep working.
        if (watched == target)
            FormKeyDown(virtualKey(*static_cast<QKeyEvent *>(event)));
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace quiffle
