#pragma once
// Where the desktop's grant of a keyboard is kept between runs: the token
// restores the grant without asking the user again, so it is a credential
// only the user may read.
#include <filesystem>
#include <optional>
#include <string>

namespace orv::desktop {

class RestoreTokenStore {
public:
    // $XDG_STATE_HOME/orvanta/, else ~/.local/state/orvanta/; empty when
    // neither names an absolute folder.
    static std::filesystem::path defaultFile();

    explicit RestoreTokenStore(std::filesystem::path file) : file_(std::move(file)) {}

    std::optional<std::string> load() const;
    // Replaces the kept token (readable by the user only); false when it
    // could not be written.
    bool save(const std::string& token) const;
    void forget() const;

private:
    std::filesystem::path file_;
};

}  // namespace orv::desktop
