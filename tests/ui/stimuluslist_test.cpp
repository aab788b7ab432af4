// Options > Stimulus List...: the window opened from the menu, reached by keyboard
// and named for a screen reader; a list made off the window's thread from typed or
// opened words, shown in a table that sorts numbers as numbers, written in every
// format with the bytes quiffle-stimuli writes, its methods paragraph copied, a
// making cancelled or closed on, and each bad input told in the window with nothing
// lost.
#include <set>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QSpinBox>
#include <QTableView>
#include <QTest>

#include "core/stimuli/csvtable.h"
#include "platform/accesskeys.h"
#include "platform/translations.h"
#include "tests/support/rows.h"
#include "tests/support/testfiles.h"
#include "tests/ui/mainfixture.h"
#include "ui/stimulusdialog.h"

using namespace quiffle;
using namespace quiffle::testing;

namespace {

// Twelve words, so that "10" and "2" sort apart as numbers and as text.
const QString twelveWords = QStringLiteral(
    "casino\nanimal\nelephant\njudge\nbrain\ngarden\nwindow\nplanet\nsilver\nmarket\nforest\n"
    "pencil\n");

// A small lexicon: words of the list and some neighbours of theirs.
const char *const smallLexicon = "casino\nanimal\nelephant\njudge\nbrain\ngarden\nwindow\nplanet\n"
                                 "silver\nmarket\nforest\npencil\ntrial\ntrail\ncasing\nanimals\n"
                                 "garnet\nbrains\nsliver\nplane\n";

struct CommandOutput
{
    // Stays at -1 when the command did not end normally, a value that fails a check for 0.
    int exitCode = -1;
    std::string err;
};

// Runs the command and blocks until it ends, for at most 60 seconds. After a crash QProcess has no
// valid exit code, so -1 is given instead. The error output goes along to explain a failed check.
CommandOutput runStimuli(const QStringList &args)
{
    QProcess process;
    process.start(QStringLiteral(QUIFFLE_STIMULI_PATH), args);
    process.waitForFinished(60000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardError().toStdString()};
}

// Sets each box one way or the other, so conditions ticked before do not linger. A box is found by
// its object name; a name without a box ticks nothing and is not reported. The set's own order has
// no effect, as the boxes are walked in the window's order.
void choose(StimulusDialog &d, const std::set<std::string> &conditions)
{
    for (QCheckBox *box : d.conditionBoxes)
        box->setChecked(conditions.contains(box->objectName().toStdString()));
}

// What a scripted step reaches beside the window: the file dialogs and the folder.
struct Scene
{
    // Held by reference: a row's step is a plain function without access to the fixture, and a
    // Scene must not outlive the dialogs and the folder it points to.
    ScriptedDialogs &dialogs;
    const std::filesystem::path &folder;
    QString path(const char *name) const
    {
        return QString::fromStdString((folder / name).string());
    }
};

// Sets up a temporary folder with the lexicon and the twelve words as files, so that the command
// can be given the same input that the tests type into the window.
class StimulusList : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        lexiconPath = folder / "lexicon.txt";
        writeFile(lexiconPath, smallLexicon);
        wordsPath = folder / "words.txt";
        writeFile(wordsPath, twelveWords.toStdString());
    }

    // Opens the window from the Options menu and runs `script` in it.
    void withWindow(const std::function<void(StimulusDialog &)> &script)
    {
        bool opened = false;
        // Takes the place of the way the form would run the dialog. It captures this call's locals
        // by reference, so each call of withWindow sets it anew, and a script must not keep the
        // dialog beyond its own end.
        form->runStimulusDialog = [&](StimulusDialog &dialog) {
            opened = true;
            // show() returns at once where exec() would block, so the script can drive the window
            // and check what is visible.
            dialog.show();
            script(dialog);
        };
        form->StimulusList1->trigger();
        // Without this, a menu entry that opened nothing would skip the script and the test would
        // pass unrun.
        EXPECT_TRUE(opened);
    }

    // Starts a making and waits for its end. A failed ASSERT leaves only this function, not the
    // test that called it, so callers check d.set() before they use the result.
    static void make(StimulusDialog &d)
    {
        d.makeButton->click();
        // qWaitFor handles events while it waits, so the window can take in the end of the making.
        // When bad input kept the making from starting, it returns at once.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !d.making(); }, 60000));
    }

    // The window set as `quiffle-stimuli -s 5 -c base,TL,TL-end,SL --lists=4
    // --lexicon=lexicon.txt words.txt` asks, the words typed. The window's conditions
    // take the vocabulary's order, which the Latin square and the columns follow.
    void setUpListed(StimulusDialog &d)
    {
        d.words->setPlainText(twelveWords);
        choose(d, {"base", "TL", "SL", "TL-end"});
        d.lexicon->setText(QString::fromStdString(lexiconPath.string()));
        // A Latin square needs as many lists as ticked conditions, so this number goes with the
        // four conditions chosen above.
        d.lists->setValue(4);
        d.seed->setText(QStringLiteral("5"));
    }
    // The command's side of setUpListed: seed, conditions, lists, lexicon and words must be
    // changed in both together, or the comparisons of bytes fail. EveryExport also removes
    // "--lists=4" by its exact text.
    QStringList listedArgs() const
    {
        return {QStringLiteral("-s"),
                QStringLiteral("5"),
                QStringLiteral("-c"),
                QStringLiteral("base,TL,TL-end,SL"),
                QStringLiteral("--lists=4"),
                QStringLiteral("--lexicon=") + QString::fromStdString(lexiconPath.string()),
                QString::fromStdString(wordsPath.string())};
    }

    QString path(const char *name) const
    {
        return QString::fromStdString((folder / name).string());
    }

    TempFolder folder;
    std::filesystem::path lexiconPath;
    std::filesystem::path wordsPath;
};

