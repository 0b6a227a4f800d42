#pragma once
// The Windows virtual-key codes the keyboard map is written in, by name. The
// codes are the map's own language: every platform key is translated into
// one of them first (virtual_keys.h), so the map reads like the key table it
// was written from.
namespace orv::vk {

inline constexpr int kBackspace = 0x08;
inline constexpr int kTab = 0x09;
inline constexpr int kClear = 0x0C;
inline constexpr int kReturn = 0x0D;
inline constexpr int kEscape = 0x1B;
inline constexpr int kSpace = 0x20;
inline constexpr int kPageUp = 0x21;
inline constexpr int kPageDown = 0x22;
inline constexpr int kEnd = 0x23;
inline constexpr int kHome = 0x24;
inline constexpr int kLeft = 0x25;
inline constexpr int kUp = 0x26;
inline constexpr int kRight = 0x27;
inline constexpr int kDown = 0x28;
inline constexpr int kInsert = 0x2D;
inline constexpr int kDelete = 0x2E;
inline constexpr int kDigit0 = 0x30;   // to 0x39: the main row's digits
inline constexpr int kLetterA = 0x41;  // to 0x5A
inline constexpr int kPad0 = 0x60;     // to 0x69: the numeric pad's digits
inline constexpr int kPadMultiply = 0x6A;
inline constexpr int kPadAdd = 0x6B;
inline constexpr int kPadSubtract = 0x6D;
inline constexpr int kPadPoint = 0x6E;
inline constexpr int kPadDivide = 0x6F;
inline constexpr int kF1 = 0x70;  // to 0x87 (F24)
// The punctuation keys, named for what they carry on a US layout.
inline constexpr int kSemicolon = 0xBA;
inline constexpr int kEquals = 0xBB;  // "=" and, shifted, "+"
inline constexpr int kComma = 0xBC;
inline constexpr int kMinus = 0xBD;
inline constexpr int kPeriod = 0xBE;
inline constexpr int kSlash = 0xBF;
inline constexpr int kBackquote = 0xC0;
inline constexpr int kBracketLeft = 0xDB;
inline constexpr int kBackslash = 0xDC;
inline constexpr int kBracketRight = 0xDD;
inline constexpr int kQuote = 0xDE;

constexpr int digit(int n) {
    return kDigit0 + n;
}
constexpr int padDigit(int n) {
    return kPad0 + n;
}
constexpr int letter(char upper) {
    return kLetterA + (upper - 'A');
}

}  // namespace orv::vk
