// An About box under test: scripted dialogs, a recording opener, the splash timer
// stopped so that only the test decides when the box goes.
#pragma once

#include <cstdlib>
#include <memory>

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QTimer>

#include <gtest/gtest.h>

#include "tests/support/recordingopener.h"
#include "tests/support/scripteddialogs.h"
#include "ui/About.h"

namespace quiffle::testing {

class AboutBoxTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        about = std::make_unique<TFormABOUT>(Services{dialogs, opener, printer});
        about->TimerClose->stop();
        about->show();
        QCoreApplication::processEvents();
    }

    void TearDown() override
    {
        EXPECT_TRUE(dialogs.unexpected.empty())
            << "a question nobody answered: " << dialogs.unexpected.front().toStdString();
        about.reset();
    }

    // What a corner of the box shows, as pixels.
    QImage corner(int left) const
    {
        return about->Panel1->grab(QRect(left, 8, 32, 32))
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }
    // A picture as it looks drawn on the box's white panel.
    static QImage onWhite(const QString &picture)
    {
        QImage image(32, 32, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.drawPixmap(0, 0, QPixmap(picture));
        return image;
    }

    // Equal but for the rounding of blending the pictures' soft edges.
    static bool looksLike(const QImage &shown, const QImage &picture)
    {
        if (shown.size() != picture.size())
            return false;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) {
                const QRgb p = shown.pixel(x, y), q = picture.pixel(x, y);
                if (std::abs(qRed(p) - qRed(q)) > 3 || std::abs(qGreen(p) - qGreen(q)) > 3 ||
                    std::abs(qBlue(p) - qBlue(q)) > 3)
                    return false;
            }
        return true;
    }

    ScriptedDialogs dialogs;
    RecordingOpener opener;
    RecordingPrinter printer;
    std::unique_ptr<TFormABOUT> about;
};

} // namespace quiffle::testing
