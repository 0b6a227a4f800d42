// The keys of number entry, the operators and the memory, by control name.
#include "engine/calculator.h"

namespace orv {

namespace {

using C = Calculator;
using B = MouseButton;

#define ORV_DIGIT(ch)                                                            \
    {                                                                            \
        "k" #ch, "k" #ch "MouseDown", [](C& c, B b) { c.digitKey((#ch)[0], b); } \
    }
#define ORV_HEX(lower, upper)                                                                \
    {                                                                                        \
        "k" #lower, "k" #lower "MouseDown", [](C& c, B b) { c.hexDigitKey((#upper)[0], b); } \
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
    {"kp", "kpMouseDown", [](C& c, B b) { c.kpMouseDown(b); }},
    {"kzf", "kzfMouseDown", [](C& c, B b) { c.kzfMouseDown(b); }},
    {"tg", "tgMouseDown", [](C& c, B b) { c.tgMouseDown(b); }},
    {"ce", "ceMouseDown", [](C& c, B b) { c.ceMouseDown(b); }},
    {"c", "cMouseDown", [](C& c, B b) { c.cMouseDown(b); }},
    {"kadd", "kaddMouseDown", [](C& c, B b) { c.arithmeticKey(PendingOp::Add, b); }},
    {"ksub", "ksubMouseDown", [](C& c, B b) { c.arithmeticKey(PendingOp::Subtract, b); }},
    {"ksum", "ksumMouseDown", [](C& c, B b) { c.arithmeticKey(PendingOp::Multiply, b); }},
    {"kdiv", "kdivMouseDown", [](C& c, B b) { c.arithmeticKey(PendingOp::Divide, b); }},
    {"kycf", "kycfMouseDown", [](C& c, B b) { c.kycfMouseDown(b); }},
    {"kmod", "kmodMouseDown", [](C& c, B b) { c.logicKey(PendingOp::Modulo, b); }},
    {"kor", "korMouseDown", [](C& c, B b) { c.logicKey(PendingOp::Or, b); }},
    {"kand", "kandMouseDown", [](C& c, B b) { c.logicKey(PendingOp::And, b); }},
    {"kxor", "kxorMouseDown", [](C& c, B b) { c.logicKey(PendingOp::Xor, b); }},
    {"k_shl", "k_shlMouseDown", [](C& c, B b) { c.shiftKey(PendingOp::ShiftLeft, b); }},
    {"k_shr", "k_shrMouseDown", [](C& c, B b) { c.shiftKey(PendingOp::ShiftRight, b); }},
    {"kdy", "kdyMouseDown", [](C& c, B b) { c.kdyMouseDown(b); }},
    {"ms", "msMouseDown", [](C& c, B b) { c.memoryKey('s', b); }},
    {"madd", "maddMouseDown", [](C& c, B b) { c.memoryKey('+', b); }},
    {"msub", "msubMouseDown", [](C& c, B b) { c.memoryKey('-', b); }},
    {"msum", "msumMouseDown", [](C& c, B b) { c.memoryKey('*', b); }},
    {"mdiv", "mdivMouseDon", [](C& c, B b) { c.memoryKey('/', b); }},
    {"mc", "mcMouseDown", [](C& c, B b) { c.mcMouseDown(b); }},
    {"mr", "mrMouseDown", [](C& c, B b) { c.mrMouseDown(b); }},
};

#undef ORV_DIGIT
#undef ORV_HEX

}  // namespace

std::span<const KeyEntry> entryAndOperatorKeys() {
    return kKeys;
}

}  // namespace orv
