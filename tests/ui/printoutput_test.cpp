// Real output: jobs printed through Qt into PDF files and through a private CUPS
// server's queue, read back with pdfinfo and pdftotext.
#include <algorithm>
#include <chrono>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <signal.h>

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include "platform/dialogs.h"
#include "platform/fonts.h"
#include "platform/printer.h"
#include "tests/support/cupsserver.h"
#include "tests/support/rows.h"
#include "tests/support/testfiles.h"
#include "tests/ui/mainfixture.h"
#include "ui/printermemo.h"

using namespace quiffle;
using namespace quiffle::testing;
namespace fs = std::filesystem;

namespace {

// Counts from 0, so numberedLines(3) ends with "Line number 2 of the text" and has no newline
// after it. The words after the number matter to linesInOrder: without them "Line number 1" would
// also be found inside "Line number 10".
QString numberedLines(int count)
{
    QStringList lines;
    for (int i = 0; i < count; ++i)
        lines << QStringLiteral("Line number %1 of the text").arg(i);
    return lines.join(QLatin1Char('\n'));
}

QString qPath(const fs::path &path)
{
    return QString::fromStdString(path.string());
}

// Every line appears, in order, in what pdftotext read.
::testing::AssertionResult linesInOrder(const std::string &text, const QString &lines)
{
    // The search resumes behind the previous match, so a line that occurs twice in the text must
    // also occur twice in the output. An empty line matches on the spot and therefore checks
    // nothing.
    std::size_t at = 0;
    for (const QString &line : lines.split(QLatin1Char('\n'))) {
        const std::size_t found = text.find(line.toStdString(), at);
        if (found == std::string::npos)
            return ::testing::AssertionFailure()
                   << "missing or out of order: " << line.toStdString();
        // The length counts UTF-16 units while the search runs over UTF-8 bytes. The two agree for
        // ASCII text, which is what the callers pass.
        at = found + static_cast<std::size_t>(line.size());
    }
    return ::testing::AssertionSuccess();
}

// The pages of pdftotext's output that hold no text at all.
int emptyPages(const std::string &text, int pages)
{
    // pdftotext ends each page with a form feed. Pages that the text does not reach count as empty
    // too: "a\f \n\f" with three pages gives 2, one page of blanks and one with nothing left to
    // read.
    int empty = 0;
    std::size_t start = 0;
    for (int page = 0; page < pages; ++page) {
        const std::size_t end = text.find('\f', start);
        // Without a further form feed, end is npos and the huge count is cut down by substr to the
        // rest of the text.
        const std::string body = text.substr(start, end - start);
        if (body.find_first_not_of(" \n") == std::string::npos)
            ++empty;
        // Staying at text.size() keeps the next substr in range, where it yields an empty string.
        start = end == std::string::npos ? text.size() : end + 1;
    }
    return empty;
}

// Where the first page's lines of text stand: for each band of rows with ink, the
// leftmost and rightmost inked column, as fractions of the page's width.
struct InkBand
{
    // The starting values are the wrong way round on purpose, so that the first inked row replaces
    // both through min and max.
    double left = 1;
    double right = 0;
};

std::vector<InkBand> inkBands(const fs::path &pdf, const fs::path &folder)
{
    const fs::path prefix = folder / "page";
    // Draws only the first page, in grey at 72 dots per inch. With -singlefile the name gets no
    // page number, so the result is page.pgm, which stays in the folder afterwards.
    runAndRead({"pdftoppm", "-r", "72", "-gray", "-f", "1", "-l", "1", "-singlefile", pdf.string(),
                prefix.string()});
    std::ifstream image(prefix.string() + ".pgm", std::ios::binary);
    std::string magic;
    int width = 0;
    int height = 0;
    int maximum = 0;
    image >> magic >> width >> height >> maximum;
    // The header ends with a single whitespace byte that >> leaves unread. Left in place, it would
    // become the first pixel and shift each row by one.
    image.get();
    std::vector<InkBand> bands;
    // If no image was made, magic stays empty and the result has no bands, which the callers' size
    // assertions then catch. A maximum of 255 means one byte per pixel, as the row buffer assumes.
    if (magic != "P5" || width <= 0 || maximum != 255)
        return bands;
    std::vector<unsigned char> row(static_cast<std::size_t>(width));
    bool inBand = false;
    for (int y = 0; y < height; ++y) {
        image.read(reinterpret_cast<char *>(row.data()), width);
        int first = -1;
        int last = -1;
        // Values below 200 count as ink, so paper and the palest edges of smoothed letters are
        // passed over.
        for (int x = 0; x < width; ++x)
            if (row[static_cast<std::size_t>(x)] < 200) {
                first = first < 0 ? x : first;
                last = x;
            }
        // A row without ink ends the current band, and the next inked row opens a new one. Two
        // lines of text are thus told apart only if at least one blank row lies between them.
        if (first < 0) {
            inBand = false;
            continue;
        }
        if (!inBand)
            bands.push_back({});
        inBand = true;
        bands.back().left = std::min(bands.back().left, double(first) / width);
        // One past the last inked column, so right is the outer edge of the ink. On a page 600
        // columns wide, ink in columns 60 to 299 gives 0.1 to 0.5.
        bands.back().right = std::max(bands.back().right, double(last + 1) / width);
    }
    return bands;
}

class RealPrintTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        form =
            std::make_unique<TFormMain>(Services{dialogs, opener, printer}, program.executable());
        form->show();
        QCoreApplication::processEvents();
        // Stopped so that it cannot fire while a job is processing events.
        form->TimerCloseSplash->stop();
        form->EnableMainControls(true);
        // Fixed faces and sizes keep the page counts and positions below independent of the fonts
        // the form starts with.
        form->MemoIn->setFont(QFont(QStringLiteral("Liberation Serif"), 12));
        form->MemoOut->setFont(QFont(QStringLiteral("Liberation Mono"), 10));
    }
    void TearDown() override
    {
        // The message is evaluated only when the check fails, so front() is not called on an empty
        // list.
        EXPECT_TRUE(dialogs.unexpected.empty())
            << "a question nobody answered: " << dialogs.unexpected.front().toStdString();
        // googletest runs TearDown even when SetUp has skipped the test. The form is then still
        // null and this does nothing.
        form.reset();
    }
    // A resolution of 0 leaves the printer at its own. The path is captured by value because the
    // answer runs later, when the job asks for its printer.
    void chooseFile(const fs::path &pdf, int resolution = 0)
    {
        dialogs.answerPrinter([pdf, resolution](QPrinter &p) {
            p.setOutputFileName(qPath(pdf));
            if (resolution > 0)
                p.setResolution(resolution);
            return true;
        });
    }
    void chooseQueue()
    {
        dialogs.answerPrinter([](QPrinter &p) {
            // The empty name takes the printer off file output, which matters when an earlier job
            // of the same test went to a PDF.
            p.setOutputFileName(QString());
            p.setPrinterName(QString::fromLatin1(CupsServer::queue));
            // Accepts the dialog only if the printer really ended up on native output, so a queue
            // Qt could not select does not quietly turn into a PDF job.
            return p.outputFormat() == QPrinter::NativeFormat;
        });
    }
    // The trigger asks for the printer and reports errors straight away, so the answers must be
    // lined up before this call.
    void print(bool source, const QString &text)
    {
        (source ? form->MemoIn : form->MemoOut)->setPlainText(text);
        (source ? form->PrintSourceFile1 : form->PrintProcessedFile1)->trigger();
    }
    // Asks to close the window (answered Yes) in the job's dispatch after a few lines.
    void abortDuringJob()
    {
        dialogs.answer(Yes);
        auto *timer = new QTimer(form.get());
        // With an interval of 0 the timer ticks whenever the job lets events through. The fifth
        // tick falls after a few lines, with the job under way.
        timer->setInterval(0);
        QObject::connect(timer, &QTimer::timeout, form.get(), [this, timer] {
            if (++ticks == 5) {
                timer->stop();
                // Noted before the close request, so that a test can tell an abort during the
                // drawing of lines from one that came too early or too late.
                memoDuringJob = layoutControl() != nullptr;
                form->close();
            }
        });
        timer->start();
    }
    // Its presence marks the phase of a job: it exists while the lines are drawn and is gone
    // during the handover to the print system and after the job.
    TPrinterMemo *layoutControl() const
    {
        return form->findChild<TPrinterMemo *>(QStringLiteral("MyPrinterMemo1"));
    }
    void expectNothingLeftInProgress()
    {
        EXPECT_FALSE(printer.printing());
        EXPECT_EQ(layoutControl(), nullptr);
        // Closing the window during a job ends the job, not the window.
        EXPECT_TRUE(form->isVisible());
    }

    TempFolder folder;
    ProgramFolder program;
    ScriptedDialogs dialogs;
    RecordingOpener opener;
    QtPrinter printer;
    // Declared after the objects given to its constructor, so it is destroyed before them even
    // without TearDown.
    std::unique_ptr<TFormMain> form;
    int ticks = 0;
    bool memoDuringJob = false;
};

