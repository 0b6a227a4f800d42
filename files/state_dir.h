#pragma once
// Where the program keeps what it learns while it runs (the history of
// results, the places of its windows): $XDG_STATE_HOME/orvanta, by default
// ~/.local/state/orvanta. The settings stay in the configuration folder.
#include <string>

namespace orv {

inline constexpr char kHistoryFileName[] = "history";
inline constexpr char kWindowPlacesFileName[] = "window.ini";

// The folder, not created here; empty when neither $XDG_STATE_HOME nor
// $HOME names an absolute folder.
std::string stateDirectory();

// A file of that folder; empty when there is no folder.
std::string stateFilePath(const char* name);

}  // namespace orv
