#pragma once
// The fifteen keys of the "Setup" section, in the order they are loaded, and
// their reading: total, so any text in the file gives a usable setting.
#include <array>
#include <string>
#include <string_view>

#include "settings/settings_file.h"

namespace orv::setup {

inline constexpr std::string_view kAutoCopyTo = "Device_AutoCopyTo";
inline constexpr std::string_view kSeparators = "Device_1000";
inline constexpr std::string_view kWithFormula = "Device_input_bds";
inline constexpr std::string_view kEndWithSpace = "Device_input_space";
inline constexpr std::string_view kPressEnter = "Device_input_enter";
inline constexpr std::string_view kCopyOutput = "Device_input_clip";
inline constexpr std::string_view kCopyShown = "Device_input_autoclip";
inline constexpr std::string_view kIgnoreTopmost = "Device_find_windows";
inline constexpr std::string_view kVoice = "Device_sound";
inline constexpr std::string_view kDegrees = "Device_angle";
inline constexpr std::string_view kTaxBase = "Device_gs1600";
inline constexpr std::string_view kTaxDeductions = "Device_gs_0";
inline constexpr std::string_view kCapture = "Device_capture";
inline constexpr std::string_view kOutputType = "Device_output_type";
inline constexpr std::string_view kPrecision = "Device_point";

inline constexpr std::array<std::string_view, 15> kLoadOrder = {
    kAutoCopyTo, kSeparators,    kWithFormula,   kEndWithSpace, kPressEnter,
    kCopyOutput, kCopyShown,     kIgnoreTopmost, kVoice,        kDegrees,
    kTaxBase,    kTaxDeductions, kCapture,       kOutputType,   kPrecision};

inline constexpr int kPrecisionMin = -1;
inline constexpr int kPrecisionMax = 15;

// Booleans are stored as "1" and "0".
inline std::string boolText(bool on) {
    return on ? "1" : "0";
}

struct SetupValues {
    // "1" turns output on; empty means missing (then "0" is written); any
    // other text leaves it off.
    std::string autoCopyTo;
    bool separators = false;
    bool withFormula = false;
    bool endWithSpace = false;
    bool pressEnter = false;
    bool copyOutput = false;
    bool copyShown = false;
    bool ignoreTopmost = true;
    bool voice = true;
    bool degrees = true;
    std::string taxBase;  // empty when missing (the field then shows "1600")
    std::string taxDeductions;
    int capture = 1;     // 1 sum, 2 difference, 3 product, 4 quotient
    int outputType = 1;  // 1 character by character, 2 as a whole
    // "-1" … "15" as a plain integer, or empty when missing (the field then
    // shows "-1"); any other text reads as "-1".
    std::string precision;
};

SetupValues readSetup(const SetupSnapshot& file);

}  // namespace orv::setup
