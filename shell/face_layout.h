#pragma once
// Where everything sits on the pictured face, in the main window's client
// coordinates, and how each pictured key answers the mouse buttons.
#include <span>
#include <string_view>

namespace orv {

struct FaceRect {
    int x, y, width, height;
};

struct FaceKey {
    std::string_view name;  // the control's objectName
    FaceRect rect;
    std::string_view hint;
    // The right button shows the pressed picture too (keys whose hint names a
    // right-button function; ktan computes one without showing it).
    bool pressedOnRight;
    // The release restores the released picture for the left button only.
    bool releasedOnLeftOnly;
};

std::span<const FaceKey> faceKeys();
const FaceKey* findFaceKey(std::string_view name);

// What the right button does on a key, in a few words ("反函数", "平方根",
// ...); empty for a key whose right button does nothing of its own.
std::string_view rightButtonFunction(std::string_view name);

// The two shift keys get their hints at start-up; the carriage return breaks
// the hint into two lines.
inline constexpr std::string_view kShiftLeftHint =
    "<<左位移:请不要输入过大值\r小技巧:鼠标右击位移一次";
inline constexpr std::string_view kShiftRightHint = ">>右位移\r小技巧:鼠标右击位移一次";

inline constexpr FaceRect kFaceRect{0, 0, 432, 439};
inline constexpr FaceRect kMaskControlRect{0, 0, 432, 438};
inline constexpr FaceRect kPressedFaceRect{0, 138, 432, 301};  // MAIN_DOWN's place in Image3
inline constexpr FaceRect kDialRect{19, 135, 96, 72};
inline constexpr FaceRect kDisplayRect{34, 43, 361, 59};
inline constexpr FaceRect kGrabHandRect{281, 43, 20, 11};
inline constexpr FaceRect kMinimiseButtonRect{204, 18, 31, 19};
inline constexpr FaceRect kFormulaLineRect{33, 118, 363, 13};
inline constexpr FaceRect kMiniWindowRect{20, 25, 388, 92};
inline constexpr int kWindowWidth = 520;
inline constexpr int kWindowHeight = 539;
inline constexpr int kWindowLeft = 346;
inline constexpr int kWindowTop = 155;

}  // namespace orv
