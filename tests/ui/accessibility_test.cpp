// What a screen reader learns of the main window: every control has a name, and the
// lines that show a text (status, file names) give it as their name or text.
#include <functional>

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSplitterHandle>
#include <QStatusBar>

#include "tests/support/rows.h"
#include "tests/ui/documentfixture.h"
#include "ui/Help.h"
#include "ui/OptionsDialog.h"
#include "ui/panels.h"

using namespace quiffle;
using namespace quiffle::testing;

namespace {

// One line of the table: which control to read and what a screen reader must get for it. The
// `name` member satisfies NamedRow, so rowName can name the test after the row and a failure
// prints that name.
struct ReadRow
{
    // Becomes the end of the test's name, so it must be unique in the table and hold no spaces or
    // punctuation.
    const char *name;
    // A function rather than a widget pointer, because the rows are built before a test has its
    // window; the test calls it with its own form.
    std::function<QWidget *(TFormMain &)> control;
    // The name a screen reader announces; empty: the text the control shows.
    QString accessibleName;
    QAccessible::Role role;
};

// The text the widget itself holds, to compare with what the accessibility interface reports.
// Other kinds of widget give an empty string, which stops the row's test, so a row for a new kind
// needs a branch here.
QString shownText(QWidget *control)
{
    // dynamic_cast goes by the C++ type alone, where qobject_cast would need Q_OBJECT in
    // StatusLine.
    if (auto *line = dynamic_cast<StatusLine *>(control))
        return line->text();
    if (auto *pane = qobject_cast<QPlainTextEdit *>(control))
        return pane->toPlainText();
    return {};
}

// The kinds of widget that must have a name. Containers and other helper widgets found in the form
// are left out, and a new kind of control is checked only once it is listed here.
bool isControl(QWidget *w)
{
    return qobject_cast<QAbstractButton *>(w) || qobject_cast<QPlainTextEdit *>(w) ||
           qobject_cast<QProgressBar *>(w) || qobject_cast<QSplitterHandle *>(w) ||
           dynamic_cast<StatusLine *>(w);
}

} // namespace

class ScreenReaderView : public DocumentTest, public ::testing::WithParamInterface<ReadRow>
{
protected:
    // A file opened and scrambled, so that every line has something to show.
    void SetUp() override
    {
        DocumentTest::SetUp();
        openThroughDialog(put(QStringLiteral("story.txt"), "Once upon a time\r\n"));
        // The run fills the processed pane, whose row would otherwise stop at the check that
        // something is shown.
        form->ButtonQuiffleClick();
    }
};

TEST_P(ScreenReaderView, ControlIsReadWithItsNameAndText)
{
    const ReadRow &row = GetParam();
    QWidget *control = row.control(*form);
    QAccessibleInterface *view = QAccessible::queryAccessibleInterface(control);
    ASSERT_NE(view, nullptr);
    const QString shown = shownText(control);
    // Without this stop, an empty control with no name of its own would pass by comparing empty
    // with empty.
    ASSERT_FALSE(shown.isEmpty()) << "the control shows nothing to read";
    // The status line's row leaves accessibleName empty, so its name must equal its text; the
    // source pane's row demands "Source text" whatever the pane holds.
    EXPECT_EQ(view->text(QAccessible::Name),
              row.accessibleName.isEmpty() ? shown : row.accessibleName);
    EXPECT_EQ(view->role(), row.role);
    QAccessibleTextInterface *text = view->textInterface();
    ASSERT_NE(text, nullptr) << "the shown text is not readable as text";
    EXPECT_EQ(text->text(0, text->characterCount()), shown);
}

