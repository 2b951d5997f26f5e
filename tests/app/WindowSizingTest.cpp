// Heights, snapping, layout and the Source Text countdown of the main window, with values.
#include <gtest/gtest.h>

#include <QGuiApplication>

#include <vector>

#include "WindowSizing.h"

using namespace mondaro;

namespace {

// A window whose closed layout is 300 high (270 of client area) and 400 wide inside.
WindowSizing ReadySizing() {
    WindowSizing sizing;
    sizing.layoutReady = true;
    sizing.windowWidth = 406;
    sizing.collapsedHeight = 300;
    sizing.lastHeight = 300;
    sizing.clientWidth = 401;
    sizing.collapsedClientHeight = 270;
    sizing.extraHeight = 180;  // snap height 390, half extra 90
    return sizing;
}

struct SnapCase {
    const char* name;
    int proposed, last;
    bool expanded;
    SnapResult expected;
};

void ExpectSnap(const SnapResult& got, const SnapResult& want, const char* name) {
    SCOPED_TRACE(name);
    EXPECT_EQ(got.height, want.height);
    EXPECT_EQ(got.lastHeight, want.lastHeight);
    EXPECT_EQ(got.panelExpanded, want.panelExpanded);
    EXPECT_EQ(got.pointerDy, want.pointerDy);
    EXPECT_EQ(got.labelsShown, want.labelsShown);
    EXPECT_EQ(got.cornerState, want.cornerState);
}

}  // namespace

TEST(WindowSizingTest, SetUpNumbersComeFromTheTabsAndTheFrame) {
    // Window at y 50, 400 high outside and 370 inside: a 30-pixel frame.
    const WindowSizing sizing =
        SetUpWindowSizing(280, QRect(100, 50, 420, 400), QRect(0, 0, 416, 370));
    EXPECT_EQ(sizing.collapsedHeight, 251);  // 21 below the tabs
    EXPECT_EQ(sizing.lastHeight, sizing.collapsedHeight);
    EXPECT_EQ(sizing.windowWidth, 420);
    EXPECT_EQ(sizing.extraHeight, 229);  // up to 480 high
    EXPECT_EQ(sizing.clientWidth, 416);
    EXPECT_EQ(sizing.collapsedClientHeight, 221);
    EXPECT_FALSE(sizing.panelExpanded);
    EXPECT_FALSE(sizing.layoutReady);  // set once the grip and the corner button are placed
    EXPECT_EQ(sizing.HalfExtra(), 114);
    EXPECT_EQ(sizing.SnapHeight(), 365);
}

TEST(WindowSizingTest, EverySnapBranch) {
    const SnapCase cases[] = {
        {"growing from closed into the band opens at the snap height",
         305,
         300,
         false,
         {390, 390, true, 90, true, 1}},
        {"jump from closed straight above the snap height: labels and button follow",
         400,
         300,
         false,
         {400, 400, true, 0, true, 1}},
        {"above the snap height while open stays as it is",
         450,
         400,
         true,
         {450, 450, true, 0, true, 1}},
        {"shrinking into the band closes, the pointer back to the bottom edge",
         380,
         400,
         true,
         {300, 300, false, -81, false, 0}},
        {"growing inside the band while open still closes",
         350,
         300,
         true,
         {300, 300, false, -51, false, 0}},
        {"the collapsed height itself closes one pixel up",
         300,
         300,
         false,
         {300, 300, false, -1, false, 0}},
        {"band height below the last one from closed closes",
         320,
         330,
         false,
         {300, 300, false, -21, false, 0}},
        {"exactly the snap height changes nothing",
         390,
         300,
         false,
         {390, 300, false, 0, false, 0}},
        {"below the collapsed height changes nothing",
         250,
         400,
         true,
         {250, 400, true, 0, true, 1}},
    };
    for (const SnapCase& c : cases)
        ExpectSnap(SnapToLayout(c.proposed, c.last, c.expanded, 300, 180), c.expected, c.name);
}

TEST(WindowSizingTest, OddExtraHeightHalvesTowardZero) {
    // Extra 181: half 90, snap 390; 391 is above it, 389 in the band.
    EXPECT_EQ(SnapToLayout(301, 300, false, 300, 181).height, 390);
    EXPECT_EQ(SnapToLayout(301, 300, false, 300, 181).pointerDy, 90);
    EXPECT_EQ(SnapToLayout(391, 300, false, 300, 181).height, 391);
}

