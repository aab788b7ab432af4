// File > Worksheet...: the dialog's live preview, its bounds, its exports and its
// print job (stopped at the next page when asked), each reachable by keyboard and
// named for a screen reader.
#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "tests/support/cupsserver.h"
#include "tests/support/testfiles.h"
#include "tests/ui/mainfixture.h"
#include "ui/worksheetdialog.h"

using namespace quiffle;
using namespace quiffle::testing;
namespace fs = std::filesystem;

namespace {

const QString story = QStringLiteral(
    "Every evening the keeper climbed the winding staircase and lit the great lamp.\n"
    "Its bright beam swept across the water and warned the passing ships.");

// Drives the real dialog from the main window's menu action. `opened` counts the dialogs that ran
// to their end, so a test can tell a dialog that never came up from one whose script ran.
class WorksheetWindow : public MainWindowTest
{
protected:
    // Opens the dialog on the source text and runs `script` while it is up, inside
    // its modal loop as a user meets it; then closes it.
    void withDialog(const std::function<void(WorksheetDialog &)> &script)
    {
        form->runWorksheetDialog = [&](WorksheetDialog &dialog) {
            // Has to be queued before exec(), which blocks until the dialog is done; the script
            // then runs in the dialog's own event loop.
            QTimer::singleShot(0, &dialog, [&] {
                script(dialog);
                // Ends exec(), which would otherwise wait for a user. A failed ASSERT in the
                // script returns only from the script, so this line is still reached.
                dialog.done(QDialog::Rejected);
            });
            dialog.exec();
            ++opened;
        };
        form->Worksheet1->trigger();
    }
    QString path(const char *name) const
    {
        return QString::fromStdString((folder / name).string());
    }

