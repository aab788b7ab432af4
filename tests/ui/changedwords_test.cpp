// View > Highlight Changed Words: the marks stand on exactly the words the run
// changed, over a table of texts; they follow edits, are kept in the settings, are
// laid only where the pane shows text, and stay readable in a dark palette.
#include <QAction>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include "platform/panefill.h"
#include "platform/panetext.h"
#include "tests/support/rows.h"
#include "tests/ui/mainfixture.h"
#include "ui/changedwordmarks.h"

using namespace quiffle;
using namespace quiffle::testing;

namespace {

// The words of a letter rule in the pane's text: runs of letters (and the marks
// joined to them).
std::vector<PaneMark> wordsOf(const QString &text, bool everyAlphabet)
{
    std::vector<PaneMark> words;
    // With everyAlphabet off only the ASCII letters count, so an accented letter ends a word:
    // "café" yields "caf" and "étude" yields "tude". With it on, combining marks count too, so an
    // accent stored as its own character does not cut a word in two.
    const auto letter = [&](QChar c) {
        return everyAlphabet ? c.isLetter() || c.isMark()
                             : (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
                                   (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
    };
    for (int i = 0; i < text.size();) {
        if (!letter(text.at(i))) {
            ++i;
            continue;
        }
        int end = i;
        while (end < text.size() && letter(text.at(end)))
            ++end;
        // Position and length count UTF-16 units, as cursor positions in a QTextDocument do: "is
        // it" gives {0, 2} and {3, 2}.
        words.push_back({i, end - i});
        i = end;
    }
    return words;
}

class ChangedWords : public MainWindowTest
{
protected:
    void scramble(const QString &text, bool everyAlphabet)
    {
        // The hook answers the options dialog in the user's place, so it must be set before the
        // action that opens the dialog. The fixed seed keeps the result from varying between runs.
        form->runOptionsDialog = [](OptionsDialog &dialog) {
            dialog.fixedSeed->setChecked(true);
            dialog.seedText->setText(QStringLiteral("2027"));
            return true;
        };
        form->ScrambleOptions1->trigger();
        // trigger() flips a checkable action, so it is called only when the present state differs
        // from the wanted one.
        if (everyAlphabet != form->lettersOfAllAlphabets->isChecked())
            form->lettersOfAllAlphabets->trigger();
        typeSource(text);
        form->ButtonQuiffle->click();
    }
    void highlight()
    {
        form->HighlightChangedWords1->trigger();
        // The action toggles, so a call with the marks already on would turn them off; the
        // assertion catches that. It leaves only this helper, and the calling test runs on.
        ASSERT_TRUE(form->HighlightChangedWords1->isChecked());
    }
};

struct TextRow
{
    const char *name;
    QString text;
    bool everyAlphabet;
};

class ChangedWordsOf : public ChangedWords, public ::testing::WithParamInterface<TextRow>
{
};

// A shuffle keeps every word where it stands: a word changed exactly where its
// letters differ from the source's.
TEST_P(ChangedWordsOf, AreMarkedAndNoOther)
{
    scramble(GetParam().text, GetParam().everyAlphabet);
    highlight();
    const QString source = form->MemoIn->toPlainText();
    const QString shown = form->MemoOut->toPlainText();
    // Words are compared at equal positions below, which means something only if the run kept the
    // length.
    ASSERT_EQ(source.size(), shown.size());
    std::vector<PaneMark> changed;
    // The expected list comes from the two texts alone. A word whose shuffle gave back the same
    // letters in the same order is left out, and so must have no mark.
    for (const PaneMark &word : wordsOf(source, GetParam().everyAlphabet))
        if (source.mid(word.position, word.length) != shown.mid(word.position, word.length))
            changed.push_back(word);
    // With nothing changed, a window that lays no marks at all would pass the comparisons below.
    ASSERT_FALSE(changed.empty());
    EXPECT_EQ(form->changedWordMarks->marks(), changed);
    EXPECT_EQ(form->changedWordMarks->laidMarks(), changed) << "all of a short text is shown";
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ChangedWordsOf,
    ::testing::Values(
        TextRow{"english", QStringLiteral("The little fox jumped over the sleeping garden wall."),
                false},
        TextRow{"lines_emoji_and_accents",
                QStringLiteral("Reading \U0001F600 scrambled words\nis caf\u00e9 easier\n\n"
                               "than \U0001F9D0\U0001F9D0 it looks \u00e9tude wonderful"),
                false},
        TextRow{"cyrillic_every_alphabet",
                QStringLiteral("\u041f\u0440\u0438\u0432\u0435\u0442\u0441\u0442\u0432\u0443\u044e "
                               "\u0444\u0438\u043b\u043e\u0441\u043e\u0444\u0438\u044e\n"
                               "\u0434\u0440\u0443\u0437\u044c\u044f \u043c\u043e\u0438"),
                true}),
    quiffle::testing::rowName);

TEST_F(ChangedWords, FollowEditsAndAWordTypedOverLosesItsMark)
{
    scramble(QStringLiteral("The little fox jumped over the sleeping garden wall."), false);
    highlight();
    const std::vector<PaneMark> before = form->changedWordMarks->marks();
    ASSERT_GE(before.size(), 2u);
    QTextCursor cursor(form->MemoOut->document());
    cursor.setPosition(before[0].position + 1);
    cursor.insertText(QStringLiteral("x")); // inside the first changed word
    // The word typed into drops out, and those after it move by the one inserted letter. After the
    // second insertion a mark that began at 11 stands at 11 + 1 + 2 = 14.
    std::vector<PaneMark> expected(before.begin() + 1, before.end());
    for (PaneMark &mark : expected)
        mark.position += 1;
    EXPECT_EQ(form->changedWordMarks->marks(), expected);
    cursor.setPosition(0);
    cursor.insertText(QStringLiteral("A ")); // before every word: they all move
    for (PaneMark &mark : expected)
        mark.position += 2;
    EXPECT_EQ(form->changedWordMarks->marks(), expected);
    EXPECT_EQ(form->changedWordMarks->laidMarks(), expected);
}

TEST_F(ChangedWords, EditsBeforeTheMarksAreTurnedOnAreFollowedToo)
{
    scramble(QStringLiteral("The little fox jumped over the sleeping garden wall."), false);
    // A new cursor stands at position 0, so the six characters of "Once: " go before the whole
    // result. "little" starts at 4 in the source and at 10 in the result, which is why 6 is taken
    // off below to find the source word.
    QTextCursor cursor(form->MemoOut->document());
    cursor.insertText(QStringLiteral("Once: "));
    highlight();
    for (const PaneMark &mark : form->changedWordMarks->marks())
        EXPECT_NE(form->MemoIn->toPlainText().mid(mark.position - 6, mark.length),
                  form->MemoOut->toPlainText().mid(mark.position, mark.length));
}

TEST_F(ChangedWords, AreOffByDefaultAndKeptInTheSettings)
{
    EXPECT_FALSE(form->HighlightChangedWords1->isChecked());
    highlight();
    form.reset();
    form = std::make_unique<TFormMain>(Services{dialogs, opener, printer}, program.executable());
    EXPECT_TRUE(form->HighlightChangedWords1->isChecked());
    EXPECT_TRUE(form->changedWordMarks->shown());
}

// A long result is marked where the pane shows it, not in the whole text.
TEST_F(ChangedWords, OfALongTextAreLaidOnlyWhereThePaneShowsIt)
{
    form->resize(700, 600);
    QString text;
    for (int i = 0; i < 20000; ++i)
        text += QStringLiteral("Wonderful gardens beside quiet cottages, line %1\n").arg(i);
    scramble(text, false);
    highlight();
    const std::size_t all = form->changedWordMarks->marks().size();
    std::vector<PaneMark> laid = form->changedWordMarks->laidMarks();
    ASSERT_FALSE(laid.empty());
    // Each line holds six words, 120,000 in all, so even if every word changed fewer than 1,200
    // marks may be laid.
    EXPECT_LT(laid.size() * 100, all);
    QScrollBar *bar = form->MemoOut->verticalScrollBar();
    bar->setValue(bar->maximum());
    laid = form->changedWordMarks->laidMarks();
    ASSERT_FALSE(laid.empty());
    // The laid marks must have moved with the scrolling: in a text of a million characters the
    // first one has to lie beyond position 900,000.
    EXPECT_GT(laid.front().position, form->MemoOut->document()->characterCount() * 9 / 10);
}

// A big result comes into the pane after its first screen: the marks are those of
// the whole result, the rest coming in meanwhile no edit that moves them.
TEST_F(ChangedWords, OfABigResultAreTheWholeResultsWhileTheRestComesIn)
{
    QString text;
    for (int i = 0; std::size_t(text.size()) < 2 * packedTextBytes; ++i)
        text += QStringLiteral("Wonderful gardens beside quiet cottages, line %1\n").arg(i);
    scramble(text, false);
    // If the pane were already full here, the test would pass without the marks being turned on
    // during the filling. The filling goes on in turns of the event loop, which the loop below
    // supplies.
    ASSERT_TRUE(paneFilling(form->MemoOut)) << "the rest of a big result comes later";
    highlight();
    while (paneFilling(form->MemoOut))
        QCoreApplication::processEvents();
    const QString source = paneText(form->MemoIn);
    const QString shown = paneText(form->MemoOut);
    ASSERT_EQ(source.size(), shown.size());
    std::vector<PaneMark> changed;
    for (const PaneMark &word : wordsOf(source, false))
        if (QStringView(source).mid(word.position, word.length) !=
            QStringView(shown).mid(word.position, word.length))
            changed.push_back(word);
    EXPECT_TRUE(form->changedWordMarks->marks() == changed);
}

// WCAG's contrast ratio of the text on the mark: 4.5 at least, light or dark.
double contrast(const QColor &a, const QColor &b)
{
    // Relative luminance: each sRGB channel is made linear, then weighted. The weights add up to
    // 1, so black gives 0 and white 1.
    const auto luminance = [](const QColor &c) {
        const auto channel = [](double v) {
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) +
               0.0722 * channel(c.blueF());
    };
    const double x = luminance(a) + 0.05;
    const double y = luminance(b) + 0.05;
    // The larger goes on top, so the order of the arguments does not matter. Black on white gives
    // 1.05 / 0.05 = 21, and a colour on itself 1.
    return std::max(x, y) / std::min(x, y);
}

TEST(ChangedWordColours, AreReadableInALightAndADarkPalette)
{
    QPalette light;
    light.setColor(QPalette::Base, Qt::white);
    light.setColor(QPalette::Text, Qt::black);
    QPalette dark;
    dark.setColor(QPalette::Base, QColor(30, 30, 30));
    dark.setColor(QPalette::Text, QColor(230, 230, 230));
    for (const QPalette &palette : {light, dark}) {
        const QColor mark = ChangedWordMarks::markColor(palette);
        EXPECT_GE(contrast(mark, palette.color(QPalette::Text)), 4.5);
        // A mark in the colour of the background would pass the contrast check and yet be
        // invisible.
        EXPECT_NE(mark, palette.color(QPalette::Base));
    }
}

} // namespace
