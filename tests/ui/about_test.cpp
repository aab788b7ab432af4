// The About box as a user meets it: its layout, the blinking corners, the title's
// swap, the hidden word, its links and its two roles (splash and Help > About).
#include <ostream>
#include <vector>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "core/scramble/random.h"
#include "core/windows/aboutrules.h"
#include "core/windows/toplayout.h"
#include "platform/qtstrings.h"
#include "tests/ui/aboutfixture.h"

using namespace quiffle;
using namespace quiffle::testing;

namespace {

// Checks the About box from outside: each test reads its controls after a click, a key, a blink
// tick or a hide and show. The fixture gives every test a new box, already visible and with its
// closing timer stopped. Blinks are made by calling TimerPICSTimer directly, and the title's
// random draw is fixed by seeding the generator just before such a call. What a click hands to the
// desktop is read from the recording opener, and questions from the scripted dialogs.
const QString pictureA = QStringLiteral(":/pictures/picture-a.png");
const QString pictureB = QStringLiteral(":/pictures/picture-b.png");
// Left edges of the two corner pictures, each 32 wide. The right one ends at 280 + 32 = 312, which
// leaves 9 of the box's 321 pixels. The fixture's corner() grabs the same squares.
constexpr int leftCorner = 8, rightCorner = 280;

TEST_F(AboutBoxTest, ControlsStandWhereTheBoxWasDrawn)
{
    EXPECT_EQ(about->windowTitle(), QStringLiteral("About FLARB quiffle program"));
    EXPECT_EQ(about->size(), QSize(321, 361));
    EXPECT_EQ(about->Panel1->geometry(), about->rect());
    EXPECT_EQ(about->ImageMAIN->geometry(), QRect(72, 0, 170, 170));
    // The two labels of a corner share one rectangle, so geometry cannot tell which picture is in
    // view; the blink test compares grabbed pixels for that.
    for (QLabel *im : {about->Image1, about->Image2})
        EXPECT_EQ(im->geometry(), QRect(leftCorner, 8, 32, 32));
    for (QLabel *im : {about->Image3, about->Image4})
        EXPECT_EQ(im->geometry(), QRect(rightCorner, 8, 32, 32));
    // The button is centred, (321 - 75) / 2 = 123, and its top at 361 - 15 - 25 = 321 leaves 15
    // pixels below it.
    EXPECT_EQ(about->ButtonOK->geometry(), QRect(123, 361 - 15 - 25, 75, 25));
    EXPECT_EQ(about->ButtonOK->text(), QStringLiteral("OK"));
    EXPECT_TRUE(about->ButtonOK->isDefault());
    EXPECT_EQ(about->Label2->text(), toQString(ApplicationTitle));
    EXPECT_EQ(about->Label2->font().family(), QStringLiteral("Comic Sans MS"));
    EXPECT_TRUE(about->Label2->font().bold());
    EXPECT_EQ(about->LabelLINE2->text(),
              QStringLiteral("Please email us with any requests, comments or questions at:"));
    EXPECT_TRUE(about->testAttribute(Qt::WA_WState_Visible));
    EXPECT_TRUE(about->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_FALSE(about->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
}

TEST_F(AboutBoxTest, EveryCaptionIsCentredByTheWindowsClientWidth)
{
    const struct
    {
        const char *name;
        QWidget *control;
        int top;
    } rows[] = {
        {"notice of rights", about->LabelCOPYRIGHT, 176},
        {"title", about->Label2, 190},
        {"version", about->LabelVERSION, 228},
        {"invitation", about->LabelLINE2, 251},
        {"e-mail address", about->EditEMAIL, 268},
        {"web address", about->EditWEB, 288},
    };
    for (const auto &row : rows) {
        // The width depends on the font found on the machine, so the expected left edge is worked
        // out from the control's own width instead of being a fixed number.
        EXPECT_EQ(row.control->x(), centredLeft(321, row.control->width())) << row.name;
        EXPECT_EQ(row.control->y(), row.top) << row.name;
        // A control of width 0 could still pass the centring check above.
        EXPECT_GT(row.control->width(), 0) << row.name;
    }
}

TEST_F(AboutBoxTest, AddressesShowWholeAsBlueUnderlinedLinks)
{
    for (TLinkEdit *edit : {about->EditEMAIL, about->EditWEB}) {
        EXPECT_TRUE(edit->isReadOnly());
        EXPECT_FALSE(edit->hasFrame());
        EXPECT_TRUE(edit->font().underline());
        EXPECT_EQ(edit->palette().color(QPalette::Text), QColor(Qt::blue));
        EXPECT_EQ(edit->cursor().shape(), Qt::PointingHandCursor);
        EXPECT_EQ(edit->height(), 17);
        // The whole address fits: nothing is scrolled out of sight.
        const int textWidth = QFontMetrics(edit->font()).horizontalAdvance(edit->text());
        EXPECT_GE(edit->contentsRect().width(), textWidth) << edit->text().toStdString();
    }
    EXPECT_EQ(about->EditEMAIL->text(), toQString(ContactAddress));
    EXPECT_EQ(about->EditWEB->text(), toQString(WebAddress));
    EXPECT_TRUE(about->EditWEB->text().startsWith(QStringLiteral("https://")));
}

TEST_F(AboutBoxTest, WithoutAVersionRecordTheCaptionSaysSoCentred)
{
    // The test program carries no version record.
    EXPECT_EQ(about->LabelVERSION->text(), QStringLiteral("Version number not available."));
    // The label has to take the width of this text before it is centred; centring by an older
    // width would leave the caption off the middle.
    EXPECT_EQ(about->LabelVERSION->width(), about->LabelVERSION->sizeHint().width());
    EXPECT_EQ(about->LabelVERSION->x(), centredLeft(321, about->LabelVERSION->width()));
}

TEST_F(AboutBoxTest, FocusStartsOnOkAndTabsThroughTheAddresses)
{
    EXPECT_EQ(about->focusWidget(), about->ButtonOK);
    // Each Tab goes to the control that has the focus now, so every step starts where the last one
    // ended: OK, e-mail, web and back to OK.
    for (QWidget *next :
         std::vector<QWidget *>{about->EditEMAIL, about->EditWEB, about->ButtonOK}) {
        QTest::keyClick(about->focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(about->focusWidget(), next);
    }
}

TEST_F(AboutBoxTest, ClickingTheAddressesHandsThemToTheDesktop)
{
    QTest::mouseClick(about->EditEMAIL, Qt::LeftButton);
    QTest::mouseClick(about->EditWEB, Qt::LeftButton);
    // One entry for each click, in click order. The mail link carries the program's name around
    // the address, while the web link is exactly the text shown.
    EXPECT_EQ(opener.opened,
              (QStringList{QStringLiteral("mailto:FLARB quiffle program <quiffle@example.com>"),
                           about->EditWEB->text()}));
    QTest::mouseClick(about->EditWEB, Qt::RightButton);
    EXPECT_EQ(opener.opened.size(), 2) << "only the left button opens";
}

TEST_F(AboutBoxTest, AnAddressTheDesktopCannotOpenLeavesTheBoxOpenAndSilent)
{
    // The opener still records the request but reports that nothing handled it.
    opener.handled = false;
    QTest::mouseClick(about->EditEMAIL, Qt::LeftButton);
    EXPECT_EQ(opener.opened.size(), 1);
    EXPECT_TRUE(about->isVisible());
    EXPECT_TRUE(dialogs.asked.empty());
}

TEST_F(AboutBoxTest, TheFirstBlinkChangesNothingVisibleAndTheSecondSwapsTheCorners)
{
    const QImage a = onWhite(pictureA), b = onWhite(pictureB);
    // Without this check the test could pass emptily: two pictures that failed to load would both
    // be plain white and match everywhere.
    ASSERT_FALSE(looksLike(a, b));
    EXPECT_TRUE(looksLike(corner(leftCorner), a));
    EXPECT_TRUE(looksLike(corner(rightCorner), b));
    // What each tick must leave on the left and right, with the phase kept in Image1's Tag. The
    // box starts as a, b, and tick 1 sets that same arrangement, so tick 2 is the first to show b,
    // a.
    const struct
    {
        QImage left, right;
        int phase;
    } ticks[] = {{a, b, 1}, {b, a, 0}, {a, b, 1}, {b, a, 0}};
    int tick = 0;
    for (const auto &expected : ticks) {
        ++tick;
        about->TimerPICSTimer();
        EXPECT_TRUE(looksLike(corner(leftCorner), expected.left)) << "tick " << tick;
        EXPECT_TRUE(looksLike(corner(rightCorner), expected.right)) << "tick " << tick;
        EXPECT_EQ(about->Image1->Tag, expected.phase) << "tick " << tick;
    }
}

TEST_F(AboutBoxTest, BlinkRunsExactlyWhileTheBoxIsVisibleAndKeepsItsPhase)
{
    EXPECT_TRUE(about->TimerPICS->isActive());
    EXPECT_EQ(about->TimerPICS->interval(), 600);
    // Brings the phase to 1, so that a reset on hiding or showing would be seen in the Tag check
    // below.
    about->TimerPICSTimer();
    about->hide();
    EXPECT_FALSE(about->TimerPICS->isActive());
    about->show();
    EXPECT_TRUE(about->TimerPICS->isActive());
    EXPECT_EQ(about->Image1->Tag, 1);
    QTest::mouseClick(about->ButtonOK, Qt::LeftButton);
    EXPECT_FALSE(about->TimerPICS->isActive());
}

// A seed whose next blink tick sets the given title.
std::uint32_t seedSetting(std::string_view title)
{
    // The search has no end of its own, so the title must be one that titleAfterTick can return.
    // The matching draw has already used the generator, so callers set the returned seed again
    // just before the tick.
    for (std::uint32_t seed = 1;; ++seed) {
        setRandomSeed(seed);
        if (titleAfterTick() == title)
            return seed;
    }
}

TEST_F(AboutBoxTest, ASwappedTitleKeepsItsLeftEdgeThenSurvivesHidingCentredByItsOwnWidth)
{
    const int normalLeft = about->Label2->x();
    setRandomSeed(seedSetting(AboutSwappedTitle));
    about->TimerPICSTimer();
    EXPECT_EQ(about->Label2->text(), toQString(AboutSwappedTitle));
    EXPECT_EQ(about->Label2->x(), normalLeft) << "a tick does not re-centre the title";
    // The label does grow or shrink with the new text; only its left edge stays where the old
    // title had it.
    EXPECT_EQ(about->Label2->width(), about->Label2->sizeHint().width());

    about->hide();
    about->show();
    EXPECT_EQ(about->Label2->text(), toQString(AboutSwappedTitle));
    // Showing the box centres the title again, now by the width of the swapped text.
    EXPECT_EQ(about->Label2->x(), centredLeft(321, about->Label2->sizeHint().width()));

    setRandomSeed(seedSetting(ApplicationTitle));
    about->TimerPICSTimer();
    EXPECT_EQ(about->Label2->text(), toQString(ApplicationTitle));
}

TEST_F(AboutBoxTest, ShowingAgainKeepsThePositionAndResetsTheHeight)
{
    about->move(40, 50);
    about->resize(400, 500);
    // The position is read back after the move, so the test does not depend on the window system
    // granting exactly (40, 50).
    const QPoint at = about->pos();
    about->hide();
    about->show();
    EXPECT_EQ(about->pos(), at);
    EXPECT_EQ(about->height(), 361);
    // Only the height returns to its fixed value. The captions are centred in the kept width of
    // 400, but OK stays at x = 123, where centring would give 162.
    EXPECT_EQ(about->width(), 400);
    EXPECT_EQ(about->ButtonOK->pos(), QPoint(123, 361 - 40));
    EXPECT_EQ(about->LabelLINE2->x(), centredLeft(400, about->LabelLINE2->width()));
}

TEST_F(AboutBoxTest, OkHidesTheBoxAtOnce)
{
    // No events are processed between the click and the checks, so the box must hide within the
    // click itself.
    QTest::mouseClick(about->ButtonOK, Qt::LeftButton);
    EXPECT_FALSE(about->isVisible());
    EXPECT_EQ(about->result(), QDialog::Accepted);
}

} // namespace