    TempFolder folder;
    int opened = 0;
};

TEST_F(WorksheetWindow, WithoutASourceTextSaysSoAndOpensNothing)
{
    // Answers are lined up before the action that asks for them, because the question comes up
    // while the action is still running.
    dialogs.answer(Ok);
    // Blanks and a line break are not empty, yet must count as no source text.
    typeSource(QStringLiteral("  \n "));
    withDialog([](WorksheetDialog &) {});
    EXPECT_EQ(opened, 0);
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_TRUE(dialogs.asked.front().text.contains(QStringLiteral("no source text")));
}

TEST_F(WorksheetWindow, ExportsThePdfItPreviewsWithTheVersionsAsked)
{
    typeSource(story);
    dialogs.chooseFile(path("sheet.pdf"));
    withDialog([&](WorksheetDialog &dialog) {
        EXPECT_FALSE(dialog.title->text().isEmpty()) << "a default title";
        EXPECT_FALSE(dialog.instruction->text().isEmpty()) << "a default instruction";
        dialog.title->setText(QStringLiteral("Lighthouse words"));
        dialog.versions->setValue(3);
        dialog.layout->setCurrentIndex(1);
        // Lets the event loop turn so that the preview can catch up with the changed fields before
        // its pages are counted.
        QTest::qWait(400);
        // Three versions give at least 3 + 3 = 6 pages; a long sheet may take more, so this is a
        // lower bound.
        EXPECT_GE(dialog.preview->pageCount(), 6) << "three sheets and three keys";
        dialog.exportPdfButton->click();
    });
    ASSERT_EQ(opened, 1);
    const std::string text = pdfText(folder / "sheet.pdf");
    EXPECT_NE(text.find("Lighthouse words"), std::string::npos);
    EXPECT_NE(text.find("Answer key, version C"), std::string::npos);
    // Key C present and key D absent together show that the file holds the three versions asked
    // for and no more.
    EXPECT_EQ(text.find("Answer key, version D"), std::string::npos);
}

TEST_F(WorksheetWindow, TakesOnlyOneToTwentySixVersions)
{
    typeSource(story);
    withDialog([](WorksheetDialog &dialog) {
        // A spin box pulls a value outside its range to the nearest end, so 27 becomes 26 and 0
        // becomes 1.
        dialog.versions->setValue(27);
        EXPECT_EQ(dialog.versions->value(), 26);
        dialog.versions->setValue(0);
        EXPECT_EQ(dialog.versions->value(), 1);
        // Read without waiting, so sheet() has to follow the field at once and not when the
        // preview is next drawn.
        EXPECT_EQ(dialog.sheet().versions.size(), 1u);
    });
}

TEST_F(WorksheetWindow, AnExportThatCannotBeWrittenIsReportedAndTheOldFileStays)
{
    typeSource(story);
    writeFile(folder / "sheet.odt", "last week's sheet");
    // The chosen path lies in a folder that does not exist, while a file of the same name stands
    // one level up and must stay as it was.
    dialogs.chooseFile(path("missing/sheet.odt"));
    dialogs.answer(Ok);
    withDialog([](WorksheetDialog &dialog) { dialog.exportOdtButton->click(); });
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_TRUE(dialogs.asked.front().text.contains(QStringLiteral("Unable to write to")))
        << dialogs.asked.front().text.toStdString();
    EXPECT_EQ(contentsOf(folder / "sheet.odt"), "last week's sheet");
}

TEST_F(WorksheetWindow, PrintsEveryPageThroughThePrinter)
{
    typeSource(story);
    dialogs.answerPrinter([](QPrinter &) { return true; });
    withDialog([](WorksheetDialog &dialog) {
        dialog.versions->setValue(2);
        dialog.printButton->click();
        // The click returns after the whole job, so no job may be left running here.
        EXPECT_FALSE(dialog.printing());
    });
    EXPECT_EQ(printer.begun, 1);
    EXPECT_EQ(printer.ended, 1);
    EXPECT_EQ(printer.aborted, 0);
    EXPECT_GE(printer.pages, 4) << "two sheets and two keys";
}

// Stop Printing is the Print button while a job runs: the job stops at the next page
// and nothing reaches the printer.
TEST_F(WorksheetWindow, StopPrintingAbortsTheJobAtTheNextPage)
{
    typeSource(story);
    dialogs.answerPrinter([](QPrinter &) { return true; });
    withDialog([&](WorksheetDialog &dialog) {
        // Five versions make at least five sheets and five keys, which is why fewer than 10 pages
        // at the end proves that the job stopped early.
        dialog.versions->setValue(5);
        // Queued before the click below, it runs inside that click when the job first lets the
        // event loop turn. The inner click on the same button then asks the job to stop.
        QTimer::singleShot(0, &dialog, [&] {
            EXPECT_TRUE(dialog.printing());
            EXPECT_FALSE(dialog.versions->isEnabled()) << "the sheet stays as it is printed";
            dialog.printButton->click();
        });
        dialog.printButton->click();
        EXPECT_FALSE(dialog.printing());
        // The fields locked for the job must come back after a stop too.
        EXPECT_TRUE(dialog.versions->isEnabled());
    });
    EXPECT_EQ(printer.begun, 1);
    // A job begun is closed by either an end or an abort: here 0 and 1, where the full print above
    // gives 1 and 0.
    EXPECT_EQ(printer.ended, 0);
    EXPECT_EQ(printer.aborted, 1);
    EXPECT_LT(printer.pages, 10);
}

TEST_F(WorksheetWindow, EveryControlIsNamedForAScreenReaderAndReachedByTab)
{
    typeSource(story);
    withDialog([](WorksheetDialog &dialog) {
        dialog.activateWindow();
        QApplication::setActiveWindow(&dialog);
        // Tab moves the focus only in the active window, so the keys must wait for it.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        // The list is in Tab order, and the loop below checks each step against it. A new control
        // in the dialog belongs here at its place in that order.
        const std::vector<QWidget *> controls{
            dialog.title,           dialog.instruction, dialog.nameLine,
            dialog.numberedLines,   dialog.wordBank,    dialog.versions,
            dialog.layout,          dialog.printButton, dialog.exportPdfButton,
            dialog.exportOdtButton, dialog.closeButton, dialog.preview};
        for (QWidget *control : controls) {
            QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(control);
            ASSERT_NE(reader, nullptr);
            EXPECT_FALSE(reader->text(QAccessible::Name).isEmpty())
                << control->metaObject()->className();
        }
        // The walk starts on the first control, so the loop begins with the second.
        dialog.title->setFocus();
        for (std::size_t i = 1; i < controls.size(); ++i) {
            QWidget *before = QApplication::focusWidget();
            // The key goes to the widget that really has the focus, which may be a child of the
            // listed control.
            QTest::keyClick(before, Qt::Key_Tab);
            QWidget *now = QApplication::focusWidget();
            // The spin box and the preview take the focus in a child of their own.
            EXPECT_TRUE(now == controls[i] || controls[i]->isAncestorOf(now))
                << "after " << before->metaObject()->className() << " came "
                << (now ? now->metaObject()->className() : "nothing");
        }
    });
}

} // namespace
