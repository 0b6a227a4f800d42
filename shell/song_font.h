#pragma once
// The Song (Ming) typeface the panels are drawn in, at a pixel size. Song
// faces differ between systems, so the font names a list: the first one
// installed serves, and a sans CJK face stands in where no Song face is.
#include <QFont>

namespace orv {

QFont songFont(int pixelSize);

}  // namespace orv
