// A worksheet printed from its dialog through the program's print path to a real
// print server's queue; a job stopped from the dialog never reaches the queue.
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>

#include <gtest/gtest.h>

#include "platform/dialogs.h"
#include "platform/printer.h"
#include "tests/support/cupsserver.h"
#include "tests/support/recordingopener.h"
#include "tests/support/scripteddialogs.h"
#include "tests/ui/mainfixture.h"
#include "ui/Main.h"
#include "ui/worksheetdialog.h"

using namespace quiffle;
using namespace quiffle::testing;

namespace {

// Each test prints from the main window's worksheet dialog to a print server started for it.
// `form` is declared last, so it is destroyed before the dialogs, opener and printer it was built
// with.
class WorksheetQueue : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A skip leaves SetUp at once and the test body does not run, but TearDown still does,
        // with `form` null.
        if (!server.failure().empty())
            GTEST_SKIP() << "cupsd cannot start here: " << server.failure();
        form =
            std::make_unique<TFormMain>(Services{dialogs, opener, printer}, program.executable());
        form->show();
        form->TimerCloseSplash->stop();
        form->EnableMainControls(true);
        form->MemoIn->setPlainText(
            QStringLiteral("Every evening the keeper climbed the winding staircase and lit the "
                           "great lamp. Its bright beam swept across the water."));
        // An empty output file name turns off printing to a file, and the printer name then picks
        // the test queue. The answer is the format check, so a printer left in PDF format is not
        // accepted as a real print.
        dialogs.answerPrinter([](QPrinter &p) {
            p.setOutputFileName(QString());
            p.setPrinterName(QString::fromLatin1(CupsServer::queue));
            return p.outputFormat() == QPrinter::NativeFormat;
        });
    }
    void TearDown() override
    {
        EXPECT_TRUE(dialogs.unexpected.empty());
        form.reset();
    }
    // Prints from the dialog, `during` running at the job's first hand-over.
    void printSheet(int versions, const std::function<void(WorksheetDialog &)> &during = {})
    {
        form->runWorksheetDialog = [&](WorksheetDialog &dialog) {
            dialog.versions->setValue(versions);
            // Queued before the click, this can fire only when the job inside click() lets the
            // event loop turn, so `during` meets a running job.
            if (during)
                QTimer::singleShot(0, &dialog, [&] { during(dialog); });
            // click() returns once the job has ended or stopped, which the next check relies on.
            dialog.printButton->click();
            EXPECT_FALSE(printer.printing());
        };
        form->Worksheet1->trigger();
    }

    CupsServer server;
    ProgramFolder program;
    ScriptedDialogs dialogs;
    RecordingOpener opener;
    QtPrinter printer;
    std::unique_ptr<TFormMain> form;
};

TEST_F(WorksheetQueue, GetsEverySheetAndKeyOfTheVersions)
{
    printSheet(2);
    ASSERT_TRUE(server.waitIdle());
    EXPECT_EQ(server.jobCount(), 1);
    EXPECT_EQ(pdfPages(server.output()), 6) << "two sheets, two keys, two marked texts";
    const std::string text = pdfText(server.output());
    EXPECT_NE(text.find("Answer key, version B"), std::string::npos);
    EXPECT_NE(text.find("worksheet seed"), std::string::npos);
}

TEST_F(WorksheetQueue, StoppedFromTheDialogNeverReachesIt)
{
    // The second click lands on the same button while the job runs, and there it means stop.
    printSheet(4, [](WorksheetDialog &dialog) { dialog.printButton->click(); });
    ASSERT_TRUE(server.waitIdle());
    EXPECT_EQ(server.jobCount(), 0) << "no job, not even a cancelled one";
    EXPECT_FALSE(std::filesystem::exists(server.output()));
}

} // namespace
