#include "shell/window/virtual_keys.h"

#include "face/virtual_key_codes.h"

namespace orv {

namespace {

struct KeyCode {
    int qtKey;
    int virtualKey;
};

// Keys of the numeric pad, told apart by Qt's keypad modifier. With NumLock
// off the pad sends navigation keys, which share their codes with the
// navigation block, so those fall through to the main table.
constexpr KeyCode kKeypad[] = {
    {Qt::Key_Plus, vk::kPadAdd},          {Qt::Key_Minus, vk::kPadSubtract},
    {Qt::Key_Asterisk, vk::kPadMultiply}, {Qt::Key_Slash, vk::kPadDivide},
    {Qt::Key_Period, vk::kPadPoint},      {Qt::Key_Comma, vk::kPadPoint},
    {Qt::Key_Enter, vk::kReturn},
};

constexpr KeyCode kMain[] = {
    {Qt::Key_Return, vk::kReturn},
    {Qt::Key_Enter, vk::kReturn},
    {Qt::Key_Escape, vk::kEscape},
    {Qt::Key_Backspace, vk::kBackspace},
    {Qt::Key_Tab, vk::kTab},
    {Qt::Key_Space, vk::kSpace},
    {Qt::Key_PageUp, vk::kPageUp},
    {Qt::Key_PageDown, vk::kPageDown},
    {Qt::Key_End, vk::kEnd},
    {Qt::Key_Home, vk::kHome},
    {Qt::Key_Left, vk::kLeft},
    {Qt::Key_Up, vk::kUp},
    {Qt::Key_Right, vk::kRight},
    {Qt::Key_Down, vk::kDown},
    {Qt::Key_Insert, vk::kInsert},
    {Qt::Key_Delete, vk::kDelete},
    {Qt::Key_Clear, vk::kClear},
    // US layout punctuation, plain and shifted.
    {Qt::Key_Equal, vk::kEquals},
    {Qt::Key_Plus, vk::kEquals},
    {Qt::Key_Minus, vk::kMinus},
    {Qt::Key_Underscore, vk::kMinus},
    {Qt::Key_Period, vk::kPeriod},
    {Qt::Key_Greater, vk::kPeriod},
    {Qt::Key_Comma, vk::kComma},
    {Qt::Key_Less, vk::kComma},
    {Qt::Key_Slash, vk::kSlash},
    {Qt::Key_Question, vk::kSlash},
    {Qt::Key_Semicolon, vk::kSemicolon},
    {Qt::Key_Colon, vk::kSemicolon},
    {Qt::Key_Apostrophe, vk::kQuote},
    {Qt::Key_QuoteDbl, vk::kQuote},
    {Qt::Key_BracketLeft, vk::kBracketLeft},
    {Qt::Key_BraceLeft, vk::kBracketLeft},
    {Qt::Key_BracketRight, vk::kBracketRight},
    {Qt::Key_BraceRight, vk::kBracketRight},
    {Qt::Key_Backslash, vk::kBackslash},
    {Qt::Key_Bar, vk::kBackslash},
    {Qt::Key_QuoteLeft, vk::kBackquote},
    {Qt::Key_AsciiTilde, vk::kBackquote},
    // Shifted digits are their digit keys.
    {Qt::Key_ParenRight, vk::digit(0)},
    {Qt::Key_Exclam, vk::digit(1)},
    {Qt::Key_At, vk::digit(2)},
    {Qt::Key_NumberSign, vk::digit(3)},
    {Qt::Key_Dollar, vk::digit(4)},
    {Qt::Key_Percent, vk::digit(5)},
    {Qt::Key_AsciiCircum, vk::digit(6)},
    {Qt::Key_Ampersand, vk::digit(7)},
    {Qt::Key_Asterisk, vk::digit(8)},
    {Qt::Key_ParenLeft, vk::digit(9)},
};

int lookup(const auto& table, int qtKey) {
    for (const KeyCode& code : table)
        if (code.qtKey == qtKey) return code.virtualKey;
    return 0;
}

}  // namespace

int virtualKeyOf(int qtKey, bool keypad) {
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return keypad ? vk::padDigit(qtKey - Qt::Key_0) : vk::digit(qtKey - Qt::Key_0);
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return vk::kLetterA + (qtKey - Qt::Key_A);
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) return vk::kF1 + (qtKey - Qt::Key_F1);
    if (keypad) {
        if (int code = lookup(kKeypad, qtKey)) return code;
    }
    return lookup(kMain, qtKey);
}

int typedOperatorKey(int virtualKey, const QString& text) {
    if (text == QLatin1String("*")) return vk::kPadMultiply;
    if (text == QLatin1String("/")) return vk::kPadDivide;
    return virtualKey;
}

KeyModifiers keyModifiersOf(Qt::KeyboardModifiers modifiers) {
    return {modifiers.testFlag(Qt::ShiftModifier), modifiers.testFlag(Qt::ControlModifier),
            modifiers.testFlag(Qt::AltModifier)};
}

}  // namespace orv
