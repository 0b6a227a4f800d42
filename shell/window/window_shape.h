#pragma once
// The window outline built from the outline mask: pure white is outside,
// anything else inside. Kept free of any window so it can be checked on small
// masks.
#include <QImage>
#include <QRect>
#include <QRegion>
#include <vector>

namespace orv {

// The rectangles the scan adds, in order. `width` and `height` are the mask
// control's size: rows 1 to `height` inclusive are scanned, row 0 never; a
// pixel outside the picture counts as not white.
//
// The scan steps over the pixel that ended a dark run without testing it, so
// a dark run followed by one white pixel and more dark is added as one
// rectangle spanning both runs and the gap. That is how the outline has
// always been cut, and the face's pictures are drawn for it.
std::vector<QRect> outlineRects(const QImage& mask, int width, int height);

// The union of outlineRects: what shape() applies to the main window.
QRegion outlineRegion(const QImage& mask, int width, int height);

}  // namespace orv

namespace orv {

// The outline at a screen's own pixels, from the mask of a denser picture set
// (its density is the mask's device pixel ratio): the mask is brought to the
// screen's `ratio` (smoothly, then cut at half tone) and scanned as above,
// rows 1 to `layoutHeight` × `ratio`. With the mask's own ratio it is the
// mask's exact outline.
QRegion deviceOutlineRegion(const QImage& denseMask, int layoutHeight, qreal ratio);

}  // namespace orv