struct PaneCase
{
    std::string name;
    bool source;
};

const auto bothPanes =
    ::testing::Values(PaneCase{"sourcePane", true}, PaneCase{"processedPane", false});

class PdfFilePrintTest : public RealPrintTest, public ::testing::WithParamInterface<PaneCase>
{
};

TEST_P(PdfFilePrintTest, ShortTextGivesOnePageWithItsLines)
{
    const fs::path pdf = folder / "out.pdf";
    chooseFile(pdf);
    const QString text = QStringLiteral("First line\nSecond line\n\nFourth line");
    print(GetParam().source, text);
    EXPECT_EQ(pdfPages(pdf), 1);
    EXPECT_TRUE(linesInOrder(pdfText(pdf), text));
    // The PDF must be the only entry, so a temporary file left beside it fails the test.
    EXPECT_EQ(entriesOf(folder.path()), std::vector<std::string>{"out.pdf"});
    expectNothingLeftInProgress();
}

TEST_P(PdfFilePrintTest, LongTextFillsPagesWithNoEmptyOne)
{
    const fs::path pdf = folder / "long.pdf";
    chooseFile(pdf);
    const QString text = numberedLines(300);
    print(GetParam().source, text);
    const int pages = pdfPages(pdf);
    // More than three pages, so that several page breaks are exercised.
    EXPECT_GT(pages, 3);
    const std::string read = pdfText(pdf);
    EXPECT_TRUE(linesInOrder(read, text));
    EXPECT_EQ(emptyPages(read, pages), 0);
}

