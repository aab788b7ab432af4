#include "printqueue.h"

#include <algorithm>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include <cups/cups.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QPageLayout>
#include <QPrintEngine>
#include <QPrinter>
#include <QTimer>
#include <QVariant>

#include "core/files/filereader.h"
#include "core/files/filewriter.h"
#include "platform/coretexts.h"
#include "platform/failure.h"
#include "platform/qtstrings.h"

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
        // libcups would report what the socket's last call left in errno ("No such
        // file or directory", "Bad file descriptor"); say what lp says instead.
        if (!http_)
            failure_ = QCoreApplication::translate("Printer", "Scheduler is not running");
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
    Waiting waiting_;
    http_t *http_ = nullptr;
    QString failure_;
};

QString refused(const QString &queue, const QString &reason)
{
    return QCoreApplication::translate("Printer", "Printer %1 did not take the job: %2")
        .arg(queue, reason);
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
    if (job <= 0 || cancel)
        return stopped();
    if (cupsStartDocument(http, name.c_str(), job, nullptr, CUPS_FORMAT_PDF, 1) !=
        HTTP_STATUS_CONTINUE)
        return stopped();
    constexpr qsizetype chunk = qsizetype{64} * 1024;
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

namespace {

// What a delivery and the thread waiting for it share. The worker owns a share, so
// a delivery given up on may finish after the wait has ended.
struct Delivery
{
    QString queue;
    QByteArray pdf;
    QueueOptions options;
    std::atomic<bool> cancel{false};
    std::atomic<bool> done{false};
    QString failure; // read once done is set
};

} // namespace

bool sendToQueue(const QString &queue, const QByteArray &pdf, const QueueOptions &options,
                 const std::function<bool()> &abortRequested)
{
    auto delivery = std::make_shared<Delivery>();
    delivery->queue = queue;
    delivery->pdf = pdf;
    delivery->options = options;
    QEventLoop loop;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (delivery->done)
            loop.quit();
        else if (abortRequested()) {
            delivery->cancel = true;
            loop.quit();
        }
    });
    // libcups looks the queue up on a connection of its own, which no timeout of
    // ours reaches: an aborted delivery is left to end whenever the server answers,
    // and then cancels the job it may have begun.
    std::thread([delivery] {
        delivery->failure =
            deliverToQueue(delivery->queue, delivery->pdf, delivery->options, delivery->cancel);
        delivery->done = true;
    }).detach();
    poll.start();
    loop.exec();
    if (!delivery->done)
        return false;
    if (delivery->cancel)
        return false;
    if (!delivery->failure.isEmpty())
        throw Failure(delivery->failure);
    return true;
}

namespace {

// What the question and the thread waiting for it share; the worker owns a share,
// so a question given up on may end after the wait has.
struct Question
{
    std::chrono::steady_clock::time_point deadline;
    std::atomic<bool> gaveUp{false};
    std::mutex mutex;
    std::condition_variable answered;
    bool done = false; // guarded by mutex, as is state
    PrintServerState state = PrintServerState::Silent;
};

int untilDeadline(http_t *, void *data)
{
    auto *question = static_cast<Question *>(data);
    if (std::chrono::steady_clock::now() < question->deadline)
        return 1;
    question->gaveUp = true;
    return 0;
}

PrintServerState ask(Question &question)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        question.deadline - std::chrono::steady_clock::now());
    http_t *http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                                static_cast<int>(std::max<long long>(1, left.count())), nullptr);
    if (!http)
        return PrintServerState::Absent;
    httpSetTimeout(http, 0.1, untilDeadline, &question);
    ipp_t *request = ippNewRequest(IPP_OP_CUPS_GET_DEFAULT);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
                 "printer-name");
    ipp_t *response = cupsDoRequest(http, request, "/");
    ippDelete(response);
    httpClose(http);
    // An error status is an answer too; only the wait running out is silence.
    return question.gaveUp ? PrintServerState::Silent : PrintServerState::Answers;
}

} // namespace

PrintServerState askPrintServer(std::chrono::milliseconds limit)
{
    auto question = std::make_shared<Question>();
    question->deadline = std::chrono::steady_clock::now() + limit;
    std::thread([question] {
        const PrintServerState state = ask(*question);
        const std::lock_guard lock(question->mutex);
        question->state = state;
        question->done = true;
        question->answered.notify_all();
    }).detach();
    // The window waits without running its event loop: a healthy server answers
    // within milliseconds, and nothing can start the question again meanwhile.
    std::unique_lock lock(question->mutex);
    question->answered.wait_until(lock, question->deadline, [&] { return question->done; });
    return question->done ? question->state : PrintServerState::Silent;
}

void requireAnsweringPrintServer()
{
    if (askPrintServer(printServerPatience) == PrintServerState::Silent)
        throw Failure(QCoreApplication::translate("Printer", "The print server does not answer"));
}

void writePdfFile(const QString &path, const QByteArray &pdf)
{
    const FileError error = writeFileAtomically(
        std::filesystem::path(QFile::encodeName(path).toStdString()),
        std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size())));
    if (error.ok())
        return;
    const QString reason = coreText(error.reason);
    const QString message = error.kind == FileErrorKind::CannotWrite
                                ? QCoreApplication::translate("TextFiles", "Cannot write file %1")
                                : QCoreApplication::translate("TextFiles", "Cannot create file %1");
    // The system's reason on a line of its own, as for text files.
    throw Failure(reason.isEmpty() ? message.arg(shownPath(path))
                                   : message.arg(shownPath(path)) + QStringLiteral(".\r") + reason);
}

} // namespace quiffle
