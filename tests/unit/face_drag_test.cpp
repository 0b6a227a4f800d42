// Dragging the face: the small display-only window snaps to each screen edge
// and lets go once the mouse moves far enough away; the full window never
// snaps. Each table is one drag, step by step.
#include "face/face_drag.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

constexpr int kW = 1280;
constexpr int kH = 800;

struct Step {
    const char* what;
    int left, top;            // the window before the move
    int x, y;                 // the mouse on the face
    int startX, startY;       // the press
    int cursorX, cursorY;     // the mouse on the screen
    int wantLeft, wantTop;    // the window after it
    bool snappedX, snappedY;  // the flags after it
};

void drag(std::initializer_list<Step> steps, DragState state = {}) {
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        const DragResult r = dragMove(DragStep{s.left, s.top, s.x, s.y, s.startX, s.startY,
                                               s.cursorX, s.cursorY, kW, kH, true},
                                      state);
        EXPECT_EQ(r.left, s.wantLeft);
        EXPECT_EQ(r.top, s.wantTop);
        EXPECT_EQ(state.snappedX, s.snappedX);
        EXPECT_EQ(state.snappedY, s.snappedY);
    }
}

TEST(DragSnapping, TopEdge) {
    drag({
        {"up, not yet near", 100, 10, 50, 30, 50, 40, 150, 40, 100, 0, false, false},
        {"within reach: flush", 100, 0, 50, 30, 50, 40, 150, 30, 100, -25, false, true},
        {"snapped: follows sideways only", 100, -25, 60, 0, 50, 40, 160, 0, 110, -25, false, true},
        {"26 px down lets go", 100, -25, 50, 66, 50, 40, 150, 66, 100, 30, false, false},
    });
    drag({{"exactly 25 px does not", 100, -25, 50, 65, 50, 40, 150, 65, 100, -25, false, true},
          {"nor near the bottom", 100, -25, 50, 70, 50, 40, 150, kH - 92, 100, -25, false, true}},
         DragState{false, true});
}

TEST(DragSnapping, BottomLeftAndRightEdges) {
    drag({
        {"bottom: flush", 100, kH - 140, 50, 45, 50, 40, 150, 700, 100, kH - 116, false, true},
        {"bottom: lets go", 100, kH - 116, 50, 10, 50, 40, 150, 93, 100, kH - 140, false, false},
    });
    drag({
        {"left: flush", 5, 300, 40, 40, 50, 40, 30, 340, -20, 300, true, false},
        {"left: lets go", -20, 300, 80, 40, 50, 40, 100, 340, 30, 300, false, false},
    });
    drag({
        {"right: flush", kW - 440, 300, 60, 40, 50, 40, 1000, 340, kW - 408, 300, true, false},
        {"right: lets go", kW - 408, 300, 20, 40, 50, 40, 389, 340, kW - 440, 300, false, false},
    });
}

TEST(DragSnapping, TheFullWindowNeverSnaps) {
    DragState state;
    const DragResult r = dragMove(DragStep{-200, -300, 10, 10, 50, 40, 0, 0, kW, kH, false}, state);
    EXPECT_EQ(r.left, -240);
    EXPECT_EQ(r.top, -330);
    EXPECT_EQ(r.followDx, -40);
    EXPECT_EQ(r.followDy, -30);
    EXPECT_FALSE(state.snappedX || state.snappedY);
}

TEST(DragSnapping, TheUnitWindowFollowsTheMoveBeforeSnapping) {
    DragState state;
    const DragResult r = dragMove(DragStep{100, 0, 50, 30, 50, 40, 150, 30, kW, kH, true}, state);
    EXPECT_EQ(r.top, -25);
    EXPECT_EQ(r.followDy, -10);
}

}  // namespace
}  // namespace orv
