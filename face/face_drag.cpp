#include "face/face_drag.h"

namespace orv {

namespace {

// The small window's visible part is (20, 25)-(408, 117) of the face; the
// positions below put that rectangle flush against a screen edge.
constexpr int kVisibleLeft = 20;
constexpr int kVisibleTop = 25;
constexpr int kVisibleRight = 408;
// A snapped edge lets go once the mouse has moved this far away from it.
constexpr int kLoosenDistance = 25;
constexpr int kMiniHeight = 92;
constexpr int kMiniWidth = 388;

// Per edge: how near the window's position must come to snap, where it then
// sits (flush), and where it jumps when it lets go (clear of the edge, so it
// does not snap again at once). Bottom and right count from the screen's
// far edge.
constexpr int kSnapTopAt = -10;
constexpr int kSnappedTop = -kVisibleTop;
constexpr int kLoosenedTop = 30;
constexpr int kSnapBottomWithin = 135;
constexpr int kSnappedBottom = 116;
constexpr int kLoosenedBottom = 140;
constexpr int kSnapLeftAt = 0;
constexpr int kSnappedLeft = -kVisibleLeft;
constexpr int kLoosenedLeft = 30;
constexpr int kSnapRightWithin = 430;
constexpr int kSnappedRight = kVisibleRight;
constexpr int kLoosenedRight = 440;

void snapTop(const DragStep& s, DragResult& r, DragState& state) {
    if (r.top <= kSnapTopAt && !state.snappedY) {
        r.top = kSnappedTop;
        state.snappedY = true;
    } else if (state.snappedY && s.y - s.dragStartY > kLoosenDistance &&
               s.cursorY < s.screenHeight - kMiniHeight) {
        r.top = kLoosenedTop;
        state.snappedY = false;
    }
}

void snapBottom(const DragStep& s, DragResult& r, DragState& state) {
    if (r.top >= s.screenHeight - kSnapBottomWithin && !state.snappedY) {
        r.top = s.screenHeight - kSnappedBottom;
        state.snappedY = true;
    } else if (state.snappedY && s.dragStartY - s.y > kLoosenDistance && s.cursorY > kMiniHeight) {
        r.top = s.screenHeight - kLoosenedBottom;
        state.snappedY = false;
    }
}

void snapLeft(const DragStep& s, DragResult& r, DragState& state) {
    if (r.left <= kSnapLeftAt && !state.snappedX) {
        r.left = kSnappedLeft;
        state.snappedX = true;
    } else if (state.snappedX && s.x - s.dragStartX > kLoosenDistance &&
               s.cursorX < s.screenWidth - kMiniWidth) {
        r.left = kLoosenedLeft;
        state.snappedX = false;
    }
}

void snapRight(const DragStep& s, DragResult& r, DragState& state) {
    if (r.left >= s.screenWidth - kSnapRightWithin && !state.snappedX) {
        r.left = s.screenWidth - kSnappedRight;
        state.snappedX = true;
    } else if (state.snappedX && s.dragStartX - s.x > kLoosenDistance && s.cursorX > kMiniWidth) {
        r.left = s.screenWidth - kLoosenedRight;
        state.snappedX = false;
    }
}

}  // namespace

DragResult dragMove(const DragStep& s, DragState& state) {
    DragResult r{s.left, s.top, 0, 0};
    if (!state.snappedY) {
        r.followDy = s.y - s.dragStartY;
        r.top += r.followDy;
    }
    if (!state.snappedX) {
        r.followDx = s.x - s.dragStartX;
        r.left += r.followDx;
    }
    if (!s.miniWindowOn) return r;
    // Each rule sees the position and flags the rules before it left.
    snapTop(s, r, state);
    snapBottom(s, r, state);
    snapLeft(s, r, state);
    snapRight(s, r, state);
    return r;
}

}  // namespace orv
