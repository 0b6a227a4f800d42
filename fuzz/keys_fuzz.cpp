// Key sequences on a calculator without a window: every key of the face with
// each button, dial clicks anywhere, constants, the display menu, clipboard
// texts, grabs and panel formulas, decoded from the input bytes. A digit never
// takes the entry past 14 characters (function keys, constants and the point
// key may make it longer), the point key never adds a second point, the
// display never draws more than its 14 cells, and it holds only characters
// the glyph pictures draw.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/calculator.h"
#include "fuzz/fuzz_support.h"
#include "headless/headless_face.h"
#include "headless/key_script.h"
#include "tools/constants_table.h"

namespace {

constexpr std::size_t kCells = 14;
constexpr int kMostKeys = 256;

const std::vector<std::string>& faceKeys() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (auto keys : {orv::entryAndOperatorKeys(), orv::scientificKeys()})
            for (const orv::KeyEntry& key : keys) all.emplace_back(key.control);
        return all;
    }();
    return names;
}

std::string decodeKey(orv::fuzz::Bytes& in) {
    static const char* const kDial[] = {"hex", "dec", "oct", "bin"};
    static const char* const kMenu[] = {"N3", "N8", "N15", "N4", "N5"};
    static const char* const kButtons[] = {"", ":r", ":m"};
    const std::uint8_t op = in.byte();
    switch (op % 12) {
        case 6:
            return std::string("dial:") + kDial[in.byte() % 4];
        case 7: {
            // Around the dial's 100 x 60 picture, edges and outside included.
            const int x = in.byte() % 130 - 15, y = in.byte() % 90 - 15;
            return "dial@" + std::to_string(x) + "," + std::to_string(y);
        }
        case 8:
            return "const:" + std::to_string(1 + in.byte() % orv::kConstantRows);
        case 9:
            return kMenu[in.byte() % 5];
        case 10:
            return (op & 0x10) ? "input_hand" : "clip=" + in.text(64);
        case 11:
            return "panel=" + in.text(64);
        default: {
            const auto& keys = faceKeys();
            return keys[in.byte() % keys.size()] + kButtons[(op >> 4) % 3];
        }
    }
}

// The key's control name without a button suffix.
std::string controlOf(const std::string& key) {
    return key.substr(0, key.find(':'));
}

bool digitKey(const std::string& control) {
    return control.size() == 2 && control[0] == 'k' &&
           ((control[1] >= '0' && control[1] <= '9') || (control[1] >= 'a' && control[1] <= 'f'));
}

void checkFace(const std::string& key, const std::string& pressed, const std::string& entryBefore,
               const orv::Calculator& calc, const orv::HeadlessFace& face) {
    const std::string& entry = calc.state().entryText;
    const std::string context =
        pressed + "-> display '" + face.display() + "', entry '" + entry + "'";
    const std::string control = controlOf(key);
    if (digitKey(control) && entry.size() > entryBefore.size())
        orv::fuzz::check(entry.size() <= kCells, "a digit took the entry over 14 characters",
                         context);
    if (control == "kp" && entry != entryBefore)
        orv::fuzz::check(entry.find('.') == entry.rfind('.'), "the entry holds two points",
                         context);
    orv::fuzz::check(face.display().size() <= kCells, "more than 14 cells drawn", context);
    orv::fuzz::check(orv::fuzz::drawableByGlyphs(face.display()),
                     "the display holds a character no glyph draws", context);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const orv::fuzz::CpuTimeLimit limit;
    orv::fuzz::Bytes in(data, size);
    orv::HeadlessFace face;
    orv::Calculator calc(face);
    const std::uint8_t setup = in.byte();
    calc.setStartConditions({.voiceOn = (setup & 1) != 0,
                             .angleDegrees = (setup & 2) == 0,
                             .autoOutputOn = (setup & 4) != 0});
    orv::CalcSettings settings;
    settings.separators = setup & 8;
    settings.precision = std::to_string(static_cast<int>(in.byte() % 17) - 1);
    settings.captureMode = orv::captureModeFromNumber(1 + (setup >> 4) % 4);
    calc.useSettings(settings);
    calc.start();
    std::string pressed;
    for (int n = 0; n < kMostKeys && !in.empty(); ++n) {
        const std::string key = decodeKey(in);
        face.clearEvents();
        const std::string entryBefore = calc.state().entryText;
        orv::fuzz::check(orv::pressKeyArgument(key, calc, face), "a decoded key names no key", key);
        pressed += key + " ";
        checkFace(key, pressed, entryBefore, calc, face);
    }
    return 0;
}