// With the prefix and rowName, a test is called, for example,
// Rows/ScreenReaderView.ControlIsReadWithItsNameAndText/SourcePaneGivesItsText.
INSTANTIATE_TEST_SUITE_P(
    Rows, ScreenReaderView,
    // The status line tells what the window did: a notification, which a screen
    // reader speaks when it is announced.
    ::testing::Values(ReadRow{"StatusLineIsNamedByItsText",
                              [](TFormMain &f) { return f.StatusText; },
                              {},
                              QAccessible::Notification},
                      ReadRow{"SourceFileBarGivesItsPath",
                              [](TFormMain &f) { return f.StatusBarIn; },
                              QStringLiteral("Source file name"), QAccessible::StaticText},
                      ReadRow{"SourcePaneGivesItsText", [](TFormMain &f) { return f.MemoIn; },
                              QStringLiteral("Source text"), QAccessible::EditableText},
                      ReadRow{"ProcessedPaneGivesItsText", [](TFormMain &f) { return f.MemoOut; },
                              QStringLiteral("Processed text"), QAccessible::EditableText}),
    rowName);

TEST_F(DocumentTest, ProcessedFileBarIsNamedEvenWhenEmpty)
{
    QAccessibleInterface *view = QAccessible::queryAccessibleInterface(form->StatusBarOut);
    EXPECT_EQ(view->text(QAccessible::Name), QStringLiteral("Processed file name"));
    // No characters to read, so the name above cannot have come from the bar's text.
    EXPECT_EQ(view->textInterface()->characterCount(), 0);
}

TEST_F(DocumentTest, GaugeIsNamedAndGivesItsValue)
{
    typeSource(QStringLiteral("Once upon a time"));
    form->ButtonQuiffleClick();
    QAccessibleInterface *view = QAccessible::queryAccessibleInterface(form->Gauge1);
    EXPECT_EQ(view->text(QAccessible::Name), QStringLiteral("Progress"));
    ASSERT_NE(view->valueInterface(), nullptr);
    // Read straight after the click, so this relies on ButtonQuiffleClick returning only once the
    // run has ended.
    EXPECT_EQ(view->valueInterface()->currentValue().toInt(), 100);
}

// Walks the form's widgets instead of a fixed list, so a control added later is checked without a
// change here.
TEST_F(DocumentTest, EveryControlOfTheMainWindowHasAName)
{
    QList<QWidget *> controls;
    // isVisibleTo leaves out controls hidden within the form, without depending on whether the
    // form itself is on screen.
    for (QWidget *w : form->findChildren<QWidget *>())
        if (w->isVisibleTo(form.get()) && isControl(w))
            controls << w;
    // A lower bound, not a count: it keeps the loop below from passing because the filter found
    // next to nothing.
    ASSERT_GE(controls.size(), 10);
    for (QWidget *control : controls) {
        // Both the text and the set name must be empty to skip a line; one given a name is checked
        // even while it shows nothing.
        if (auto *line = dynamic_cast<StatusLine *>(control); line && line->text().isEmpty())
            if (line->accessibleName().isEmpty())
                continue; // a status line with nothing to say has nothing to name it
        EXPECT_FALSE(
            QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name).isEmpty())
            << control->metaObject()->className() << " " << control->objectName().toStdString();
    }
}

// Qt falls back on a button's caption for its accessible name, and these captions are equal, so
// only names set explicitly can differ.
TEST_F(DocumentTest, TheTwoSaveAsButtonsAreToldApart)
{
    QAccessibleInterface *source = QAccessible::queryAccessibleInterface(form->ButtonSaveAsIn);
    QAccessibleInterface *processed = QAccessible::queryAccessibleInterface(form->ButtonSaveAsOut);
    // The captions stay as drawn; the names say which text each saves.
    EXPECT_EQ(form->ButtonSaveAsIn->text(), QStringLiteral("Save As ..."));
    EXPECT_EQ(form->ButtonSaveAsOut->text(), QStringLiteral("Save As ..."));
    EXPECT_EQ(source->text(QAccessible::Name), QStringLiteral("Save Source File As"));
    EXPECT_EQ(processed->text(QAccessible::Name), QStringLiteral("Save Processed File As"));
    EXPECT_TRUE(source->text(QAccessible::Description).contains(QStringLiteral("source")));
    EXPECT_TRUE(processed->text(QAccessible::Description).contains(QStringLiteral("processed")));
}

// isControl does not list QStatusBar, so the walk over all controls does not cover this name.
TEST_F(DocumentTest, TheStatusBarIsNamed)
{
    QAccessibleInterface *bar = QAccessible::queryAccessibleInterface(form->StatusBar1);
    EXPECT_EQ(bar->role(), QAccessible::StatusBar);
    EXPECT_EQ(bar->text(QAccessible::Name), QStringLiteral("Status"));
}