// Gives the letter after the first single ampersand in lower case, or an empty string when there
// is none. In "Cut && &Paste" the double ampersand stands for a plain one and is passed over, and
// "p" is returned. An ampersand at the very end has no letter after it and is not looked at.
QString mnemonicOf(const QString &text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) != QLatin1Char('&'))
            continue;
        if (text.at(i + 1) == QLatin1Char('&')) {
            // Together with the loop's own step this passes both ampersands; otherwise the second
            // one would be taken for the start of a key.
            ++i;
            continue;
        }
        return text.at(i + 1).toLower();
    }
    return {};
}

TEST_F(StimulusList, OpensFromTheOptionsMenuWithAnAccessKeyOfItsOwn)
{
    EXPECT_EQ(plainCaption(form->StimulusList1), QStringLiteral("Stimulus List..."));
    const QString key = mnemonicOf(form->StimulusList1->text());
    ASSERT_FALSE(key.isEmpty()) << form->StimulusList1->text().toStdString();
    // Entries without a key give an empty string, which cannot equal `key`, asserted not empty
    // above.
    for (QAction *a : form->Options1->actions())
        if (a != form->StimulusList1 && !a->isSeparator()) {
            EXPECT_NE(mnemonicOf(a->text()), key) << a->text().toStdString();
        }
    withWindow(
        [](StimulusDialog &d) { EXPECT_EQ(d.windowTitle(), QStringLiteral("Stimulus List")); });
}

// No two of the window's captions share an access key, the Cancel that the Make
// button turns into included; a label's key reaches its control.
void expectKeysApart(StimulusDialog &d, const QString &cancel, const std::string &language)
{
    std::map<QString, QString> keys;
    // Records the first caption for each key. For a second one emplace changes nothing and gives
    // false, so keys[key] in the message still names the first holder. Captions without a key are
    // left out, as they would all clash on the empty string.
    const auto keyOf = [&](const QString &text) {
        const QString key = mnemonicOf(text);
        if (key.isEmpty())
            return;
        EXPECT_TRUE(keys.emplace(key, text).second)
            << language << ": " << text.toStdString() << " and " << keys[key].toStdString();
    };
    for (QLabel *l : d.findChildren<QLabel *>()) {
        keyOf(l->text());
        // A label cannot take the focus itself: its key works only through a buddy, the control
        // that gets the focus in its place.
        if (mnemonicOf(l->text()).size() == 1) {
            EXPECT_NE(l->buddy(), nullptr) << l->text().toStdString();
        }
    }
    // Covers check boxes as well as push buttons, both being QAbstractButton.
    for (QAbstractButton *b : d.findChildren<QAbstractButton *>())
        keyOf(b->text());
    for (QGroupBox *g : d.findChildren<QGroupBox *>())
        keyOf(g->title());
    // Passed in as text, since the button reads Make List while nothing is being made and the
    // search above cannot find its other caption.
    keyOf(cancel);
    // Guards against a search that finds few captions or none, where no clash could show.
    EXPECT_GE(keys.size(), 20u) << language;
}