INSTANTIATE_TEST_SUITE_P(Panes, PdfFilePrintTest, bothPanes, rowName);

// The panes' fonts are sized in screen pixels. On paper they keep their point
// size: as many pages at 300 as at 1200 dots per inch, and as many as the same
// face sized in points.
TEST_F(RealPrintTest, PaneFontInPixelsPrintsAtItsPointSize)
{
    QFont pixels(QStringLiteral("Liberation Serif"));
    pixels.setPixelSize(16);
    QFont points(QStringLiteral("Liberation Serif"));
    // The same size in points: on a screen with 96 pixels per inch, 16 pixels are 16 * 72 / 96 =
    // 12 points.
    points.setPointSizeF(16 * 72.0 / screenPixelsPerInch());
    const QString text = numberedLines(300);
    const auto pagesOf = [&](const QFont &font, int resolution) {
        // The resolution is part of the name, so each of the three runs writes and counts its own
        // file.
        const fs::path pdf = folder / ("fonts" + std::to_string(resolution) + ".pdf");
        form->MemoIn->setFont(font);
        chooseFile(pdf, resolution);
        print(true, text);
        return pdfPages(pdf);
    };
    const int inPoints = pagesOf(points, 600);
    EXPECT_GT(inPoints, 3);
    // If the 16 pixels were taken as printer dots, the text would shrink to 3.84 points here and
    // to 0.96 at 1200 dots per inch, and fill fewer pages.
    EXPECT_EQ(pagesOf(pixels, 300), inPoints);
    EXPECT_EQ(pagesOf(pixels, 1200), inPoints);
}

struct AbortFileCase
{
    std::string name;
    bool fileExisted;
};

