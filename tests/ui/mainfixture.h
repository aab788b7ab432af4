// A main window under test, with scripted dialogs, shown on the offscreen screen.
#pragma once

#include <memory>

#include <QApplication>
#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include "platform/panetext.h"
#include "tests/support/recordingopener.h"
#include "tests/support/scripteddialogs.h"
#include "ui/About.h"
#include "ui/Main.h"

namespace quiffle::testing {

// A folder standing in for the executable's own, so that the settings file the
// window keeps beside its executable lands in a temporary place.
struct ProgramFolder
{
    QTemporaryDir dir;
    QString executable() const { return dir.filePath(QStringLiteral("quiffle")); }
    QString settingsFile() const { return dir.filePath(QStringLiteral("quiffle.ini")); }
    QString file(const QString &name) const { return dir.filePath(name); }
};

class MainWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        form =
            std::make_unique<TFormMain>(Services{dialogs, opener, printer}, program.executable());
        form->setDecimalSeparator(QStringLiteral("."));
        form->show();
        QCoreApplication::processEvents();
        form->TimerCloseSplash->stop();
        form->EnableMainControls(true);
    }

    void TearDown() override
    {
        EXPECT_TRUE(dialogs.unexpected.empty())
            << "a question nobody answered: " << dialogs.unexpected.front().toStdString();
        form->hide();
        form.reset();
    }

    // Text put into the source pane as if typed: the pane counts it as the user's edit.
    void typeSource(const QString &text)
    {
        form->MemoIn->setPlainText(text);
        form->MemoIn->document()->setModified(true);
    }

    // A source text whose run lasts many slices of the hand-over even in an
    // optimised build (eight million steps; two million made only two or three on a quiet
    // machine), so that the event loop runs during it.
    // A test that has seen what it needs ends the run early with endRun().
    void typeLongSource()
    {
        // Words that change, or the run would end by saying that none did.
        const QString line = QString(QStringLiteral("abcd a ")).repeated(20) + QLatin1Char('\n');
        typeSource(line.repeated(4'000'000 / 40));
    }
    // Stops the run in progress at its next step, as a close answered Yes does.
    void endRun() { form->StopRequested = true; }

    // Calls `step` once for every pass of the event loop while a run goes on.
    void duringRun(std::function<void()> step)
    {
        auto *timer = new QTimer(form.get());
        timer->setInterval(0);
        QObject::connect(timer, &QTimer::timeout, form.get(), std::move(step));
        timer->start();
        watchers.push_back(timer);
    }

    void stopWatching()
    {
        for (QTimer *t : watchers)
            delete t;
        watchers.clear();
    }

    ProgramFolder program;
    ScriptedDialogs dialogs;
    RecordingOpener opener;
    RecordingPrinter printer;
    std::unique_ptr<TFormMain> form;
    std::vector<QTimer *> watchers;
};

} // namespace quiffle::testing