class KeysInEveryLanguage : public MainWindowTest,
                            public ::testing::WithParamInterface<const char *>
{
};

TEST_P(KeysInEveryLanguage, StayApartInTheStimulusListWindow)
{
    // Made before the dialog, so that the language is in place when the captions are set.
    const Translations translations{QLocale(QString::fromLatin1(GetParam()))};
    // If the translation were not loaded, the English captions would be tested once more under
    // another language's name. The check of the Make button's caption below guards against the
    // same.
    ASSERT_EQ(translations.language(), QString::fromLatin1(GetParam()));
    StimulusDialog d(form.get(), dialogs, LetterRule::ascii, QString());
    EXPECT_NE(d.makeButton->text(), QStringLiteral("&Make List"));
    expectKeysApart(d, QCoreApplication::translate("StimulusDialog", "&Cancel"), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Shipped, KeysInEveryLanguage, ::testing::Values("de", "es", "fr", "ru"),
                         [](const ::testing::TestParamInfo<const char *> &info) {
                             return std::string(info.param);
                         });

// The core's reason, composed from its patterns, comes in the user's language too.
TEST_F(StimulusList, ACoresMessageIsToldInTheUsersLanguage)
{
    const Translations german{QLocale(QLocale::German, QLocale::Germany)};
    StimulusDialog d(form.get(), dialogs, LetterRule::ascii, QString());
    d.words->setPlainText(QStringLiteral("freq,label\n3,a\n"));
    d.csvWords->setChecked(true);
    // No wait is needed: typed words are read on the click itself, and the reason stands in the
    // notice when click() returns. The lexicon further down is read in the making, so that part
    // goes through make().
    d.makeButton->click();
    EXPECT_EQ(d.notice->text().toStdString(),
              "Die Wörter können nicht gelesen werden.\nder eingegebene Text hat keine Spalte "
              "„word“");
    // No file of this name is ever written to the folder, so reading it has to fail.
    d.lexicon->setText(path("none.dic"));
    d.words->setPlainText(twelveWords);
    d.csvWords->setChecked(false);
    make(d);
    // Only the start is compared, because the path of a temporary folder follows and differs from
    // run to run.
    EXPECT_TRUE(d.notice->text().startsWith(QStringLiteral("Das Lexikon kann nicht gelesen "
                                                           "werden.\nLexikon: ")))
        << d.notice->text().toStdString();
}

TEST_F(StimulusList, EveryControlHasAnAccessibleNameAndTheAccessKeysDoNotClash)
{
    withWindow([](StimulusDialog &d) {
        expectKeysApart(d, QStringLiteral("&Cancel"), "en");
        for (QWidget *w : d.findChildren<QWidget *>()) {
            // Passes over what takes no focus or is hidden, and the inner parts of compound
            // controls: a table's viewport, the line edit in a spin box, scroll bars, headers and
            // splitter handles. The control they belong to is checked for the name instead.
            if (w->focusPolicy() == Qt::NoFocus || !w->isVisibleTo(&d) ||
                qobject_cast<QTableView *>(w->parentWidget()) || w->inherits("QScrollBar") ||
                w->parentWidget()->inherits("QAbstractSpinBox") ||
                w->parentWidget()->inherits("QComboBox") || w->inherits("QHeaderView") ||
                w->inherits("QSplitterHandle"))
                continue;
            EXPECT_FALSE(w->accessibleName().isEmpty()) << w->metaObject()->className();
        }
        // Tab goes through the words, the settings and the results in that order.
        QWidget *w = d.words;
        std::vector<QWidget *> reached;
        // The focus chain is a ring, so the walk ends on coming back to the words. The test for an
        // empty list lets the first step happen, and the limit of 60 ends the loop even if the
        // ring never leads back.
        for (int i = 0; i < 60 && (reached.empty() || w != d.words); ++i) {
            reached.push_back(w);
            w = w->nextInFocusChain();
        }
        // The position in the walk; a widget that was not reached gets reached.size() and so
        // counts as coming after the others.
        const auto at = [&](QWidget *x) {
            return std::find(reached.begin(), reached.end(), x) - reached.begin();
        };
        EXPECT_LT(at(d.words), at(d.conditionBoxes.front()));
        EXPECT_LT(at(d.conditionBoxes.back()), at(d.lexicon));
        EXPECT_LT(at(d.seed), at(d.makeButton));
        EXPECT_LT(at(d.makeButton), at(d.table));
        EXPECT_LT(at(d.exportButton), at(d.closeButton));
    });
}

TEST_F(StimulusList, ShowsEveryStimulusWithItsProblemAndSortsNumbersAsNumbers)
{
    withWindow([&](StimulusDialog &d) {
        d.words->setPlainText(twelveWords + QStringLiteral("ox\n"));
        choose(d, {"base", "TL", "SL"});
        d.seed->setText(QStringLiteral("5"));
        make(d);
        ASSERT_NE(d.set(), nullptr) << d.notice->text().toStdString();
        // Twelve words and ox make 13 items, with one row for each of the three conditions: 39
        // rows, those that could not be made included.
        EXPECT_EQ(d.table->model()->rowCount(), 13 * 3);
        const int item = d.model->columnOf("item");
        const int problem = d.model->columnOf("problem");
        const int stimulus = d.model->columnOf("stimulus");
        ASSERT_GE(problem, 0);
        QHeaderView *header = d.table->horizontalHeader();
        EXPECT_FALSE(header->isSectionHidden(problem));
        // Visual positions are compared, since columnOf gives the model's column number, which
        // need not be the place where the header shows it.
        EXPECT_EQ(header->visualIndex(problem), header->visualIndex(stimulus) + 1)
            << "the problem column stands beside the stimulus";
        // ox has no inner letters to trade: its TL and SL rows say why.
        EXPECT_TRUE(d.notice->text().contains(QStringLiteral("Not made: 2")))
            << d.notice->text().toStdString();

        // Reads through the view's own model, so a row number means the row as sorted on screen,
        // while d.model keeps the order in which the list was made.
        const auto cell = [&](int row, int column) {
            return d.table->model()->index(row, column).data().toString();
        };
        d.table->sortByColumn(item, Qt::DescendingOrder);
        EXPECT_EQ(cell(0, item), QStringLiteral("13"));
        d.table->sortByColumn(item, Qt::AscendingOrder);
        // Item 1 fills rows 0 to 2, one for each condition, so row 3 is the first of the next
        // item.
        EXPECT_EQ(cell(3, item), QStringLiteral("2")) << "as text, 10 would come before 2";
        const int length = d.model->columnOf("length");
        d.table->sortByColumn(length, Qt::DescendingOrder);
        EXPECT_EQ(cell(0, length), QStringLiteral("8")); // elephant
        // Counted from the cells, to agree with the "Not made: 2" of the notice.
        int problems = 0;
        for (int r = 0; r < d.table->model()->rowCount(); ++r)
            problems += cell(r, problem).isEmpty() ? 0 : 1;
        EXPECT_EQ(problems, 2);
    });
}

// One export as the window and the command each name it. formatIndex and format must stand for the
// same format, as the two files are compared byte for byte.
struct ExportRow
{
    const char *name;
    int formatIndex; // in the window's list: long, wide, psychopy, jspsych, pcibex, gorilla
    const char *format;
    const char *file;
    int filter; // the type chosen in the file dialog
    // Whether the four Latin square lists are asked for; false takes them out of both the window
    // and the command's arguments.
    bool lists;
    const char *reader; // csv, json, js or bytes
    bool order = false; // each list's trials in the seed's order
};

class EveryExport : public StimulusList, public ::testing::WithParamInterface<ExportRow>
{
};

// The rows' stimuli as the file gives them, read by a reader of its kind.
std::vector<std::string> stimuliOf(const std::string &reader, const std::string &bytes,
                                   const std::string &column)
{
    std::vector<std::string> out;
    if (reader == "csv") {
        const auto rows = stimuli::parseCsv(bytes);
        EXPECT_TRUE(rows) << rows.message();
        if (!rows || rows->empty())
            return out;
        const auto &header = rows->front();
        // A missing column gives header.size(), which the check below reports; at() then checks
        // the index instead of reading past the end of a row.
        const auto at = std::find(header.begin(), header.end(), column) - header.begin();
        EXPECT_LT(static_cast<std::size_t>(at), header.size()) << column;
        for (std::size_t r = 1; r < rows->size(); ++r)
            out.push_back((*rows)[r].at(static_cast<std::size_t>(at)));
        return out;
    }
    QByteArray json = QByteArray::fromStdString(bytes);
    // The script is a JSON array between an assignment and a semicolon, and both are cut off for
    // the JSON reader. trimmed() drops the line end first, so that the semicolon is the last
    // character.
    if (reader == "js") {
        const QByteArray prefix = "var timeline_variables = ";
        EXPECT_TRUE(json.startsWith(prefix));
        json = json.mid(prefix.size()).trimmed();
        EXPECT_TRUE(json.endsWith(';'));
        json.chop(1);
    }
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    const QJsonArray rows = doc.array();
    // A value that is missing or not a string gives an empty string, so a faulty row shows up in
    // the comparison instead of dropping out.
    for (const QJsonValue v : rows)
        out.push_back(v.toObject().value(QString::fromStdString(column)).toString().toStdString());
    return out;
}

TEST_P(EveryExport, WritesTheCommandsBytesAndReadsBack)
{
    const ExportRow &row = GetParam();
    const QString written = path(row.file);
    withWindow([&](StimulusDialog &d) {
        setUpListed(d);
        if (!row.lists)
            d.lists->setValue(0);
        d.orderBySeed->setChecked(row.order);
        make(d);
        ASSERT_NE(d.set(), nullptr) << d.notice->text().toStdString();
        d.format->setCurrentIndex(row.formatIndex);
        // The name without its ending: the type chosen in the dialog gives it.
        dialogs.chooseFileWith([&](FileDialogRequest &ask) {
            EXPECT_TRUE(ask.confirmOverwrite);
            ask.selectedFilter = row.filter;
            return std::optional<QString>(written.left(written.lastIndexOf(QLatin1Char('.'))));
        });
        d.exportButton->click();
        EXPECT_TRUE(d.notice->text().startsWith(QStringLiteral("Written")))
            << d.notice->text().toStdString();

        // The same file from the command, from the words in a file.
        QStringList args = listedArgs();
        if (!row.lists)
            args.removeOne(QStringLiteral("--lists=4"));
        if (row.order)
            args << QStringLiteral("--order=seed");
        // A name of its own beside the window's file, so that neither export overwrites the other.
        const QString commands = path((std::string("cli-") + row.file).c_str());
        args << QStringLiteral("--format=") + QLatin1String(row.format) << QStringLiteral("-o")
             << commands;
        const CommandOutput cli = runStimuli(args);
        ASSERT_EQ(cli.exitCode, 0) << cli.err;
        const std::string bytes = contentsOf(written.toStdString());
        // Compared whole, xlsx files too, so anything that differs between two runs, such as a
        // time of writing, would fail here.
        EXPECT_EQ(bytes, contentsOf(commands.toStdString()));
        if (std::string(row.reader) == "bytes")
            return;
        // Read back, the file gives the table's stimuli, row by row.
        const std::string column = std::string(row.format) == "wide" ? "TL" : "stimulus";
        std::vector<std::string> shown;
        const int c = d.model->columnOf(std::string(row.format) == "wide" ? "stimulus" : column);
        for (int r = 0; r < d.model->rowCount(); ++r)
            shown.push_back(d.model->index(r, c).data().toString().toStdString());
        const std::vector<std::string> read = stimuliOf(row.reader, bytes, column);
        if (std::string(row.format) == "wide") {
            // Twelve words give twelve rows, while the table has a row for each item and
            // condition. Only the count is compared here, as the two do not match row by row.
            EXPECT_EQ(read.size(), 12u);
            return;
        }
        EXPECT_EQ(read, shown);
    });
}

// PsychoPy, jsPsych and Gorilla come twice under one formatIndex: filter 1 picks their second file
// type. WideCsv is the row without lists, and the last row repeats the long format with the trials
// in the seed's order.
INSTANTIATE_TEST_SUITE_P(
    Formats, EveryExport,
    ::testing::Values(ExportRow{"LongCsv", 0, "long", "long.csv", 0, true, "csv"},
                      ExportRow{"WideCsv", 1, "wide", "wide.csv", 0, false, "csv"},
                      ExportRow{"PsychopyCsv", 2, "psychopy", "cond.csv", 0, true, "csv"},
                      ExportRow{"PsychopyXlsx", 2, "psychopy", "cond.xlsx", 1, true, "bytes"},
                      ExportRow{"JspsychJson", 3, "jspsych", "list.json", 0, true, "json"},
                      ExportRow{"JspsychScript", 3, "jspsych", "list.js", 1, true, "js"},
                      ExportRow{"Pcibex", 4, "pcibex", "pcibex.csv", 0, true, "csv"},
                      ExportRow{"GorillaCsv", 5, "gorilla", "gorilla.csv", 0, true, "csv"},
                      ExportRow{"GorillaXlsx", 5, "gorilla", "gorilla.xlsx", 1, true, "bytes"},
                      ExportRow{"LongInTheSeedsOrder", 0, "long", "order.csv", 0, true, "csv",
                                true}),
    rowName);

TEST_F(StimulusList, CopiesTheCommandsMethodsParagraphToTheClipboard)
{
    const QString methodsFile = path("methods.txt");
    QStringList args = listedArgs();
    // The command writes the paragraph to a file of its own beside the list, and that file is what
    // the clipboard is compared with.
    args << QStringLiteral("--methods=") + methodsFile << QStringLiteral("-o") << path("cli.csv");
    const CommandOutput cli = runStimuli(args);
    ASSERT_EQ(cli.exitCode, 0) << cli.err;
    withWindow([&](StimulusDialog &d) {
        EXPECT_FALSE(d.copyMethodsButton->isEnabled()) << "nothing to copy before a list";
        setUpListed(d);
        make(d);
        // Emptied first, so that text left from before cannot pass for the copy.
        QApplication::clipboard()->clear();
        d.copyMethodsButton->click();
        EXPECT_EQ(QApplication::clipboard()->text().toStdString(),
                  contentsOf(methodsFile.toStdString()));
        EXPECT_EQ(d.methods->toPlainText(), QApplication::clipboard()->text());
    });
}

TEST_F(StimulusList, TheLexiconIsChosenInAFileDialogAndACancelKeepsTheLastOne)
{
    withWindow([&](StimulusDialog &d) {
        EXPECT_FALSE(d.noAmbiguous->isEnabled()) << "a constraint needs a lexicon";
        dialogs.chooseFileWith([&](FileDialogRequest &ask) {
            EXPECT_TRUE(ask.filters.front().contains(QStringLiteral("*.dic")));
            return std::optional<QString>(QString::fromStdString(lexiconPath.string()));
        });
        d.browseLexiconButton->click();
        EXPECT_EQ(d.lexicon->text().toStdString(), lexiconPath.string());
        EXPECT_TRUE(d.noAmbiguous->isEnabled());
        // No file stands for a cancelled dialog; the path chosen before has to stay.
        dialogs.chooseFile(std::nullopt);
        d.browseLexiconButton->click();
        EXPECT_EQ(d.lexicon->text().toStdString(), lexiconPath.string());
    });
}

TEST_F(StimulusList, WordsOpenedFromACsvCarryTheirColumns)
{
    writeFile(folder / "items.csv", "word,freq\r\ncasino,12\r\nanimal,30\r\n");
    withWindow([&](StimulusDialog &d) {
        dialogs.chooseFile(path("items.csv"));
        d.openWordsButton->click();
        // Opening the file ticks the box by itself; the test never sets it.
        EXPECT_TRUE(d.csvWords->isChecked());
        EXPECT_TRUE(d.words->toPlainText().contains(QStringLiteral("casino,12")));
        d.seed->setText(QStringLiteral("3"));
        make(d);
        ASSERT_NE(d.set(), nullptr) << d.notice->text().toStdString();
        const int freq = d.model->columnOf("freq");
        // Asserted before use, because a missing column would make the index below invalid and its
        // text merely empty.
        ASSERT_GE(freq, 0);
        EXPECT_EQ(d.model->index(0, freq).data().toString(), QStringLiteral("12"));
    });
}

// Bad input: a message in the window, the words and the last list kept.
struct BadInputRow
{
    const char *name;
    // Runs after a good list has been made. It both brings in the bad input and presses the button
    // that should tell of it.
    std::function<void(Scene &, StimulusDialog &)> spoil;
    const char *message; // a part of the notice
    bool words = true;   // the typed words are still there
};

class BadInput : public StimulusList, public ::testing::WithParamInterface<BadInputRow>
{
};

TEST_P(BadInput, IsToldInTheWindowAndLosesNothing)
{
    const BadInputRow &row = GetParam();
    // Holds a NUL inside a line and control characters, which a list of words would not have.
    writeFile(folder / "binary.dic", bytes("3\nab\0cd\n\x01\x02\n"));
    writeFile(folder / "nowords.csv", "freq,label\n3,a\n");
    // Serves two ends: its text must be unchanged after each row, and the last row uses it as if
    // it were a folder.
    writeFile(folder / "keep.csv", "kept");
    withWindow([&](StimulusDialog &d) {
        d.words->setPlainText(twelveWords);
        d.seed->setText(QStringLiteral("9"));
        make(d);
        ASSERT_NE(d.set(), nullptr) << d.notice->text().toStdString();
        // The address is kept, not a copy: afterwards the window must hold the very same set, not
        // one made again with equal contents.
        const stimuli::StimulusSet *before = d.set();
        const int rows = d.model->rowCount();
        const QString typed = d.words->toPlainText();
        Scene scene{dialogs, folder.path()};
        row.spoil(scene, d);
        // Some rows are refused on the click and others, such as those with a bad lexicon, fail
        // only in the making; the notice is read once that has ended.
        if (d.making()) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return !d.making(); }, 60000));
        }
        EXPECT_TRUE(d.notice->text().contains(QLatin1String(row.message)))
            << d.notice->text().toStdString();
        EXPECT_EQ(d.set(), before) << "the last list is kept";
        EXPECT_EQ(d.model->rowCount(), rows);
        // False for the row that empties the words itself, where there is nothing left to compare.
        if (row.words) {
            EXPECT_EQ(d.words->toPlainText(), typed);
        }
        EXPECT_EQ(contentsOf(folder / "keep.csv"), "kept");
    });
}

