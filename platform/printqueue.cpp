#include "printqueue.h"

#include <cerrno>
#include <cstring>
#include <thread>

#include <cups/cups.h>

#include <QEventLoop>
#include <QFile>
#include <QPageLayout>
#include <QPrintEngine>
#include <QPrinter>
#include <QTimer>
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

// How often a silent print server's connection looks at the cancel flag.
constexpr double pollSeconds = 0.2;

struct Waiting
{
    const std::atomic<bool> *cancel;
};

int keepWaiting(http_t *, void *data)
{
    return static_cast<Waiting *>(data)->cancel->load() ? 0 : 1;
}

// One connection to the print server, given up on once cancel is set.
class Connection
{
public:
    explicit Connection(const std::atomic<bool> &cancel) : waiting_{&cancel}
    {
        int stop = 0;
        http_ = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                             30000, &stop);
        if (!http_)
            failure_ = connectionFailure(errno);
        else
            httpSetTimeout(http_, pollSeconds, keepWaiting, &waiting_);
    }
    ~Connection()
    {
        if (http_)
            httpClose(http_);
    }
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    http_t *http() const { return http_; }
    const QString &failure() const { return failure_; }

private:
    static QString connectionFailure(int error)
    {
        // libcups would report the socket's "No such file or directory"; say what
        // lp says instead.
        if (error == ENOENT || error == ECONNREFUSED)
            return QStringLiteral("Scheduler is not running");
        return QString::fromLocal8Bit(std::strerror(error));
    }

    Waiting waiting_;
    http_t *http_ = nullptr;
    QString failure_;
};

QString refused(const QString &queue, const QString &reason)
{
    return QStringLiteral("Printer %1 did not take the job: %2").arg(queue, reason);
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

QString deliverToQueue(const QString &queue, const QByteArray &pdf, const QueueOptions &options,
                       const std::atomic<bool> &cancel)
{
    const Connection connection(cancel);
    if (!connection.http())
        return refused(queue, connection.failure());
    http_t *http = connection.http();
    cups_option_t *cupsOptions = nullptr;
    int count = 0;
    for (const auto &[name, value] : options)
        count = cupsAddOption(name.c_str(), value.c_str(), count, &cupsOptions);
    const std::string name = local(queue);
    const int job = cupsCreateJob(http, name.c_str(), nullptr, count, cupsOptions);
    cupsFreeOptions(count, cupsOptions);
    const auto stopped = [&]() -> QString {
        const QString reason = cupsReason();
        if (job > 0)
            cupsCancelJob2(http, name.c_str(), job, 0);
        return refused(queue, reason);
    };
    if (job <= 0)
        return stopped();
    if (cupsStartDocument(http, name.c_str(), job, nullptr, CUPS_FORMAT_PDF, 1) !=
        HTTP_STATUS_CONTINUE)
        return stopped();
    constexpr qsizetype chunk = 64 * 1024;
    for (qsizetype at = 0; at < pdf.size(); at += chunk) {
        const auto size = static_cast<size_t>(std::min(chunk, pdf.size() - at));
        if (cancel ||
            cupsWriteRequestData(http, pdf.constData() + at, size) != HTTP_STATUS_CONTINUE)
            return stopped();
    }
    if (cancel || cupsFinishDocument(http, name.c_str()) != IPP_STATUS_OK)
        return stopped();
    return {};
}

bool sendToQueue(const QString &queue, const QByteArray &pdf, const QueueOptions &options,
                 const std::function<bool()> &abortRequested)
{
    std::atomic<bool> cancel{false};
    std::atomic<bool> done{false};
    QString failure;
    QEventLoop loop;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done)
            loop.quit();
        else if (abortRequested())
            cancel = true;
    });
    std::thread worker([&] {
        failure = deliverToQueue(queue, pdf, options, cancel);
        done = true;
    });
    poll.start();
    loop.exec();
    worker.join();
    if (cancel)
        return false;
    if (!failure.isEmpty())
        throw Failure(failure);
    return true;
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
