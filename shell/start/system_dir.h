#pragma once
// The folder that holds the settings file and the banner file:
// $ORVANTA_SYSTEM_DIR when set, else $XDG_CONFIG_HOME/orvanta (default
// ~/.config/orvanta). Created when missing; never ends with a separator.
#include <QString>

namespace orv {

QString systemDir();

}  // namespace orv
