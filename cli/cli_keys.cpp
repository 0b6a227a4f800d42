// orvanta-cli keys: a fresh calculator, keys pressed in order, one JSON
// object per key with everything the face would show.
#include <charconv>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>

#include "cli/commands.h"
#include "cli/json_line.h"
#include "engine/calculator.h"
#include "headless/headless_face.h"
#include "headless/key_script.h"
#include "words/output_form.h"

namespace orv::cli {

namespace {

int usage(const std::string& message) {
    std::cerr << "orvanta-cli keys: " << message << "\n";
    return 2;
}

std::string extendedText(Real value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.18Lg", value);
    return buffer;
}

const char* radixName(Radix radix) {
    switch (radix) {
        case Radix::Hex:
            return "hex";
        case Radix::Oct:
            return "oct";
        case Radix::Bin:
            return "bin";
        default:
            return "dec";
    }
}

void printState(const std::string& key, const Calculator& calc, const HeadlessFace& face) {
    static constexpr std::pair<Lamp, const char*> kLampNames[] = {
        {Lamp::SoundOn, "sound_on"}, {Lamp::MemOn, "mem_on"},     {Lamp::ErrorOn, "error_on"},
        {Lamp::AngleJd, "angle_jd"}, {Lamp::AngleHd, "angle_hd"}, {Lamp::AddOn, "add_on"},
        {Lamp::SubOn, "sub_on"},     {Lamp::SumOn, "sum_on"},     {Lamp::DivOn, "div_on"}};
    const CalcState& s = calc.state();
    std::vector<std::string> lamps;
    for (auto [lamp, name] : kLampNames)
        if (face.lamp(lamp)) lamps.emplace_back(name);
    JsonLine json;
    json.text("key", key);
    json.text("display", face.display());
    json.text("shown", s.shownText);
    json.text("entry", s.entryText);
    json.text("operand", s.operandText);
    json.number("pending", s.pendingOp);
    json.text("value", extendedText(s.displayValue));
    json.text("memory", extendedText(s.memoryValue));
    json.text("formula", face.formulaLine());
    json.text("tooltip", face.tooltip());
    json.list("lamps", lamps);
    json.text("radix", radixName(s.radixMode));
    json.text("angle", s.angleDegrees ? "deg" : "rad");
    json.list("spoken", face.events().spoken);
    json.list("sent", face.events().sent);
    json.text("clipboard", face.clipboard());
    json.list("boxes", face.events().boxes);
    std::cout << json.finish() << "\n";
}

// The first line of the banner file, when the system folder has one.
std::optional<std::string> bannerFromSystemDir() {
    const char* dir = std::getenv("ORVANTA_SYSTEM_DIR");
    if (!dir) return std::nullopt;
    std::ifstream file(std::string(dir) + "/Brelnum.ini");
    std::string line;
    if (!file || !std::getline(file, line)) return std::nullopt;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
}

struct KeysOptions {
    CalcSettings settings;
    bool voiceOn = true;
    bool degrees = true;
    bool output = false;
    std::string clipboard;
    int firstKey = 1;
};

// Reads the options; returns the exit status of a usage error, or 0.
int readOptions(int argc, char** argv, KeysOptions& options) {
    int i = 1;
    auto value = [&](const char* option) -> const char* {
        if (i + 1 >= argc) return nullptr;
        (void)option;
        return argv[++i];
    };
    for (; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--precision") {
            const char* p = value("--precision");
            if (!p) return usage("--precision needs a value");
            // A whole number only: "1.5" or "1e1" would silently become 1.
            int places = 0;
            const char* end = p + std::strlen(p);
            auto [stop, error] = std::from_chars(p, end, places);
            if (error != std::errc() || stop != end || places < -1 || places > 15)
                return usage("precision is -1 to 15");
            options.settings.precision = std::to_string(places);
        } else if (arg == "--separators") {
            options.settings.separators = true;
        } else if (arg == "--radians") {
            options.degrees = false;
        } else if (arg == "--voice") {
            const char* v = value("--voice");
            if (!v || (std::strcmp(v, "on") && std::strcmp(v, "off")))
                return usage("--voice on|off");
            options.voiceOn = std::strcmp(v, "on") == 0;
        } else if (arg == "--output") {
            options.output = true;
        } else if (arg == "--form") {
            const char* v = value("--form");
            auto form = v ? outputFormNamed(v) : std::nullopt;
            if (!form) return usage("--form N8|N15|N4|N5");
            options.settings.outputForm = *form;
        } else if (arg == "--with-formula") {
            options.settings.withFormula = true;
        } else if (arg == "--autoclip") {
            options.settings.copyShown = true;
        } else if (arg == "--clip-output") {
            options.settings.copyOutput = true;
        } else if (arg == "--capture") {
            const char* v = value("--capture");
            if (!v || std::strlen(v) != 1 || v[0] < '1' || v[0] > '4')
                return usage("--capture 1|2|3|4");
            options.settings.captureMode = v[0] - '0';
        } else if (arg == "--clipboard") {
            const char* v = value("--clipboard");
            if (!v) return usage("--clipboard needs a text");
            options.clipboard = v;
        } else if (arg.starts_with("--")) {
            return usage("unknown option " + arg);
        } else {
            break;
        }
    }
    options.firstKey = i;
    return 0;
}

}  // namespace

int runKeys(int argc, char** argv) {
    KeysOptions options;
    if (int status = readOptions(argc, argv, options)) return status;
    HeadlessFace face;
    face.setClipboardText(options.clipboard);
    Calculator calc(face);
    calc.settings() = options.settings;
    calc.state().voiceOn = options.voiceOn;
    calc.state().angleDegrees = options.degrees;
    calc.state().autoOutputOn = options.output;
    if (auto banner = bannerFromSystemDir()) calc.state().bannerText = *banner;
    calc.start();
    for (int i = options.firstKey; i < argc; ++i) {
        std::string key = argv[i];
        face.clearEvents();
        if (!pressKeyArgument(key, calc, face)) return usage("unknown key " + key);
        printState(key, calc, face);
    }
    return 0;
}

}  // namespace orv::cli
