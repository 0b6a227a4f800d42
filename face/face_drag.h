#pragma once
// Moving the window by dragging its face, with the small display-only
// window's edge snapping. Plain arithmetic on positions, no window involved.

namespace orv {

struct DragState {
    bool snappedX = false;
    bool snappedY = false;
};

struct DragStep {
    int left, top;               // the window's screen position before the move
    int x, y;                    // the mouse, in face coordinates
    int dragStartX, dragStartY;  // the press that started the drag
    int cursorX, cursorY;        // the mouse on the screen
    int screenWidth, screenHeight;
    bool miniWindowOn;
};

struct DragResult {
    int left, top;
    // How far the unit-conversion window follows (the move before snapping).
    int followDx, followDy;
};

// One mouse move of a face drag; updates the snap flags.
DragResult dragMove(const DragStep& step, DragState& state);

}  // namespace orv