TEST(WindowSizingTest, DragDownOpensThenDragUpCloses) {
    WindowSizing sizing = ReadySizing();
    SnapResult step = sizing.ProposeHeight(310);
    EXPECT_EQ(step.height, 390);
    EXPECT_EQ(step.pointerDy, 90);
    EXPECT_TRUE(sizing.panelExpanded);
    EXPECT_EQ(sizing.lastHeight, 390);

    step = sizing.ProposeHeight(395);
    EXPECT_EQ(step.height, 395);
    EXPECT_EQ(step.pointerDy, 0);
    EXPECT_EQ(sizing.lastHeight, 395);

    step = sizing.ProposeHeight(385);
    EXPECT_EQ(step.height, 300);
    EXPECT_EQ(step.pointerDy, -86);  // back to one pixel inside the closed bottom edge
    EXPECT_FALSE(sizing.panelExpanded);
    EXPECT_EQ(sizing.lastHeight, 300);
}

TEST(WindowSizingTest, DragFarAboveTheClosedHeightClosesAtTheLimit) {
    WindowSizing sizing = ReadySizing();
    sizing.ProposeHeight(440);
    const SnapResult step = sizing.ProposeHeight(120);
    EXPECT_EQ(step.height, 300);
    EXPECT_FALSE(step.panelExpanded);
    EXPECT_FALSE(step.labelsShown);
    EXPECT_EQ(step.cornerState, 0);
}

TEST(WindowSizingTest, BelowTheClosedHeightNothingSnapsAndThePointerStays) {
    // Every proposal of a drag upwards from the closed window: the window stays closed and
    // the pointer is never moved (a move would make the next proposal lower still).
    WindowSizing sizing = ReadySizing();
    for (int proposed : {299, 290, 120, -5}) {
        SCOPED_TRACE(proposed);
        const SnapResult step = sizing.ProposeHeight(proposed);
        EXPECT_EQ(step.height, 300);
        EXPECT_EQ(step.pointerDy, 0);
        EXPECT_FALSE(sizing.panelExpanded);
        EXPECT_EQ(sizing.lastHeight, 300);
    }
    // The closed height itself, reached from above, still takes the pointer to the edge.
    sizing.ProposeHeight(440);
    EXPECT_EQ(sizing.ProposeHeight(300).pointerDy, -1);
}

TEST(WindowSizingTest, FramingKeepsTheClientLayoutAndTheState) {
    // Set up unframed (frame 0): tabs end at client y 249, so closed is 270 high.
    const WindowSizing unframed =
        SetUpWindowSizing(249, QRect(0, 0, 401, 400), QRect(0, 0, 401, 400));
    EXPECT_EQ(unframed.collapsedHeight, 270);
    WindowSizing closed = unframed;
    closed.layoutReady = true;
    // A frame of 1 at the sides and the bottom and 22 above.
    const QMargins frame(1, 22, 1, 1);
    const Reframing framed = Reframe(closed, 270, 249, frame);
    EXPECT_TRUE(framed.sizing.layoutReady);
    EXPECT_EQ(framed.sizing.collapsedHeight, 292);
    EXPECT_EQ(framed.sizing.collapsedClientHeight, 269);
    EXPECT_EQ(framed.sizing.extraHeight, 188);
    EXPECT_EQ(framed.sizing.windowWidth, 403);
    EXPECT_EQ(framed.sizing.clientWidth, 401);
    EXPECT_EQ(framed.sizing.lastHeight, 292);
    EXPECT_FALSE(framed.sizing.panelExpanded);
    EXPECT_EQ(framed.outerHeight, 292);

    // An open window keeps its outer height and the height it was last left at.
    WindowSizing open = closed;
    open.panelExpanded = true;
    open.lastHeight = 450;
    const Reframing reopened = Reframe(open, 450, 249, frame);
    EXPECT_TRUE(reopened.sizing.panelExpanded);
    EXPECT_EQ(reopened.sizing.lastHeight, 450);
    EXPECT_EQ(reopened.outerHeight, 450);

    // Opened to the full open layout before the frame came (at start, with the panel saved
    // open), it takes the framed full layout: the height the corner button opens to.
    WindowSizing openAtStart = closed;
    openAtStart.panelExpanded = true;
    openAtStart.lastHeight = 480;
    const Reframing framedOpen = Reframe(openAtStart, 480, 249, frame);
    EXPECT_EQ(framedOpen.outerHeight, 457);
    EXPECT_EQ(framedOpen.sizing.lastHeight, 457);
    WindowSizing byButton = framed.sizing;
    EXPECT_EQ(OpeningHeight(byButton), 457);

    // A frame that goes away again gives the first numbers back.
    const Reframing unframedAgain = Reframe(framed.sizing, 292, 249, QMargins());
    EXPECT_EQ(unframedAgain.sizing.collapsedHeight, 270);
    EXPECT_EQ(unframedAgain.sizing.collapsedClientHeight, 270);
    EXPECT_EQ(unframedAgain.outerHeight, 270);
}

