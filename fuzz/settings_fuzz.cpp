// The settings file of any bytes: read it, write one key, read it again.
// The key reads back as written, every other setting reads as before, and
// every other line of the file keeps its bytes.
#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "settings/settings_file.h"
#include "settings/setup_keys.h"

namespace {

std::string folder() {
    static const std::string made = [] {
        const char* base = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
        std::string pattern = std::string(base) + "/orvanta-settings-fuzz.XXXXXX";
        if (!mkdtemp(pattern.data())) orv::fuzz::fail("no temporary folder", pattern);
        return pattern;
    }();
    return made;
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A line end ends a line; a last line without one is a line too (a write
// may end it, with the file's own CR LF or LF).
std::vector<std::string> lines(const std::string& bytes) {
    std::vector<std::string> out;
    std::string line;
    for (char c : bytes) {
        if (c == '\n') {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            out.push_back(line);
            line.clear();
        } else {
            line += c;
        }
    }
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty()) out.push_back(line);
    return out;
}

// The new file is the old one with one hunk changed: at most one old line
// replaced, and at most a section header, the key's line and a comment line
// closing a bracket left open at the end added.
void checkOneHunk(const std::string& before, const std::string& after) {
    const auto a = lines(before), b = lines(after);
    std::size_t head = 0;
    while (head < a.size() && head < b.size() && a[head] == b[head]) ++head;
    std::size_t tail = 0;
    while (tail < a.size() - head && tail < b.size() - head &&
           a[a.size() - 1 - tail] == b[b.size() - 1 - tail])
        ++tail;
    const std::size_t removed = a.size() - head - tail, added = b.size() - head - tail;
    orv::fuzz::check(removed <= 1 && added <= 3, "a write changed other lines",
                     before + "\n----\n" + after);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const orv::fuzz::CpuTimeLimit limit;
    orv::fuzz::Bytes bytes(data, size);
    const std::string_view key =
        orv::setup::kLoadOrder[bytes.byte() % orv::setup::kLoadOrder.size()];
    const std::string value = bytes.text(40);
    const std::string contents = bytes.rest();

    const std::string path = folder() + "/settings.ini";
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << contents;
    }
    const orv::SettingsFile file(path);
    const orv::SetupSnapshot before = file.read();
    const orv::SettingsWrite written = file.write(key, value);
    const std::string after = readFile(path);
    if (written == orv::SettingsWrite::Failed) {
        // Only a file whose key the reader would not see is refused, and untouched.
        orv::fuzz::check(contents.find('\0') != std::string::npos, "a write failed", contents);
        orv::fuzz::check(after == contents, "a failed write changed the file", contents);
        return 0;
    }
    orv::fuzz::check(written == orv::SettingsWrite::Written, "a small file was not ours", contents);
    checkOneHunk(contents, after);

    const orv::SetupSnapshot reread = file.read();
    orv::fuzz::check(reread.text(key) == value, "the key does not read back as written",
                     std::string(key) + "=" + value + "\n----\n" + after);
    for (std::string_view other : orv::setup::kLoadOrder) {
        if (other == key) continue;
        orv::fuzz::check(reread.text(other) == before.text(other), "another setting changed",
                         std::string(other) + "\n----\n" + contents + "\n----\n" + after);
    }
    return 0;
}
