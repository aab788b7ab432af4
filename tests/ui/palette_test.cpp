// The banner strip, the About box and the Instructions window stay readable under
// the desktop's palette, dark or light: where a window sets one colour of a pair
// itself, it sets the other too.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QTimer>

#include <gtest/gtest.h>

#include "platform/services.h"
#include "tests/support/recordingopener.h"
#include "tests/support/recordingprinter.h"
#include "tests/support/rows.h"
#include "tests/support/scripteddialogs.h"
#include "ui/About.h"
#include "ui/Help.h"
#include "ui/bannerstrip.h"

using namespace quiffle;
using namespace quiffle::testing;

namespace {

// The relative luminance and contrast ratio by which WCAG judges text.
double luminance(const QColor &colour)
{
    const auto channel = [](double c) {
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = colour.toRgb();
    return 0.2126 * channel(rgb.redF()) + 0.7152 * channel(rgb.greenF()) +
           0.0722 * channel(rgb.blueF());
}

double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

constexpr double readableContrast = 4.5; // WCAG AA for text

// A desktop palette as a GTK theme gives it: Adwaita's dark variant, or a light one.
QPalette desktopPalette(bool dark)
{
    if (!dark)
        return QPalette(QColor(0xf6, 0xf5, 0xf4));
    QPalette p(QColor(0x35, 0x35, 0x35), QColor(0x35, 0x35, 0x35));
    p.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xee));
    p.setColor(QPalette::Text, QColor(0xee, 0xee, 0xee));
    p.setColor(QPalette::ButtonText, QColor(0xee, 0xee, 0xee));
    p.setColor(QPalette::Base, QColor(0x2d, 0x2d, 0x2d));
    p.setColor(QPalette::AlternateBase, QColor(0x30, 0x30, 0x30));
    return p;
}

struct TextOn
{
    std::string what;
    QColor text;
    QColor background;
};

// A label draws its text on the widget behind it, which fills with its window colour.
void addLabels(const QWidget *panel, std::vector<TextOn> &texts)
{
    const QColor background = panel->palette().color(QPalette::Window);
    for (const QLabel *label : panel->findChildren<QLabel *>()) {
        if (label->text().isEmpty())
            continue; // a picture
        texts.push_back({label->text().toStdString(), label->palette().color(QPalette::WindowText),
                         background});
    }
    for (const QLineEdit *edit : panel->findChildren<QLineEdit *>())
        texts.push_back({edit->accessibleName().toStdString(),
                         edit->palette().color(QPalette::Text),
                         edit->palette().color(QPalette::Base)});
}

struct PaletteCase
{
    std::string name;
    bool dark;
};

class ReadableUnderPalette : public ::testing::TestWithParam<PaletteCase>
{
protected:
    void SetUp() override
    {
        saved = QApplication::palette();
        QApplication::setPalette(desktopPalette(GetParam().dark));
    }
    void TearDown() override { QApplication::setPalette(saved); }

    void expectReadable(const std::vector<TextOn> &texts)
    {
        ASSERT_FALSE(texts.empty());
        for (const TextOn &t : texts)
            EXPECT_GE(contrast(t.text, t.background), readableContrast)
                << t.what << ": " << t.text.name().toStdString() << " on "
                << t.background.name().toStdString();
    }

    QPalette saved;
};

TEST_P(ReadableUnderPalette, BannerTaglinesAndLinks)
{
    BannerStrip strip(nullptr);
    std::vector<TextOn> texts;
    for (std::size_t n = 0; n < BannerCount; ++n)
        addLabels(strip.banner(n).panel, texts);
    expectReadable(texts);
}

TEST_P(ReadableUnderPalette, AboutBoxTexts)
{
    ScriptedDialogs dialogs;
    RecordingOpener opener;
    RecordingPrinter printer;
    TFormABOUT about(Services{dialogs, opener, printer});
    about.TimerClose->stop();
    std::vector<TextOn> texts;
    addLabels(about.Panel1, texts);
    EXPECT_GE(texts.size(), 6u) << "copyright, title, version, line, mail and web";
    expectReadable(texts);
}

TEST_P(ReadableUnderPalette, InstructionsText)
{
    TFormHelp help;
    const QPalette memo = help.Memo1->viewport()->palette();
    expectReadable({{"instructions", help.Memo1->palette().color(QPalette::Text),
                     memo.color(help.Memo1->viewport()->backgroundRole())}});
    // Under a light palette the design's colour stands.
    EXPECT_EQ(help.Memo1->palette().color(QPalette::Text), QColor(Qt::blue));
}

INSTANTIATE_TEST_SUITE_P(Palettes, ReadableUnderPalette,
                         ::testing::Values(PaletteCase{"dark", true}, PaletteCase{"light", false}),
                         rowName);

} // namespace
