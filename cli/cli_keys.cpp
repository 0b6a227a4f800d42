// orvanta-cli keys: a fresh calculator, keys pressed in order, one JSON
// object per key with everything the face would show.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "cli/commands.h"
#include "cli/json_line.h"
#include "engine/calculator.h"
#include "headless/headless_face.h"
#include "headless/key_script.h"
#include "settings/banner_text.h"
#include "words/output_form.h"

namespace orv::cli {

namespace {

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
    json.number("pending", pendingCode(s.pendingOp));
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

// The banner the desktop program would show: the first line of the banner
// file in the system folder, read as the desktop reads it; the default line
// when there is no such file (the desktop would create it with that line); an
// empty line when it cannot be read. Nothing is created here.
std::optional<std::string> bannerFromSystemDir() {
    const char* dir = std::getenv("ORVANTA_SYSTEM_DIR");
    if (!dir) return std::nullopt;
    const std::filesystem::path path = std::filesystem::path(dir) / kBannerFileName;
    std::error_code error;
    if (!std::filesystem::exists(path, error)) return std::nullopt;
    std::ifstream file(path, std::ios::binary);
    if (!file || std::filesystem::is_directory(path, error)) return std::string();
    const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    return bannerLineOf(bytes);
}

struct KeysOptions {
    CalcSettings settings;
    int precision = -1;
    std::string voice = "on";
    bool radians = false;
    bool output = false;
    std::string clipboard;
    std::vector<std::string> keys;
};

int runKeys(const KeysOptions& options) {
    HeadlessFace face;
    face.setClipboardText(options.clipboard);
    Calculator calc(face);
    calc.settings() = options.settings;
    calc.settings().precision = std::to_string(options.precision);
    calc.state().voiceOn = options.voice == "on";
    calc.state().angleDegrees = !options.radians;
    calc.state().autoOutputOn = options.output;
    if (auto banner = bannerFromSystemDir()) calc.state().bannerText = *banner;
    calc.start();
    for (const std::string& key : options.keys) {
        face.clearEvents();
        if (!pressKeyArgument(key, calc, face)) failUsage("unknown key '" + key + "'");
        printState(key, calc, face);
    }
    return 0;
}

}  // namespace

void addKeysCommand(CLI::App& app) {
    auto options = std::make_shared<KeysOptions>();
    CLI::App& command = addSubcommand(
        app, "keys", "[OPTIONS] KEY...",
        "Press KEYs on a fresh calculator and print its state after each as a JSON line",
        [options] { return runKeys(*options); });
    CalcSettings& settings = options->settings;
    addWholeNumberOption(command, "--precision", options->precision, -1, 15,
                         "Decimal precision setting (-1: as many decimals as there are)");
    command.add_flag("--separators", settings.separators, "Thousands separators on");
    command.add_flag("--radians", options->radians, "Start in radian mode");
    command.add_option("--voice", options->voice, "Voice prompts")
        ->check(CLI::IsMember({"on", "off"}).description(""))
        ->type_name("on|off");
    command.add_flag("--output", options->output,
                     "Output to the window beneath on (the texts are recorded, not sent)");
    command
        .add_option_function<std::string>(
            "--form",
            [&settings](const std::string& name) {
                const auto form = outputFormNamed(name);
                if (!form)
                    throw CLI::ValidationError("--form", "'" + name + "' is not N8, N15, N4 or N5");
                settings.outputForm = *form;
            },
            "Output form")
        ->type_name("N8|N15|N4|N5");
    command.add_flag("--with-formula", settings.withFormula,
                     "Output the formula together with the result");
    command.add_flag("--autoclip", settings.copyShown, "Copy every shown text to the clipboard");
    command.add_flag("--clip-output", settings.copyOutput,
                     "Also put the output text on the clipboard");
    addCaptureOption(command, settings.captureMode);
    command.add_option("--clipboard", options->clipboard, "What the clipboard holds at the start")
        ->type_name("TEXT");
    command
        .add_option("KEY", options->keys,
                    "Control names, dial:BASE, dial@X,Y, const:ROW, unit:COLUMN,ROW, "
                    "N3..N5, clip=TEXT, input_hand, panel=FORMULA, copy, paste, history:N")
        ->required();
}

}  // namespace orv::cli
