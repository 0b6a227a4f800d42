#include "desktop/restore_token_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <system_error>

namespace orv::desktop {

namespace {

constexpr const char* kFileName = "remote-desktop-token";

std::filesystem::path absoluteFromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (!value || value[0] != '/') return {};
    return value;
}

bool writeAll(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

std::filesystem::path RestoreTokenStore::defaultFile() {
    // The base-directory rules ignore a relative folder.
    std::filesystem::path state = absoluteFromEnvironment("XDG_STATE_HOME");
    if (state.empty()) {
        const std::filesystem::path home = absoluteFromEnvironment("HOME");
        if (home.empty()) return {};
        state = home / ".local" / "state";
    }
    return state / "orvanta" / kFileName;
}

std::optional<std::string> RestoreTokenStore::load() const {
    if (file_.empty()) return std::nullopt;
    std::ifstream in(file_);
    std::string token;
    if (!std::getline(in, token) || token.empty()) return std::nullopt;
    return token;
}

// Written beside and renamed over the old one, so a crash leaves either
// token whole; created with the user's permissions only, never widened
// for a moment.
bool RestoreTokenStore::save(const std::string& token) const {
    if (file_.empty()) return false;
    std::error_code error;
    const std::filesystem::path folder = file_.parent_path();
    std::filesystem::create_directories(folder, error);
    if (error) return false;
    const std::filesystem::path partial = file_.string() + ".new";
    const int fd = ::open(partial.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    const bool written = ::fchmod(fd, 0600) == 0 && writeAll(fd, token + "\n") && ::fsync(fd) == 0;
    if (::close(fd) != 0 || !written || ::rename(partial.c_str(), file_.c_str()) != 0) {
        ::unlink(partial.c_str());
        return false;
    }
    return true;
}

void RestoreTokenStore::forget() const {
    if (!file_.empty()) ::unlink(file_.c_str());
}

}  // namespace orv::desktop