INSTANTIATE_TEST_SUITE_P(
    Rows, BadInput,
    ::testing::Values(
        BadInputRow{"EmptyList",
                    [](Scene &, StimulusDialog &d) {
                        d.words->setPlainText(QStringLiteral("  \n\n"));
                        d.makeButton->click();
                    },
                    "There are no words", false},
        BadInputRow{"MissingLexicon",
                    [](Scene &t, StimulusDialog &d) {
                        d.lexicon->setText(t.path("none.dic"));
                        d.makeButton->click();
                    },
                    "The lexicon cannot be read.\nlexicon: cannot read"},
        BadInputRow{"BinaryLexicon",
                    [](Scene &t, StimulusDialog &d) {
                        d.lexicon->setText(t.path("binary.dic"));
                        d.makeButton->click();
                    },
                    "The lexicon cannot be read."},
        BadInputRow{"TypedCsvWithoutWordColumn",
                    [](Scene &, StimulusDialog &d) {
                        d.csvWords->setChecked(true);
                        d.makeButton->click();
                        // Unticking must leave the notice as it is, since the message is read
                        // after the whole step.
                        d.csvWords->setChecked(false);
                    },
                    "has no 'word' column"},
        BadInputRow{"OpenedCsvWithoutWordColumn",
                    [](Scene &t, StimulusDialog &d) {
                        t.dialogs.chooseFile(t.path("nowords.csv"));
                        d.openWordsButton->click();
                    },
                    "nowords.csv' has no 'word' column"},
        BadInputRow{"ListsNotConditions",
                    [](Scene &, StimulusDialog &d) {
                        // No row sets conditions beforehand, so the 3 in the message is the number
                        // the window ticks by default.
                        d.lists->setValue(4);
                        d.makeButton->click();
                    },
                    "A Latin square of 4 lists needs 4 conditions, and 3 are ticked."},
        BadInputRow{"NoCondition",
                    [](Scene &, StimulusDialog &d) {
                        choose(d, {});
                        d.makeButton->click();
                    },
                    "Tick at least one condition."},
        BadInputRow{"SeedNotANumber",
                    [](Scene &, StimulusDialog &d) {
                        d.seed->setText(QStringLiteral("x12"));
                        d.makeButton->click();
                    },
                    "The seed is a whole number"},
        BadInputRow{"PcibexWithoutLists",
                    [](Scene &t, StimulusDialog &d) {
                        d.format->setCurrentIndex(4);
                        d.exportButton->click(); // no file dialog
                        EXPECT_TRUE(t.dialogs.fileRequests.empty());
                    },
                    "A PCIbex file needs lists"},
        BadInputRow{"ExportIntoAFileForAFolder",
                    [](Scene &t, StimulusDialog &d) {
                        // keep.csv is a file, so a path leading through it cannot be created,
                        // whatever rights the test runs with.
                        t.dialogs.chooseFile(t.path("keep.csv") + QStringLiteral("/list.csv"));
                        d.exportButton->click();
                    },
                    "The list cannot be written."}),
    rowName);

