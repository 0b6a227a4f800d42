#include "desktop/restore_token_store.h"

#include <unistd.h>

#include <fstream>
#include <system_error>

#include "files/state_dir.h"
#include "files/whole_file.h"

namespace orv::desktop {

namespace {

constexpr const char* kFileName = "remote-desktop-token";

}  // namespace

std::filesystem::path RestoreTokenStore::defaultFile() {
    return stateFilePath(kFileName);
}

std::optional<std::string> RestoreTokenStore::load() const {
    if (file_.empty()) return std::nullopt;
    std::ifstream in(file_);
    std::string token;
    if (!std::getline(in, token) || token.empty()) return std::nullopt;
    return token;
}

// Replaced whole, so a crash leaves either token; readable by the user
// only, never widened for a moment.
bool RestoreTokenStore::save(const std::string& token) const {
    if (file_.empty()) return false;
    std::error_code error;
    const std::filesystem::path folder = file_.parent_path();
    std::filesystem::create_directories(folder, error);
    if (error) return false;
    return replaceFile(file_.string(), token + "\n", 0600).done();
}

void RestoreTokenStore::forget() const {
    if (!file_.empty()) ::unlink(file_.c_str());
}

}  // namespace orv::desktop
