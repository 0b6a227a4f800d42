#include "files/state_dir.h"

#include <cstdlib>
#include <string_view>

namespace orv {

namespace {

// A relative XDG_STATE_HOME is ignored, as the XDG base directories rules ask: it would move with
// the working directory.
bool absolute(const char* path) {
    return path && path[0] == '/';
}

}  // namespace

std::string stateDirectory() {
    if (const char* state = std::getenv("XDG_STATE_HOME"); absolute(state))
        return std::string(state) + "/orvanta";
    if (const char* home = std::getenv("HOME"); absolute(home)) {
        std::string base(home);
        if (base.back() == '/') base.pop_back();
        return base + "/.local/state/orvanta";
    }
    return {};
}

std::string stateFilePath(const char* name) {
    const std::string folder = stateDirectory();
    return folder.empty() ? folder : folder + "/" + name;
}

}  // namespace orv
