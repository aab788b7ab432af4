// A stand-in for every modal choice: each question is answered by the next step
// of a script, which may also act "while the box is up".
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include <QString>

#include "platform/dialogs.h"

// Answers modal dialogs from queues that a test fills beforehand, so nothing waits for a person.
// An override records its request, takes the oldest step of the matching queue and returns that
// step's result. Open and save dialogs share one queue, print and page set-up dialogs another. A
// dialog that finds its queue empty gets the escape button, nullopt or false and is noted in
// `unexpected`, which a test has to inspect itself because nothing is thrown.
class QPrinter;

namespace quiffle::testing {

class ScriptedDialogs : public Dialogs
{
public:
    using MessageStep = std::function<Button(const MessageRequest &)>;
    using FileStep = std::function<std::optional<QString>(FileDialogRequest &)>;
    using FontStep = std::function<std::optional<FontDialogAnswer>(const Font &)>;

    void answer(Button b)
    {
        messages.push_back([b](const MessageRequest &) { return b; });
    }
    void answerWith(MessageStep step) { messages.push_back(std::move(step)); }
    void chooseFile(const std::optional<QString> &path)
    {
        files.push_back([path](FileDialogRequest &) { return path; });
    }
    void chooseFileWith(FileStep step) { files.push_back(std::move(step)); }
    // nullopt cancels the font dialog.
    void chooseFontWith(FontStep step) { fonts.push_back(std::move(step)); }
    // The print and page set-up dialogs take their steps from one script, in order.
    using PrinterStep = std::function<bool(QPrinter &)>;
    void answerPrinter(PrinterStep step) { printerSteps.push_back(std::move(step)); }

    Button message(const MessageRequest &request) override
    {
        // Recorded before the script is consulted, so an unscripted question is listed too and a
        // running step finds its own request as the last entry.
        asked.push_back(request);
        if (messages.empty()) {
            unexpected.push_back(request.text);
            return escapeButton(request.buttons);
        }
        // Taken off the queue before it runs, because a step may itself bring up another dialog:
        // that one must get the following step, not this one again.
        auto step = std::move(messages.front());
        messages.pop_front();
        return step(request);
    }
    std::optional<QString> openFileName(QWidget *, FileDialogRequest &request) override
    {
        return runFile(request);
    }
    std::optional<QString> saveFileName(QWidget *, FileDialogRequest &request) override
    {
        return runFile(request);
    }
    bool printDialog(QWidget *, QPrinter &printer) override
    {
        return runPrinter(QStringLiteral("print dialog"), printer);
    }
    bool pageSetupDialog(QWidget *, QPrinter &printer) override
    {
        return runPrinter(QStringLiteral("page set-up dialog"), printer);
    }

    std::optional<FontDialogAnswer> chooseFont(QWidget *, const Font &font) override
    {
        fontRequests.push_back(font);
        if (fonts.empty()) {
            unexpected.push_back(QStringLiteral("font dialog"));
            return std::nullopt;
        }
        auto step = std::move(fonts.front());
        fonts.pop_front();
        return step(font);
    }

    // Steps enter at the back and leave at the front; any left after a run belong to dialogs that
    // never appeared.
    std::deque<MessageStep> messages;
    std::deque<FileStep> files;
    std::deque<FontStep> fonts;
    std::vector<Font> fontRequests; // the font each font dialog opened on
    std::vector<MessageRequest> asked;
    std::vector<FileDialogRequest> fileRequests;
    std::deque<PrinterStep> printerSteps;
    std::vector<QString> printerDialogs; // which printer dialogs were shown, in order
    std::vector<QString> unexpected;     // questions nobody scripted an answer for

private:
    // The step receives the caller's own printer, so settings it changes there remain after the
    // dialog returns.
    bool runPrinter(const QString &which, QPrinter &printer)
    {
        printerDialogs.push_back(which);
        if (printerSteps.empty()) {
            unexpected.push_back(which);
            return false;
        }
        auto step = std::move(printerSteps.front());
        printerSteps.pop_front();
        return step(printer);
    }

    std::optional<QString> runFile(FileDialogRequest &request)
    {
        // A copy from before the step runs: what the step changes in the request reaches the
        // caller through the reference but does not show here.
        fileRequests.push_back(request);
        if (files.empty()) {
            unexpected.push_back(QStringLiteral("file dialog: ") + request.title);
            return std::nullopt;
        }
        auto step = std::move(files.front());
        files.pop_front();
        return step(request);
    }
};

} // namespace quiffle::testing
