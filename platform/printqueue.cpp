#include "printqueue.h"

#include <cups/cups.h>

#include <QFile>
#include <QPageLayout>
#include <QPrintEngine>
#include <QPrinter>
#include <QVariant>

#include "core/files/filereader.h"
#include "core/files/filewriter.h"
#include "platform/failure.h"

namespace quiffle {

namespace {

// Where Qt's print dialog keeps the options chosen in a queue's properties, as
// name and value pairs.
constexpr auto cupsOptionsKey = QPrintEngine::PrintEnginePropertyKey(0xfe00);

std::string local(const QString &text)
{
    return text.toLocal8Bit().toStdString();
}

QString cupsReason()
{
    return QString::fromLocal8Bit(cupsLastErrorString());
}

[[noreturn]] void refused(const QString &queue, int job)
{
    const QString reason = cupsReason();
    if (job > 0)
        cupsCancelJob2(CUPS_HTTP_DEFAULT, local(queue).c_str(), job, 0);
    throw Failure(QStringLiteral("Printer %1 did not take the job: %2").arg(queue, reason));
}

} // namespace

QueueOptions queueOptionsOf(const QPrinter &printer)
{
    QueueOptions options;
    const QPageLayout layout = printer.pageLayout();
    if (!layout.pageSize().key().isEmpty())
        options.emplace_back("media", local(layout.pageSize().key()));
    if (printer.copyCount() > 1) {
        options.emplace_back("copies", std::to_string(printer.copyCount()));
        options.emplace_back("Collate", printer.collateCopies() ? "True" : "False");
    }
    const bool portrait = layout.orientation() == QPageLayout::Portrait;
    switch (printer.duplex()) {
    case QPrinter::DuplexNone:
        options.emplace_back("sides", "one-sided");
        break;
    case QPrinter::DuplexAuto:
    case QPrinter::DuplexLongSide:
        options.emplace_back("sides", portrait ? "two-sided-long-edge" : "two-sided-short-edge");
        break;
    case QPrinter::DuplexShortSide:
        options.emplace_back("sides", portrait ? "two-sided-short-edge" : "two-sided-long-edge");
        break;
    }
    if (QPrintEngine *engine = printer.printEngine()) {
        const QStringList pairs = engine->property(cupsOptionsKey).toStringList();
        for (qsizetype i = 0; i + 1 < pairs.size(); i += 2)
            options.emplace_back(local(pairs.at(i)), local(pairs.at(i + 1)));
    }
    return options;
}

void sendToQueue(const QString &queue, const QByteArray &pdf, const QueueOptions &options)
{
    cups_option_t *cupsOptions = nullptr;
    int count = 0;
    for (const auto &[name, value] : options)
        count = cupsAddOption(name.c_str(), value.c_str(), count, &cupsOptions);
    const std::string name = local(queue);
    const int job = cupsCreateJob(CUPS_HTTP_DEFAULT, name.c_str(), nullptr, count, cupsOptions);
    cupsFreeOptions(count, cupsOptions);
    if (job <= 0)
        refused(queue, 0);
    if (cupsStartDocument(CUPS_HTTP_DEFAULT, name.c_str(), job, nullptr, CUPS_FORMAT_PDF, 1) !=
        HTTP_STATUS_CONTINUE)
        refused(queue, job);
    constexpr qsizetype chunk = qsizetype{64} * 1024;
    for (qsizetype at = 0; at < pdf.size(); at += chunk) {
        const auto size = static_cast<size_t>(std::min(chunk, pdf.size() - at));
        if (cupsWriteRequestData(CUPS_HTTP_DEFAULT, pdf.constData() + at, size) !=
            HTTP_STATUS_CONTINUE)
            refused(queue, job);
    }
    if (cupsFinishDocument(CUPS_HTTP_DEFAULT, name.c_str()) != IPP_STATUS_OK)
        refused(queue, job);
}

void writePdfFile(const QString &path, const QByteArray &pdf)
{
    const FileError error = writeFileAtomically(
        std::filesystem::path(QFile::encodeName(path).toStdString()),
        std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size())));
    if (error.ok())
        return;
    const QString reason = QString::fromStdString(error.reason);
    const QString message = error.kind == FileErrorKind::CannotWrite
                                ? QStringLiteral("Cannot write file %1")
                                : QStringLiteral("Cannot create file %1");
    // The system's reason on a line of its own, as for text files.
    throw Failure(reason.isEmpty() ? message.arg(path)
                                   : message.arg(path) + QStringLiteral(".\r") + reason);
}

} // namespace quiffle
