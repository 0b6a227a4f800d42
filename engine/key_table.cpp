// The keys of number entry, the operators and the memory, by control name.
#include "engine/calculator.h"

namespace orv {

namespace {

using C = Calculator;
using B = MouseButton;

#define ORV_DIGIT(ch)                                       \
    {                                                       \
        "k" #ch, [](C& c, B b) { c.digitKey((#ch)[0], b); } \
    }
#define ORV_HEX(lower, upper)                                        \
    {                                                                \
        "k" #lower, [](C& c, B b) { c.hexDigitKey((#upper)[0], b); } \
    }

constexpr KeyEntry kKeys[] = {
    ORV_DIGIT(0),
    ORV_DIGIT(1),
    ORV_DIGIT(2),
    ORV_DIGIT(3),
    ORV_DIGIT(4),
    ORV_DIGIT(5),
    ORV_DIGIT(6),
    ORV_DIGIT(7),
    ORV_DIGIT(8),
    ORV_DIGIT(9),
    ORV_HEX(a, A),
    ORV_HEX(b, B),
    ORV_HEX(c, C),
    ORV_HEX(d, D),
    ORV_HEX(e, E),
    ORV_HEX(f, F),
    {"kp", [](C& c, B b) { c.pointKey(b); }},
    {"kzf", [](C& c, B b) { c.negateKey(b); }},
    {"tg", [](C& c, B b) { c.backspaceKey(b); }},
    {"ce", [](C& c, B b) { c.clearEntryKey(b); }},
    {"c", [](C& c, B b) { c.clearKey(b); }},
    {"kadd", [](C& c, B b) { c.arithmeticKey(PendingOp::Add, b); }},
    {"ksub", [](C& c, B b) { c.arithmeticKey(PendingOp::Subtract, b); }},
    {"ksum", [](C& c, B b) { c.arithmeticKey(PendingOp::Multiply, b); }},
    {"kdiv", [](C& c, B b) { c.arithmeticKey(PendingOp::Divide, b); }},
    {"kycf", [](C& c, B b) { c.powerOrRootKey(b); }},
    {"kmod", [](C& c, B b) { c.logicKey(PendingOp::Modulo, b); }},
    {"kor", [](C& c, B b) { c.logicKey(PendingOp::Or, b); }},
    {"kand", [](C& c, B b) { c.logicKey(PendingOp::And, b); }},
    {"kxor", [](C& c, B b) { c.logicKey(PendingOp::Xor, b); }},
    {"k_shl", [](C& c, B b) { c.shiftKey(PendingOp::ShiftLeft, b); }},
    {"k_shr", [](C& c, B b) { c.shiftKey(PendingOp::ShiftRight, b); }},
    {"kdy", [](C& c, B b) { c.equalsKey(b); }},
    {"ms", [](C& c, B b) { c.memoryKey('s', b); }},
    {"madd", [](C& c, B b) { c.memoryKey('+', b); }},
    {"msub", [](C& c, B b) { c.memoryKey('-', b); }},
    {"msum", [](C& c, B b) { c.memoryKey('*', b); }},
    {"mdiv", [](C& c, B b) { c.memoryKey('/', b); }},
    {"mc", [](C& c, B b) { c.memoryClearKey(b); }},
    {"mr", [](C& c, B b) { c.memoryRecallKey(b); }},
};

#undef ORV_DIGIT
#undef ORV_HEX

}  // namespace

std::span<const KeyEntry> entryAndOperatorKeys() {
    return kKeys;
}

}  // namespace orv
