// What the window shows while an operation holds it without running the event loop:
// the busy pointer throughout, and for a big text a status text, painted before the
// work starts since nothing could paint it later.
#include <algorithm>
#include <functional>
#include <vector>

#include <QAction>
#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextDocument>

#include "tests/support/rows.h"
#include "tests/ui/documentfixture.h"
#include "ui/busystatus.h"
#include "ui/panels.h"

using namespace quiffle;
using namespace quiffle::testing;

class BusyFeedbackTest;

namespace {

bool pointerBusy()
{
    const QCursor *cursor = QGuiApplication::overrideCursor();
    return cursor && cursor->shape() == Qt::WaitCursor;
}

// Each paint of the status line, with its text and whether the pointer was busy.
class StatusPaints : public QObject
{
public:
    explicit StatusPaints(StatusLine *line) : line_(line) { line->installEventFilter(this); }
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted.push_back({line_->text(), pointerBusy()});
        return false;
    }
    struct Paint
    {
        QString text;
        bool busy;
    };
    std::vector<Paint> painted;

private:
    StatusLine *line_;
};

// Whether the pointer was busy whenever text went into a pane.
struct PaneChanges
{
    int changes = 0;
    int busy = 0;
};

// A text a noticeable time goes by with: an open, a run's end or a save of it.
std::string bigText()
{
    std::string text;
    while (text.size() < BusyStatus::noticeableBytes + 4096)
        text += "Reading scrambled words is easier than it looks.\r\n";
    return text;
}

struct BusyRow
{
    const char *name;
    std::function<void(BusyFeedbackTest &)> operation;
    // The pane whose filling the pointer must cover; none: the operation fills none.
    std::function<QPlainTextEdit *(TFormMain &)> pane;
    QString busyText; // empty: the operation is too small for one
    QString textAfter;
};

} // namespace

class BusyFeedbackTest : public DocumentTest, public ::testing::WithParamInterface<BusyRow>
{
public:
    void openBig() { openThroughDialog(put(QStringLiteral("big.txt"), bigText())); }
    void openSmall() { openThroughDialog(put(QStringLiteral("small.txt"), "Once upon a time")); }
    void runBig()
    {
        typeSource(QString::fromStdString(bigText()));
        form->ButtonQuiffleClick();
    }
    void saveBig()
    {
        runBig();
        dialogs.chooseFile(program.file(QStringLiteral("out.txt")));
        form->SaveProcessedFileAs1Click();
    }
    void saveKeyOfBigRun()
    {
        runBig();
        dialogs.chooseFile(program.file(QStringLiteral("key.csv")));
        form->File1->aboutToShow();
        form->SaveAnswerKey1->trigger();
    }
};

TEST_P(BusyFeedbackTest, ShowsTheBusyPointerAndSaysWhatTheWindowDoes)
{
    const BusyRow &row = GetParam();
    StatusPaints watch(form->StatusText);
    PaneChanges changes;
    if (row.pane) {
        QTextDocument *document = row.pane(*form)->document();
        QObject::connect(document, &QTextDocument::contentsChange, form.get(),
                         [&changes, document] {
                             if (document->isEmpty())
                                 return; // the run empties the pane first, at once
                             ++changes.changes;
                             changes.busy += pointerBusy() ? 1 : 0;
                         });
    }
    row.operation(*this);

    if (row.pane) {
        ASSERT_GT(changes.changes, 0);
        EXPECT_EQ(changes.busy, changes.changes) << "the pane filled without the busy pointer";
    }
    const auto shown = std::find_if(watch.painted.begin(), watch.painted.end(),
                                    [&row](const auto &p) { return p.text == row.busyText; });
    if (row.busyText.isEmpty()) {
        for (const auto &p : watch.painted)
            EXPECT_TRUE(p.text.isEmpty() || !p.text.endsWith(QStringLiteral("...")))
                << "a small operation flashed " << p.text.toStdString();
    } else {
        ASSERT_NE(shown, watch.painted.end()) << "the status text never reached the screen";
        EXPECT_TRUE(shown->busy) << "painted without the busy pointer";
    }
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "the busy pointer stayed";
    EXPECT_EQ(form->StatusText->text(), row.textAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, BusyFeedbackTest,
    ::testing::Values(
        BusyRow{"OpeningABigFile", [](BusyFeedbackTest &t) { t.openBig(); },
                [](TFormMain &f) { return f.MemoIn; }, QStringLiteral("Opening big.txt..."),
                QStringLiteral("0% processed.")},
        BusyRow{"OpeningASmallFileShowsOnlyThePointer", [](BusyFeedbackTest &t) { t.openSmall(); },
                [](TFormMain &f) { return f.MemoIn; }, QString(), QStringLiteral("0% processed.")},
        BusyRow{"TheEndOfABigRun", [](BusyFeedbackTest &t) { t.runBig(); },
                [](TFormMain &f) { return f.MemoOut; },
                QStringLiteral("Showing the processed text..."), QStringLiteral("100% processed.")},
        BusyRow{"SavingABigText", [](BusyFeedbackTest &t) { t.saveBig(); }, nullptr,
                QStringLiteral("Saving out.txt..."), QStringLiteral("100% processed.")},
        BusyRow{"SavingTheAnswerKeyOfABigRun", [](BusyFeedbackTest &t) { t.saveKeyOfBigRun(); },
                nullptr, QStringLiteral("Saving the answer key..."),
                QStringLiteral("100% processed.")}),
    rowName);