class PdfFileAbortTest : public RealPrintTest, public ::testing::WithParamInterface<AbortFileCase>
{
};

TEST_P(PdfFileAbortTest, AbortedJobLeavesTheFolderAsItWas)
{
    const fs::path pdf = folder / "report.pdf";
    if (GetParam().fileExisted)
        writeFile(pdf, "the previous report");
    // Listed after the old report is written, so the comparison covers both cases.
    const auto before = entriesOf(folder.path());
    chooseFile(pdf);
    abortDuringJob();
    print(true, numberedLines(200));
    EXPECT_TRUE(memoDuringJob);
    EXPECT_TRUE(form->PrintAborted);
    EXPECT_EQ(entriesOf(folder.path()), before);
    // The folder listing holds names only, so an overwritten report shows up in the contents
    // alone.
    if (GetParam().fileExisted) {
        EXPECT_EQ(contentsOf(pdf), "the previous report");
    }
    expectNothingLeftInProgress();
}

INSTANTIATE_TEST_SUITE_P(Targets, PdfFileAbortTest,
                         ::testing::Values(AbortFileCase{"newFileIsNeverCreated", false},
                                           AbortFileCase{"existingFileIsUntouched", true}),
                         rowName);

TEST_F(RealPrintTest, UnwritablePdfTargetIsReportedAndTheNextJobRuns)
{
    // The folder in between is not created, so the file cannot be opened.
    const fs::path bad = folder / "missing-folder" / "out.pdf";
    chooseFile(bad);
    dialogs.answer(Ok);
    print(true, numberedLines(5));
    // An ASSERT, because the checks below index the first question and must not run on an empty
    // list.
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].kind, MessageKind::Error);
    EXPECT_TRUE(
        dialogs.asked[0].text.startsWith(QStringLiteral("Cannot create file ") + qPath(bad)))
        << dialogs.asked[0].text.toStdString();
    expectNothingLeftInProgress();

    // The same form and printer are used again, so whatever the failed job left behind would show
    // here.
    const fs::path good = folder / "good.pdf";
    chooseFile(good);
    print(true, numberedLines(5));
    EXPECT_EQ(pdfPages(good), 1);
}

TEST_F(RealPrintTest, FullDiskKeepsThePreviousFile)
{
    SmallTmpfs disk(folder / "disk", "64k");
    if (!disk.mounted())
        GTEST_SKIP() << "cannot mount a small tmpfs here (needs root)";
    const fs::path pdf = folder / "disk" / "out.pdf";
    writeFile(pdf, "previous");
    // Filled after the old file is written, since there would be no room for it afterwards.
    fillUp(folder / "disk");
    chooseFile(pdf);
    dialogs.answer(Ok);
    print(true, numberedLines(300));
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].kind, MessageKind::Error);
    EXPECT_EQ(contentsOf(pdf), "previous");
    expectNothingLeftInProgress();
}

TEST_F(RealPrintTest, FontTooLargeForThePageIsRefusedBeforeAnythingIsWritten)
{
    const fs::path pdf = folder / "huge.pdf";
    // 1638 points are 22.75 inches, about twice the height of an A4 page.
    form->MemoIn->setFont(QFont(QStringLiteral("Liberation Serif"), 1638));
    chooseFile(pdf);
    dialogs.answer(Ok);
    print(true, QStringLiteral("Big"));
    ASSERT_EQ(dialogs.asked.size(), 1u) << "page written: " << fs::exists(pdf);
    EXPECT_EQ(dialogs.asked[0].kind, MessageKind::Error);
    EXPECT_TRUE(dialogs.asked[0].text.contains(QStringLiteral("too large")))
        << dialogs.asked[0].text.toStdString();
    EXPECT_FALSE(fs::exists(pdf)) << "not a blank page";
    expectNothingLeftInProgress();
}

