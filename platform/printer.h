// The printer a job draws on: the document's state, its pages, the device values
// and a canvas that measures and draws text in printer pixels.
#pragma once

#include <functional>
#include <memory>

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>

#include "core/windows/printpage.h"

class QPainter;
class QPrinter;

namespace quiffle {

// Text in the job's font, measured and drawn in printer pixels.
class PrintCanvas
{
public:
    virtual ~PrintCanvas() = default;
    // The pane's font at its point size, in the pane's text colour.
    virtual void setFont(const QFont &font, const QColor &color) = 0;
    virtual int textWidth(const QString &text) = 0;
    virtual int textHeight(const QString &text) = 0;
    // Draws text with its top-left corner at (x, y).
    virtual void textOut(int x, int y, const QString &text) = 0;
    // Draws text read right to left with its top-right corner at (right, y).
    virtual void textOutRightToLeft(int right, int y, const QString &text) = 0;
};

class Printer
{
public:
    virtual ~Printer() = default;
    // Before anything asks the print server on the window's thread (the dialogs,
    // and settings() the first time): throws a Failure when a server is there but
    // does not answer.
    virtual void checkServer() {}
    // What the print and set-up dialogs edit; the next job prints with it.
    virtual QPrinter &settings() = 0;
    // A document is in progress, from beginDoc until endDoc or abort.
    virtual bool printing() const = 0;
    virtual void beginDoc() = 0;
    virtual void newPage() = 0;
    // Discards the document: nothing of it reaches paper or stays as a file.
    virtual void abort() = 0;
    // Hands the finished document to the queue or writes its file.
    virtual void endDoc() = 0;
    // endDoc for a job the user may still abort while the document is handed over:
    // the document stays in progress until the queue has taken it, and is discarded
    // once abortRequested() turns true, which gives false.
    virtual bool endDocUnless(const std::function<bool()> &abortRequested)
    {
        (void)abortRequested;
        endDoc();
        return true;
    }
    // Read once the document has begun.
    virtual PrinterDevice device() const = 0;
    virtual PrintCanvas &canvas() = 0;
    // The document's painter, for pages drawn whole (a worksheet's); its device is
    // the page. Null where the printer draws lines only.
    virtual QPainter *pagePainter() { return nullptr; }
};

// The desktop's printers through Qt and CUPS, or a PDF file. A job is drawn into
// memory and delivered only when it ends, so that an aborted or failed job leaves
// nothing behind: Qt itself would send even an aborted job to the queue.
class QtPrinter : public Printer, private PrintCanvas
{
public:
    QtPrinter();
    ~QtPrinter() override;

    void checkServer() override;
    QPrinter &settings() override;
    bool printing() const override;
    void beginDoc() override;
    void newPage() override;
    void abort() override;
    void endDoc() override;
    bool endDocUnless(const std::function<bool()> &abortRequested) override;
    PrinterDevice device() const override;
    PrintCanvas &canvas() override { return *this; }
    QPainter *pagePainter() override;

private:
    void setFont(const QFont &font, const QColor &color) override;
    int textWidth(const QString &text) override;
    int textHeight(const QString &text) override;
    void textOut(int x, int y, const QString &text) override;
    void textOutRightToLeft(int right, int y, const QString &text) override;
    void drawLine(const QRectF &box, const QString &text, Qt::LayoutDirection direction);

    struct Job;
    Job &job() const;
    std::unique_ptr<QPrinter> settings_;
    std::unique_ptr<Job> job_;
};

} // namespace quiffle