// The end of a run is announced over the accessibility bus, which the offscreen
// platform has not: tests/e2e listens for it.

TEST_F(DocumentTest, LettersOfAllAlphabetsIsReadAsATickBox)
{
    QAccessibleInterface *menu = QAccessible::queryAccessibleInterface(form->Options1);
    QAccessibleInterface *item = nullptr;
    // A menu entry is no widget of its own, so it is reached through the menu's children and
    // matched by its action, whatever its position or caption.
    for (int i = 0; i < menu->childCount(); ++i)
        if (menu->child(i)->object() == form->lettersOfAllAlphabets)
            item = menu->child(i);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(QAccessible::Name), QStringLiteral("Letters of All Alphabets"));
    EXPECT_EQ(item->role(), QAccessible::CheckBox);
    EXPECT_TRUE(item->state().checkable);
    // The starting state is read, not assumed: from unticked the toggle must end in
    // LetterRule::unicode, from ticked in LetterRule::ascii.
    const bool before = form->lettersOfAllAlphabets->isChecked();
    EXPECT_EQ(bool(item->state().checked), before);
    ASSERT_NE(item->actionInterface(), nullptr);
    // Toggles through the accessibility interface, as assistive software would, so the checks
    // below show that this path reaches the action and the window's rule.
    item->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_EQ(form->lettersOfAllAlphabets->isChecked(), !before);
    EXPECT_EQ(bool(item->state().checked), !before);
    EXPECT_EQ(form->letterRule(), before ? LetterRule::ascii : LetterRule::unicode);
}

TEST(InstructionsWindow, IsADialogToAScreenReader)
{
    TFormHelp help;
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(&help);
    EXPECT_EQ(window->role(), QAccessible::Dialog);
    EXPECT_EQ(window->text(QAccessible::Name), QStringLiteral("Instructions"));
}

class OptionsDialogView : public ::testing::Test
{
protected:
    // Must stay declared before dialog, which takes it while being constructed and is destroyed
    // first.
    ScriptedDialogs dialogs;
    OptionsDialog dialog{nullptr, dialogs, ScrambleOptions{}, std::nullopt, 1234u};
};

// Qt names a combo box by the item it shows on Linux; what it is for reaches the
// reader as the label it is labelled by, its caption's buddy.
TEST_F(OptionsDialogView, ComboBoxesAreLabelledByTheirCaptions)
{
    const struct
    {
        QComboBox *box;
        QString caption;
    } rows[] = {{dialog.mode, QStringLiteral("Change:")},
                {dialog.only, QStringLiteral("Letters:")}};
    for (const auto &row : rows) {
        QAccessibleInterface *box = QAccessible::queryAccessibleInterface(row.box);
        QStringList labels;
        // Asks only for the objects that label the box; each comes paired with its relation, which
        // is not needed here.
        for (const auto &[label, relation] : box->relations(QAccessible::Label))
            labels << label->text(QAccessible::Name);
        // One matching label is enough, so further labels do no harm; the message lists those
        // found.
        EXPECT_TRUE(labels.contains(row.caption)) << row.caption.toStdString() << " labels "
                                                  << labels.join(QLatin1Char('|')).toStdString();
    }
}

TEST_F(OptionsDialogView, UseItAndRestoreDefaultsSayWhatTheyDo)
{
    QAccessibleInterface *useIt = QAccessible::queryAccessibleInterface(dialog.useLastSeed);
    EXPECT_EQ(useIt->text(QAccessible::Name), QStringLiteral("Use It"));
    // "Use It" does not say what is used, so the description has to name the seed.
    EXPECT_TRUE(useIt->text(QAccessible::Description).contains(QStringLiteral("seed")));
    QAccessibleInterface *restore =
        QAccessible::queryAccessibleInterface(dialog.restoreDefaultsButton);
    EXPECT_EQ(restore->role(), QAccessible::Button);
    EXPECT_EQ(restore->text(QAccessible::Name), QStringLiteral("Restore Defaults"));
}
