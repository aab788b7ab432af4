// Delivery of a finished print document: to a desktop print queue through CUPS, or
// into a PDF file that is replaced only once it is complete.
#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <QByteArray>
#include <QString>

class QPrinter;

namespace quiffle {

using QueueOptions = std::vector<std::pair<std::string, std::string>>;

// The job options the dialogs chose: paper, copies, sides and the queue's own
// settings from the printer's properties.
QueueOptions queueOptionsOf(const QPrinter &printer);

// Sends a PDF document to a queue as one job without a title, on a connection of
// its own so that it may run on any thread. While the print server is silent,
// cancel is looked at a few times a second; once it is set the delivery stops.
// Returns why the queue did not take the job (a job begun and refused or stopped
// is cancelled); empty when it took it.
QString deliverToQueue(const QString &queue, const QByteArray &pdf, const QueueOptions &options,
                       const std::atomic<bool> &cancel);

// deliverToQueue on a worker thread while this thread's event loop runs, so that
// a print server that does not answer never freezes the windows. Stops the
// delivery and returns false once abortRequested() turns true; throws a Failure
// when the queue does not take the job.
bool sendToQueue(const QString &queue, const QByteArray &pdf, const QueueOptions &options,
                 const std::function<bool()> &abortRequested);

// What the print server did when asked a question that costs it nothing.
enum class PrintServerState {
    Absent,  // nothing takes the connection: Qt lists no queues and gives up at once
    Answers, // it answered, whatever it said
    Silent,  // it took the connection and did not answer in time (stopped, hung)
};

// Asks the print server for its default queue on a worker thread, waiting at most
// limit for the answer.
PrintServerState askPrintServer(std::chrono::milliseconds limit);

// How long a print server may take to answer before the windows give up on it: a
// healthy one answers within milliseconds, and the window must not seem frozen
// (it does not repaint meanwhile).
constexpr std::chrono::milliseconds printServerPatience{1500};

// Qt's print dialogs ask the print server about its queues on the window's thread
// and wait minutes for a server that does not answer. Throws a Failure saying so
// when the server is silent; returns at once when there is none.
void requireAnsweringPrintServer();

// Writes a PDF document into its file; on failure the previous file is untouched.
void writePdfFile(const QString &path, const QByteArray &pdf);

} // namespace quiffle