TEST(WindowSizingTest, WindowIsCentredAndKeepsItsCaptionOnTheScreen) {
    EXPECT_EQ(CentredWindowOrigin(QRect(0, 0, 1280, 1024), QSize(571, 295)), QPoint(354, 364));
    EXPECT_EQ(CentredWindowOrigin(QRect(100, 30, 800, 600), QSize(400, 200)), QPoint(300, 230));
    EXPECT_EQ(CentredWindowOrigin(QRect(0, 30, 500, 400), QSize(600, 480)), QPoint(0, 30));
}

TEST(WindowSizingTest, AGrowingWindowMovesUpToEndInsideTheScreen) {
    const QRect available(0, 0, 800, 600);
    EXPECT_EQ(TopInside(available, 174, 295), 174);  // fits where it is
    EXPECT_EQ(TopInside(available, 174, 457), 143);  // bottom edge on the last row
    EXPECT_EQ(TopInside(available, 174, 426), 174);  // exactly to the bottom
    EXPECT_EQ(TopInside(available, 100, 700), 0);    // taller than the screen: top kept in
    // An area that begins lower (a panel above) and ends higher (a panel below).
    EXPECT_EQ(TopInside(QRect(0, 30, 640, 452), 238, 456), 30);
    EXPECT_EQ(TopInside(QRect(0, 30, 640, 452), 238, 300), 182);
}

TEST(WindowSizingTest, NothingSnapsBeforeTheSetUpIsDone) {
    WindowSizing sizing = ReadySizing();
    sizing.layoutReady = false;
    const SnapResult step = sizing.ProposeHeight(310);
    EXPECT_EQ(step.height, 310);
    EXPECT_EQ(step.pointerDy, 0);
    EXPECT_FALSE(sizing.panelExpanded);
    EXPECT_EQ(sizing.lastHeight, 300);
    EXPECT_EQ(LimitedSize(sizing, QSize(10, 20)), QSize(10, 20));
}

TEST(WindowSizingTest, SnapOnlyBelowTheCaptionAndOutsideTheTray) {
    const WindowSizing ready = ReadySizing();
    WindowSizing notReady = ready;
    notReady.layoutReady = false;
    // Window top 100, caption buttons 20 high.
    EXPECT_TRUE(SnapApplies(ready, false, 121, 100, 20));
    EXPECT_FALSE(SnapApplies(ready, false, 120, 100, 20));
    EXPECT_FALSE(SnapApplies(ready, true, 400, 100, 20));
    EXPECT_FALSE(SnapApplies(notReady, false, 400, 100, 20));
}

TEST(WindowSizingTest, WidthIsFixedAndHeightNeverBelowTheClosedOne) {
    const WindowSizing sizing = ReadySizing();
    EXPECT_EQ(LimitedSize(sizing, QSize(500, 100)), QSize(406, 300));
    EXPECT_EQ(LimitedSize(sizing, QSize(200, 420)), QSize(406, 420));
    EXPECT_EQ(LimitedSize(sizing, QSize(406, 300)), QSize(406, 300));
}