// On paper each paragraph stands against the margin of its direction, as in the
// pane: the Hebrew one's letters end at the right margin, the English one's start
// at the left.
TEST_F(RealPrintTest, RightToLeftParagraphPrintsAgainstTheRightMargin)
{
    const fs::path pdf = folder / "directions.pdf";
    chooseFile(pdf);
    print(true, QStringLiteral("\u05E9\u05DE\u05E9 \u05D1\u05D5\u05E7\u05E8\nHello world"));
    const std::vector<InkBand> bands = inkBands(pdf, folder.path());
    std::string found;
    for (const InkBand &b : bands)
        found += " [" + std::to_string(b.left) + ", " + std::to_string(b.right) + "]";
    ASSERT_EQ(bands.size(), 2u) << "two printed lines:" << found;
    // Half an inch plus the printer's own margin inside an A4 or Letter page's edge.
    const auto nearRight = [](const InkBand &b) { return b.right > 0.8 && b.left > 0.5; };
    // Both edges are tested, so a line stretched from margin to margin passes neither check.
    const auto nearLeft = [](const InkBand &b) { return b.left < 0.2 && b.right < 0.5; };
    EXPECT_TRUE(nearRight(bands[0])) << bands[0].left << " to " << bands[0].right;
    EXPECT_TRUE(nearLeft(bands[1])) << bands[1].left << " to " << bands[1].right;
}

// A tab stands where it stands on screen, eight average characters on: the tabbed
// line starts a little right of the plain one, not off the page (Qt multiplies a tab
// stop's distance by the printer's resolution over the screen's).
TEST_F(RealPrintTest, TabbedLineStartsOneTabStopIn)
{
    const fs::path pdf = folder / "tabs.pdf";
    chooseFile(pdf);
    print(true, QStringLiteral("Not indented at all\n\tIndented by one tab"));
    const std::vector<InkBand> bands = inkBands(pdf, folder.path());
    ASSERT_EQ(bands.size(), 2u) << "two printed lines";
    // Taken between the two lines, so the page margin cancels out. On an A4 page, 210 mm wide, the
    // limits below are 6.3 and 42 mm.
    const double indent = bands[1].left - bands[0].left;
    EXPECT_GT(indent, 0.03) << bands[0].left << " and " << bands[1].left;
    EXPECT_LT(indent, 0.2) << bands[0].left << " and " << bands[1].left;
    EXPECT_LT(bands[1].right, 0.9);
}

// Jobs through a real print server. Every test starts its own private server.
class QueuePrintTest : public RealPrintTest
{
protected:
    void SetUp() override
    {
        // Skips before the base SetUp, so no form is built when there is no server to print to.
        if (!server.failure().empty())
            GTEST_SKIP() << "cupsd cannot start here: " << server.failure();
        RealPrintTest::SetUp();
    }
    // Constructed before SetUp runs and still there when TearDown destroys the form.
    CupsServer server;
};

class QueuePaneTest : public QueuePrintTest, public ::testing::WithParamInterface<PaneCase>
{
};

TEST_P(QueuePaneTest, PaneIsPrintedOnTheQueue)
{
    chooseQueue();
    const QString text = QStringLiteral("Printed on a queue\nsecond line");
    print(GetParam().source, text);
    expectNothingLeftInProgress();
    // print returns once the job is handed over, while the server still works on it. The output is
    // complete only when the queue is idle.
    ASSERT_TRUE(server.waitIdle());
    EXPECT_EQ(server.jobCount(), 1);
    EXPECT_EQ(pdfPages(server.output()), 1);
    EXPECT_TRUE(linesInOrder(pdfText(server.output()), text));
}

INSTANTIATE_TEST_SUITE_P(Panes, QueuePaneTest, bothPanes, rowName);

TEST_F(QueuePrintTest, QueueGetsAsManyPagesAsAPdfFile)
{
    const QString text = numberedLines(150);
    const fs::path pdf = folder / "same.pdf";
    chooseFile(pdf);
    print(true, text);
    chooseQueue();
    print(true, text);
    ASSERT_TRUE(server.waitIdle());
    // Rules out that the comparison below holds merely because both outputs have a single page.
    EXPECT_GT(pdfPages(pdf), 1);
    EXPECT_EQ(pdfPages(server.output()), pdfPages(pdf));
    EXPECT_TRUE(linesInOrder(pdfText(server.output()), text));
}

