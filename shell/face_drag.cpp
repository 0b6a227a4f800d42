#include "shell/face_drag.h"

namespace orv {

namespace {

// The small window's visible part is (20, 25)-(408, 117) of the face; the
// thresholds below put that rectangle flush against a screen edge.
constexpr int kLoosenDistance = 25;
constexpr int kMiniHeight = 92;
constexpr int kMiniWidth = 388;

void snapTop(const DragStep& s, DragResult& r, DragState& state) {
    if (r.top <= -10 && !state.snappedY) {
        r.top = -25;
        state.snappedY = true;
    } else if (state.snappedY && s.y - s.dragStartY > kLoosenDistance &&
               s.cursorY < s.screenHeight - kMiniHeight) {
        r.top = 30;
        state.snappedY = false;
    }
}

void snapBottom(const DragStep& s, DragResult& r, DragState& state) {
    if (r.top >= s.screenHeight - 135 && !state.snappedY) {
        r.top = s.screenHeight - 116;
        state.snappedY = true;
    } else if (state.snappedY && s.dragStartY - s.y > kLoosenDistance && s.cursorY > kMiniHeight) {
        r.top = s.screenHeight - 140;
        state.snappedY = false;
    }
}

void snapLeft(const DragStep& s, DragResult& r, DragState& state) {
    if (r.left <= 0 && !state.snappedX) {
        r.left = -20;
        state.snappedX = true;
    } else if (state.snappedX && s.x - s.dragStartX > kLoosenDistance &&
               s.cursorX < s.screenWidth - kMiniWidth) {
        r.left = 30;
        state.snappedX = false;
    }
}

void snapRight(const DragStep& s, DragResult& r, DragState& state) {
    if (r.left >= s.screenWidth - 430 && !state.snappedX) {
        r.left = s.screenWidth - 408;
        state.snappedX = true;
    } else if (state.snappedX && s.dragStartX - s.x > kLoosenDistance && s.cursorX > kMiniWidth) {
        r.left = s.screenWidth - 440;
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