TEST(WindowSizingTest, OpeningHeight) {
    WindowSizing sizing = ReadySizing();
    // Last height still the closed one: the full layout, client height + extra.
    EXPECT_EQ(OpeningHeight(sizing), 450);
    sizing.lastHeight = 359;
    EXPECT_EQ(OpeningHeight(sizing), 450);
    sizing.lastHeight = 360;
    EXPECT_EQ(OpeningHeight(sizing), 360);
    sizing.lastHeight = 470;
    EXPECT_EQ(OpeningHeight(sizing), 470);

    // The corner button's opening goes through the snap like any size change.
    WindowSizing fresh = ReadySizing();
    const SnapResult opened = fresh.ProposeHeight(OpeningHeight(fresh));
    EXPECT_EQ(opened.height, 450);
    EXPECT_TRUE(fresh.panelExpanded);
    EXPECT_EQ(fresh.lastHeight, 450);
    const SnapResult closed = fresh.ProposeHeight(fresh.collapsedHeight);
    EXPECT_EQ(closed.height, 300);
    EXPECT_EQ(closed.pointerDy, -1);
    EXPECT_FALSE(fresh.panelExpanded);
}

TEST(WindowSizingTest, PanelLayoutWithRoomForThePanel) {
    const WindowSizing sizing = ReadySizing();
    // d = 360 - 270 = 90, exactly half extra.
    const PanelLayout layout = LayOutPanel(sizing, QRect(0, 0, 401, 360));
    EXPECT_TRUE(layout.panelVisible);
    EXPECT_EQ(layout.sourceTextEdit, QRect(11, 270, 185, 76));
    EXPECT_EQ(layout.sourceResultEdit, QRect(207, 270, 183, 76));
    EXPECT_EQ(layout.cornerButton, QRect(389, 347, 12, 12));
}

TEST(WindowSizingTest, PanelLayoutWithoutRoomSqueezesTheEdits) {
    const WindowSizing sizing = ReadySizing();
    for (int clientHeight : {270, 359}) {
        SCOPED_TRACE(clientHeight);
        const PanelLayout layout = LayOutPanel(sizing, QRect(0, 0, 401, clientHeight));
        EXPECT_FALSE(layout.panelVisible);
        EXPECT_EQ(layout.sourceTextEdit, QRect(0, 270, 401, 1));
        EXPECT_EQ(layout.sourceResultEdit, QRect(0, 270, 401, 1));
        EXPECT_EQ(layout.cornerButton, QRect(389, 257, 12, 12));
    }
}

TEST(WindowSizingTest, GripAndCornerShareTheBottomStrip) {
    EXPECT_EQ(GripBarRect(360, 401), QRect(0, 347, 388, 12));
    EXPECT_EQ(CornerButtonRect(360, 401), QRect(389, 347, 12, 12));
}

TEST(WindowSizingTest, FrameAroundTheTranslationArea) {
    // Client area at screen y 80; tab control on screen from y 130 to 330; tab item ends at 22.
    const QRect frame =
        TranslationFrameRect(401, 80, QRect(2, 2, 60, 20), QRect(110, 130, 300, 200));
    EXPECT_EQ(frame.left(), 207);
    EXPECT_EQ(frame.top(), 75);
    EXPECT_EQ(frame.left() + frame.width(), 390);
    EXPECT_EQ(frame.top() + frame.height(), 253);
}

TEST(WindowSizingTest, CountdownStartsAtTheSecondTickOnly) {
    int32_t ticks = kSourceTextTicksAtStart;
    EXPECT_FALSE(SourceTextCountdownTick(ticks));  // nothing typed yet
    ticks = 0;                                     // the text changed
    std::vector<bool> starts;
    for (int i = 0; i < 5; ++i)
        starts.push_back(SourceTextCountdownTick(ticks));
    EXPECT_EQ(starts, (std::vector<bool>{false, true, false, false, false}));

    ticks = INT32_MAX;
    EXPECT_FALSE(SourceTextCountdownTick(ticks));
    EXPECT_EQ(ticks, INT32_MAX);
}

TEST(WindowSizingTest, TypingStartsOneTranslationOneToTwoSecondsAfterTheLastKey) {
    // Key strokes at these times (in tenths of a second); the timer ticks every whole second.
    const int keys[] = {2, 5, 14, 19, 46};
    int32_t ticks = kSourceTextTicksAtStart;
    std::vector<int> startTimes;
    size_t next = 0;
    for (int now = 1; now <= 100; ++now) {
        while (next < std::size(keys) && keys[next] <= now) {
            ticks = 0;
            ++next;
        }
        if (now % 10 == 0 && SourceTextCountdownTick(ticks)) startTimes.push_back(now);
    }
    // 1.9 s is followed by a start at 3.0 s (no key until 4.6 s), 4.6 s by one at 6.0 s.
    EXPECT_EQ(startTimes, (std::vector<int>{30, 60}));
}

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