TEST_F(QueuePrintTest, AbortedJobNeverReachesTheQueue)
{
    chooseQueue();
    abortDuringJob();
    print(true, numberedLines(200));
    EXPECT_TRUE(memoDuringJob);
    EXPECT_TRUE(form->PrintAborted);
    expectNothingLeftInProgress();
    // Waiting first gives a job that did slip through the time to be counted.
    ASSERT_TRUE(server.waitIdle());
    EXPECT_EQ(server.jobCount(), 0) << "no job, not even a cancelled one";
    EXPECT_FALSE(fs::exists(server.output()));
}

TEST_F(QueuePrintTest, QueueThatWentAwayMidJobIsReported)
{
    chooseQueue();
    dialogs.answer(Ok);
    // Set before print is called, it fires when the event loop first runs inside the job.
    QTimer::singleShot(0, form.get(), [this] { EXPECT_TRUE(server.removeQueue()); });
    print(true, numberedLines(20));
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].kind, MessageKind::Error);
    EXPECT_TRUE(dialogs.asked[0].text.contains(QString::fromLatin1(CupsServer::queue)))
        << dialogs.asked[0].text.toStdString();
    expectNothingLeftInProgress();
}

TEST_F(QueuePrintTest, HungServerLeavesTheWindowAliveAndTheJobCanBeAborted)
{
    chooseQueue();
    // The server stops answering while the lines are drawn (Qt itself asks it about
    // the queue before); once the document is being handed over, ask to close.
    bool stopped = false;
    bool askedWhileHandingOver = false;
    dialogs.answerWith([&](const MessageRequest &r) {
        // Evaluated at the moment of the question: still printing, but with the layout control
        // gone, is the handover.
        askedWhileHandingOver = printer.printing() && layoutControl() == nullptr;
        EXPECT_TRUE(r.text.startsWith(QStringLiteral("Printing in operation.")))
            << r.text.toStdString();
        return Yes;
    });
    auto *timer = new QTimer(form.get());
    timer->setInterval(0);
    QObject::connect(timer, &QTimer::timeout, form.get(), [&] {
        // Two steps on separate ticks: the first tick that sees the layout control stops the
        // server, and a later one, with the control gone and the job still running, asks to close.
        // If the signal fails, stopped stays false and the next tick tries again.
        if (!stopped && layoutControl() != nullptr) {
            stopped = ::kill(server.pid(), SIGSTOP) == 0;
        } else if (stopped && printer.printing() && layoutControl() == nullptr) {
            timer->stop();
            form->close();
        }
    });
    timer->start();
    print(true, numberedLines(200));
    ::kill(server.pid(), SIGCONT);
    EXPECT_TRUE(stopped);
    EXPECT_TRUE(askedWhileHandingOver);
    EXPECT_TRUE(form->PrintAborted);
    // The request must be cleared once it is carried out, or it would still stand when the next
    // job starts.
    EXPECT_FALSE(form->AbortPrintRequested);
    expectNothingLeftInProgress();
    EXPECT_EQ(dialogs.asked.size(), 1u) << "an aborted job reports nothing";
}

TEST_F(QueuePrintTest, ServerThatIsGoneIsReportedAsSuch)
{
    // Gone once the print dialog has chosen its queue.
    dialogs.answerPrinter([this](QPrinter &p) {
        p.setOutputFileName(QString());
        p.setPrinterName(QString::fromLatin1(CupsServer::queue));
        // Killed only after the queue is set, because Qt needs the server to look the queue up by
        // name.
        EXPECT_EQ(::kill(server.pid(), SIGKILL), 0);
        return p.outputFormat() == QPrinter::NativeFormat;
    });
    dialogs.answer(Ok);
    print(true, QStringLiteral("Nowhere to go"));
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].kind, MessageKind::Error);
    EXPECT_EQ(dialogs.asked[0].text.toStdString(),
              "Printer QUIFFLE did not take the job: Scheduler is not running.");
    expectNothingLeftInProgress();
}

