#pragma once
// How the grab joins separate numbers of a selection. The numbers are the
// ones the capture setting has always stored.

namespace orv {

enum class CaptureMode {
    Sum = 1,         // "+"
    Difference = 2,  // "-"
    Product = 3,     // "*"
    Quotient = 4,    // "/"
};

// A stored or typed number as a mode; a number outside 1-4 joins by "+", as
// the grab always has.
constexpr CaptureMode captureModeFromNumber(int number) {
    return number >= 1 && number <= 4 ? static_cast<CaptureMode>(number) : CaptureMode::Sum;
}

constexpr int captureModeNumber(CaptureMode mode) {
    return static_cast<int>(mode);
}

}  // namespace orv
