#include "Help.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QShowEvent>
#include <QVBoxLayout>

#include "core/windows/aboutrules.h"
#include "core/windows/toplayout.h"
#include "platform/coretexts.h"
#include "platform/panetext.h"
#include "platform/windowfit.h"
#include "ui/accessiblefactory.h"

namespace quiffle {

namespace {

constexpr int helpClientWidth = 298;
constexpr int helpClientHeight = 382;
constexpr int barHeight = 41;
constexpr int buttonTop = 8;

// A window of its own beside the main window, with a text and a Close button: a
// screen reader presents it as a dialog (a plain widget would be a filler).
class HelpWindowAccessible : public QAccessibleWidget
{
public:
    explicit HelpWindowAccessible(TFormHelp *help) : QAccessibleWidget(help, QAccessible::Dialog) {}
};

} // namespace

void TResizePanel::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    if (OnResize)
        OnResize();
}

TFormHelp::TFormHelp(QWidget *parent) : QWidget(parent, Qt::Window)
{
    installAccessibleFactory<TFormHelp, HelpWindowAccessible>();
    setObjectName(QStringLiteral("FormHelp"));
    setWindowTitle(tr("Instructions"));
    setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    resize(helpClientWidth, helpClientHeight);

    PanelBottomBar = new TResizePanel(this);
    PanelBottomBar->setFrameStyle(QFrame::Panel | QFrame::Raised);
    PanelBottomBar->setFixedHeight(barHeight);
    ButtonClose = new QPushButton(tr("Close"), PanelBottomBar);
    ButtonClose->setGeometry(0, buttonTop, 75, 25);
    ButtonClose->setAutoDefault(true); // Enter presses it when it has the focus, as Space does
    connect(ButtonClose, &QPushButton::clicked, this, [this] { ButtonCloseClick(); });
    PanelBottomBar->OnResize = [this] { PanelBottomBarResize(); };

    Memo1 = new QPlainTextEdit(this);
    Memo1->setAccessibleName(tr("Instructions"));
    QFont face(QStringLiteral("Comic Sans MS"), 12);
    Memo1->setFont(face);
    // Blue on white under any palette: blue on a dark palette's base is unreadable.
    QPalette blue = Memo1->palette();
    blue.setColor(QPalette::Text, Qt::blue);
    blue.setColor(QPalette::Base, Qt::white);
    Memo1->setPalette(blue);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setTabChangesFocus(true);
    const QString paragraphBreak = QStringLiteral("\r\n\r\n");
    const QString text = coreText(instructionsText()) + paragraphBreak +
                         coreText(instructionsLettersNote()) + paragraphBreak +
                         coreText(instructionsOptionsNote());
    setPaneText(Memo1, paneTextFromBytes(text.toStdString()));
    auto *escape = new QShortcut(QKeySequence::Cancel, this);
    connect(escape, &QShortcut::activated, this, [this] { ButtonCloseClick(); });

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(Memo1, 1);
    column->addWidget(PanelBottomBar);
    setTabOrder(ButtonClose, Memo1);
}

TFormHelp *TFormHelp::find()
{
    // Hidden windows are searched too. The cast is dynamic_cast because the class has no Q_OBJECT,
    // which qobject_cast needs.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == QStringLiteral("FormHelp"))
            if (auto *help = dynamic_cast<TFormHelp *>(w))
                return help;
    return nullptr;
}

void TFormHelp::PanelBottomBarResize()
{
    ButtonClose->move(centredLeft(PanelBottomBar->width(), ButtonClose->width()), buttonTop);
}

void TFormHelp::ButtonCloseClick()
{
    close();
}

void TFormHelp::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Spontaneous events come from the window system, as when a minimised window is restored, and
    // must not undo where the user has put the window.
    if (positioned_ || event->spontaneous())
        return;
    positioned_ = true;
    // Centred once, and never larger than the screen at a high display scale.
    fitToScreen(this);
}

} // namespace quiffle
