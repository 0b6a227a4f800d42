#include "shell/face_layout.h"

namespace orv {

namespace {

constexpr FaceKey kKeys[] = {
    {"mdiv", {121, 139, 42, 31}, "存储除", false, false},
    {"voice", {162, 139, 86, 37}, "语音提示开关", false, false},
    {"tg", {247, 139, 86, 37}, "删除最后一个数字", false, false},
    {"ce", {333, 139, 43, 37}, "清除", false, false},
    {"c", {375, 139, 44, 37}, "归零", false, false},
    {"msum", {121, 169, 42, 29}, "存储乘", false, false},
    {"k7", {163, 179, 42, 37}, "", false, false},
    {"k8", {206, 179, 42, 37}, "", false, false},
    {"k9", {249, 179, 42, 37}, "", false, false},
    {"kdiv", {292, 179, 42, 37}, "", false, false},
    {"kmod", {335, 179, 42, 37}, "模除", false, false},
    {"kand", {378, 179, 42, 37}, "逻辑与", false, false},
    {"msub", {121, 197, 42, 29}, "存储减", false, false},
    {"ksin", {15, 207, 34, 34}, "正弦(右键取反)", true, false},
    {"kcos", {51, 207, 34, 34}, "余弦(右键取反)", true, false},
    {"ktan", {86, 207, 34, 34}, "正切(右键取反)", false, false},
    {"k4", {163, 218, 42, 37}, "", false, false},
    {"k5", {206, 218, 42, 37}, "", false, false},
    {"k6", {249, 218, 42, 37}, "", false, false},
    {"ksum", {292, 218, 42, 37}, "", false, false},
    {"kor", {335, 218, 42, 37}, "逻辑或", false, false},
    {"kxor", {378, 218, 42, 37}, "逐位异或", false, false},
    {"madd", {121, 225, 42, 29}, "存储加", false, false},
    {"kcot", {15, 240, 34, 34}, "余切(右键取反)", true, false},
    {"ksec", {51, 240, 34, 34}, "正割(右键取反)", true, false},
    {"kcsc", {86, 240, 34, 34}, "余割(右键取反)", true, false},
    {"mc", {121, 253, 42, 29}, "清除存储数值", false, false},
    {"k1", {163, 257, 42, 37}, "", false, false},
    {"k2", {206, 257, 42, 37}, "", false, false},
    {"k3", {249, 257, 42, 37}, "", false, false},
    {"ksub", {292, 257, 42, 37}, "", false, false},
    {"kdy", {335, 257, 42, 77}, "", false, false},
    {"knot", {378, 257, 42, 37}, "逐位取反", false, false},
    {"ksinh", {15, 273, 34, 34}, "双曲正弦(右键取反)", true, false},
    {"kcosh", {51, 273, 34, 34}, "双曲余弦(右键取反)", true, false},
    {"ktanh", {86, 273, 34, 34}, "双曲正切(右键取反)", true, false},
    {"mr", {121, 281, 42, 29}, "调用存储数值", false, false},
    {"k0", {163, 297, 42, 37}, "", false, false},
    {"kp", {206, 297, 42, 37}, "", false, false},
    {"kzf", {249, 297, 42, 37}, "", false, false},
    {"kadd", {292, 297, 42, 37}, "", false, false},
    {"kint", {378, 297, 42, 37}, "取整", false, false},
    {"kcoth", {15, 306, 34, 34}, "双曲余切(右键取反)", true, false},
    {"ksech", {51, 306, 34, 34}, "双曲正割(右键取反)", true, false},
    {"kcsch", {86, 306, 34, 34}, "双曲余割(右键取反)", true, false},
    {"ms", {121, 309, 42, 29}, "存储数值", false, false},
    {"ka", {163, 336, 42, 37}, "", false, false},
    {"kb", {206, 336, 42, 37}, "", false, false},
    {"kc", {249, 336, 42, 37}, "", false, false},
    {"kd", {291, 336, 42, 37}, "", false, false},
    {"ke", {334, 336, 42, 37}, "", false, false},
    {"kf", {377, 336, 42, 37}, "", false, false},
    {"kpf", {15, 339, 34, 34}, "平方(右键为平方根)", true, false},
    {"klf", {51, 339, 34, 34}, "立方(右键为立方根)", true, false},
    {"kycf", {86, 339, 34, 34}, "n次方(右键为n次方根)", true, false},
    {"pi", {122, 340, 39, 35}, "圆周率(右键为常用常数表)", false, false},
    {"klog", {15, 372, 34, 34}, "常用对数(以10为底)", false, false},
    {"kds", {51, 372, 34, 34}, "倒数", false, false},
    {"kjc", {86, 372, 34, 34}, "阶乘", false, false},
    {"jd_hd", {121, 376, 42, 29}, "角度与弧度转换", false, false},
    {"kdwhs", {163, 376, 170, 37}, "常用单位(长度、重量、体积、面积……）", false, true},
    {"k_shl", {334, 376, 42, 37}, "", true, false},
    {"k_shr", {377, 376, 42, 37}, "", true, false},
};

struct RightButtonFunction {
    std::string_view key;
    std::string_view does;
};

constexpr RightButtonFunction kRightButtonFunctions[] = {
    {"ksin", "反正弦"},      {"kcos", "反余弦"},      {"ktan", "反正切"},
    {"kcot", "反余切"},      {"ksec", "反正割"},      {"kcsc", "反余割"},
    {"ksinh", "反双曲正弦"}, {"kcosh", "反双曲余弦"}, {"ktanh", "反双曲正切"},
    {"kcoth", "反双曲余切"}, {"ksech", "反双曲正割"}, {"kcsch", "反双曲余割"},
    {"kpf", "平方根"},       {"klf", "立方根"},       {"kycf", "n次方根"},
    {"pi", "常用常数表"},    {"k_shl", "左移一位"},   {"k_shr", "右移一位"},
};

}  // namespace

std::string_view rightButtonFunction(std::string_view name) {
    for (const RightButtonFunction& f : kRightButtonFunctions)
        if (f.key == name) return f.does;
    return {};
}

std::span<const FaceKey> faceKeys() {
    return kKeys;
}

const FaceKey* findFaceKey(std::string_view name) {
    for (const FaceKey& key : kKeys)
        if (key.name == name) return &key;
    return nullptr;
}

}  // namespace orv
