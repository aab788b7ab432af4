// Delivery of a finished print document: to a desktop print queue through CUPS, or
// into a PDF file that is replaced only once it is complete.
#pragma once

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

// Sends a PDF document to a queue as one job without a title. Throws a Failure
// when the queue does not take it; a job begun and refused is cancelled.
void sendToQueue(const QString &queue, const QByteArray &pdf, const QueueOptions &options);

// Writes a PDF document into its file; on failure the previous file is untouched.
void writePdfFile(const QString &path, const QByteArray &pdf);

} // namespace quiffle
