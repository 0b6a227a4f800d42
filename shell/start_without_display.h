#pragma once
// What the program answers before it needs a window: --help and --version,
// and a plain word when there is no X display to open its window on (Qt
// would otherwise abort with a hint about reinstalling).
#include <optional>

namespace orv {

// The exit code when the program must end before creating its application
// object; nullopt when it should go on.
std::optional<int> answerBeforeTheWindow(int argc, char** argv);

// Where both an X display and Wayland are there, the calculator's windows
// are X11 windows (XWayland): their shape, stay-on-top and the small window
// need X11. An explicit QT_QPA_PLATFORM is left as it is.
void keepWindowsOnX11();

}  // namespace orv