class LongMaking : public StimulusList
{
protected:
    // A list that takes long against a big lexicon: thousands of items, each
    // measured against tens of thousands of words.
    void setUpLong(StimulusDialog &d)
    {
        std::string lexicon;
        std::string words;
        // A fixed start gives the same words on each run. The unsigned product wraps at 32 bits,
        // which the language defines.
        std::uint32_t x = 12345;
        for (int i = 0; i < 60000; ++i) {
            std::string w;
            // Between 5 and 10 letters: the start value 12345 leaves 3 when divided by 6, so the
            // first word has 8.
            const int length = 5 + static_cast<int>(x % 6);
            for (int k = 0; k < length; ++k) {
                x = x * 1103515245u + 12345u;
                // Uses the upper bits, because the low bits of such a generator repeat after a
                // short cycle.
                w += static_cast<char>('a' + (x >> 16) % 26);
            }
            lexicon += w + '\n';
            // The first 20000 words are also the items, so each of them is found in the lexicon.
            if (i < 20000)
                words += w + '\n';
        }
        writeFile(folder / "big.txt", lexicon);
        d.words->setPlainText(QString::fromStdString(words));
        d.lexicon->setText(path("big.txt"));
        choose(d, {"base", "TL", "SL", "TL-end"});
        d.seed->setText(QStringLiteral("1"));
    }
};