// A server that takes connections and never answers (stopped with SIGSTOP) is
// told apart from none at all: Qt's dialogs would wait minutes for it on the
// window's thread.
class StoppedServer
{
public:
    explicit StoppedServer(pid_t pid) : pid_(pid) { stopped_ = ::kill(pid_, SIGSTOP) == 0; }
    ~StoppedServer() { resume(); }
    // A copy would resume the server when destroyed, while the original still counts on it being
    // stopped.
    StoppedServer(const StoppedServer &) = delete;
    StoppedServer &operator=(const StoppedServer &) = delete;
    bool stopped() const { return stopped_; }
    // A stopped server never ends on SIGTERM, which the fixture sends it last.
    void resume()
    {
        if (stopped_)
            ::kill(pid_, SIGCONT);
        // Cleared so that a later call, such as the destructor's after an explicit resume, sends
        // no second signal.
        stopped_ = false;
    }

private:
    pid_t pid_;
    bool stopped_ = false;
};

// Far above the patience the windows have with a silent server, far below the
// minutes Qt would wait.
constexpr qint64 silentServerBoundMs = 5000;

struct SilentServerCase
{
    std::string name;
    // A pointer to member, because the test values are made before a form exists. The test applies
    // it to its own form.
    QAction *TFormMain::*item;
};

class SilentServerTest : public QueuePrintTest,
                         public ::testing::WithParamInterface<SilentServerCase>
{
};

TEST_P(SilentServerTest, IsReportedPromptlyAndNoDialogOpens)
{
    form->MemoIn->setPlainText(QStringLiteral("Never printed"));
    dialogs.answer(Ok);
    // Destroyed at the end of the test body, so the server runs again before TearDown and before
    // the fixture ends it.
    const StoppedServer stopped(server.pid());
    ASSERT_TRUE(stopped.stopped());
    QElapsedTimer clock;
    clock.start();
    (form.get()->*GetParam().item)->trigger();
    // The trigger returns only after the error has been reported, so this measures the whole wait
    // of the window's thread.
    EXPECT_LT(clock.elapsed(), silentServerBoundMs);
    EXPECT_TRUE(dialogs.printerDialogs.empty()) << "the dialog would ask the server first";
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].kind, MessageKind::Error);
    EXPECT_EQ(dialogs.asked[0].text.toStdString(), "The print server does not answer.");
    expectNothingLeftInProgress();
}

INSTANTIATE_TEST_SUITE_P(
    Items, SilentServerTest,
    ::testing::Values(SilentServerCase{"printSource", &TFormMain::PrintSourceFile1},
                      SilentServerCase{"printProcessed", &TFormMain::PrintProcessedFile1},
                      SilentServerCase{"setUpPrinter", &TFormMain::SetUpPrinter1}),
    rowName);

TEST_F(QueuePrintTest, ServerSilentOnceTheDialogIsOpenIsReportedWhenPrintIsPressed)
{
    // The real print dialog, pressed Print on after the server stopped.
    dialogs.answerPrinter([this](QPrinter &p) { return QtDialogs().printDialog(form.get(), p); });
    dialogs.answer(Ok);
    // Created inside the timer's callback but owned out here, so the server stays stopped until
    // the test resumes it.
    std::unique_ptr<StoppedServer> stopped;
    QElapsedTimer pressed;
    auto *timer = new QTimer(form.get());
    // The dialog blocks print in its own event loop, so a timer has to find it from within. Ticks
    // before it opens return and try again.
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, form.get(), [&] {
        auto *dialog = qobject_cast<QPrintDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        timer->stop();
        // Stopped after the dialog is up and before the click, so only the press on Print meets
        // the silent server. The clock starts here too, which leaves out the time the dialog took
        // to open.
        stopped = std::make_unique<StoppedServer>(server.pid());
        pressed.start();
        dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    });
    timer->start();
    print(true, QStringLiteral("Never printed"));
    // The pointer is tested first, as it is still null if no dialog was found.
    ASSERT_TRUE(stopped && stopped->stopped()) << "the print dialog never opened";
    EXPECT_LT(pressed.elapsed(), silentServerBoundMs);
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].text.toStdString(), "The print server does not answer.");
    expectNothingLeftInProgress();
    // A stopped server could not answer the questions about its jobs that follow.
    stopped->resume();
    ASSERT_TRUE(server.waitIdle());
    EXPECT_EQ(server.jobCount(), 0);
}

} // namespace
