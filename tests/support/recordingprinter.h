// A stand-in printer: takes the device values it is given, measures text with
// fixed metrics and records every page, line and font, so that window tests can
// check a job without a print server. It can also fail at a chosen line.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <QBuffer>
#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QString>

#include "platform/failure.h"
#include "platform/printer.h"

namespace quiffle::testing {

struct DrawnLine
{
    int page = 0;
    int x = 0; // the left edge, or the right one of a right-to-left line
    int y = 0;
    QString text;
    bool rightToLeft = false;
};

class RecordingPrinter : public Printer, private PrintCanvas
{
public:
    // The laser printer of the page rules: 600 dpi, offsets 100, 4800 x 6600.
    PrinterDevice values{600, 600, 100, 100, 4800, 6600};
    int lineHeight = 100;
    int charWidth = 50;           // printer pixels per character
    int failAtLine = -1;          // textOut of this line (from 0) fails
    std::function<void()> onLine; // runs after each drawn line

    std::vector<DrawnLine> drawn;
    std::vector<QFont> fonts;
    std::vector<QColor> colors;
    int pages = 0;
    int begun = 0;
    int ended = 0;
    int aborted = 0;

    QPrinter &settings() override { return settings_; }
    bool printing() const override { return printing_; }
    void beginDoc() override
    {
        printing_ = true;
        pages = 1;
        ++begun;
    }
    void newPage() override
    {
        ++pages;
        if (pdf_)
            pdf_->newPage();
    }
    void abort() override
    {
        printing_ = false;
        ++aborted;
        dropPages();
    }
    void endDoc() override
    {
        printing_ = false;
        ++ended;
        dropPages();
    }
    // Pages drawn whole go into a PDF document in memory, A4 at 300 dpi.
    QPainter *pagePainter() override
    {
        if (!pdf_) {
            buffer_.open(QIODevice::WriteOnly);
            pdf_ = std::make_unique<QPdfWriter>(&buffer_);
            pdf_->setResolution(300);
            painter_.begin(pdf_.get());
        }
        return &painter_;
    }
    PrinterDevice device() const override { return values; }
    PrintCanvas &canvas() override { return *this; }

    // Ends the document from outside, as a job that finished would.
    void finishFromOutside() { printing_ = false; }

private:
    void setFont(const QFont &font, const QColor &color) override
    {
        fonts.push_back(font);
        colors.push_back(color);
    }
    int textWidth(const QString &text) override
    {
        return static_cast<int>(text.size()) * charWidth;
    }
    int textHeight(const QString &) override { return lineHeight; }
    void textOut(int x, int y, const QString &text) override { record({pages - 1, x, y, text}); }
    void textOutRightToLeft(int right, int y, const QString &text) override
    {
        record({pages - 1, right, y, text, true});
    }
    void record(const DrawnLine &line)
    {
        if (static_cast<int>(drawn.size()) == failAtLine)
            throw Failure(QStringLiteral("The printer went away"));
        drawn.push_back(line);
        if (onLine)
            onLine();
    }

    void dropPages()
    {
        if (painter_.isActive())
            painter_.end();
        pdf_.reset();
        buffer_.close();
    }

    QPrinter settings_;
    bool printing_ = false;
    QByteArray pdfBytes_;
    QBuffer buffer_{&pdfBytes_};
    std::unique_ptr<QPdfWriter> pdf_;
    QPainter painter_;
};

} // namespace quiffle::testing