TEST_F(LongMaking, RunsOffTheWindowsThreadAndIsCancelled)
{
    withWindow([&](StimulusDialog &d) {
        setUpLong(d);
        d.makeButton->click();
        // True straight after the click, which shows that the click did not wait for the list.
        ASSERT_TRUE(d.making());
        EXPECT_TRUE(d.progress->isVisible());
        EXPECT_FALSE(d.words->isEnabled());
        EXPECT_EQ(d.makeButton->text(), QStringLiteral("&Cancel"));
        // The window goes on: its timers show how far the making has got.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return d.notice->text().contains(QStringLiteral("items made")); }, 30000))
            << d.notice->text().toStdString();
        // The same button now cancels. The making must still be running at this point, or the
        // click would start another one; this is why the list has to be so long.
        d.makeButton->click();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !d.making(); }, 30000));
        // No list was made before in this window, so after the cancel there is none at all, not a
        // part of one.
        EXPECT_EQ(d.set(), nullptr);
        EXPECT_TRUE(d.notice->text().startsWith(QStringLiteral("Cancelled")))
            << d.notice->text().toStdString();
        EXPECT_EQ(d.makeButton->text(), QStringLiteral("&Make List"));
        EXPECT_TRUE(d.words->isEnabled());
        EXPECT_FALSE(d.progress->isVisible());
    });
}

TEST_F(LongMaking, ClosingTheWindowWhileItMakesStopsTheMaking)
{
    withWindow([&](StimulusDialog &d) {
        setUpLong(d);
        d.makeButton->click();
        ASSERT_TRUE(d.making());
        // Pressed without cancelling first: the window has to be hidden by the time the click
        // returns, though the making had not ended.
        d.closeButton->click();
        EXPECT_FALSE(d.isVisible());
    });
    // The window is gone (its thread waited for) and the main window goes on.
    EXPECT_TRUE(form->isVisible());
}

} // namespace
