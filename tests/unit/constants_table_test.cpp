#include "tools/constants_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>

#include "number/number_text.h"

namespace orv {
namespace {

TEST(ConstantsTable, HoldsItsRowsBelowTheTitles) {
    EXPECT_EQ(constantCellText(0, 0), "    名 称");
    EXPECT_EQ(constantCellText(1, 0), "      数 值");
    EXPECT_EQ(constantCellText(2, 0), "     单 位");
    EXPECT_NO_THROW(constantRow(kConstantRows));
    EXPECT_THROW(constantRow(kConstantRows + 1), std::out_of_range);
    EXPECT_THROW(constantRow(0), std::out_of_range);
    EXPECT_THROW(constantCellText(3, 1), std::out_of_range);

    const struct {
        int row;
        const char* name;
        const char* value;
        const char* unit;
    } rows[] = {
        {1, " π", "3.14159265359", ""},
        {5, "一个电子带的电量", "1.60217733e-19", "库"},
        {4, "真空中的光速", "299792458", "米/秒"},
        {6, "万有引力常数", "6.67259e-11", "米^3/(千克·秒^2)"},
        {7, "阿伏伽德罗常数", "6.0221367e+23", "摩"},
        {8, "普朗克常量", "6.62607015e-34", "焦·秒"},
        {13, "1光年", "9.4605e+15", "米"},
        {14, "地球表面重力加速度(45°纬度处)", "9.8061", "米/秒^2"},
        {15, "地球的平均密度", "5.52", "克/立方厘米"},
        {66, "铈的密度", "6.9", "克/立方厘米"},
        {67, "钽的密度", "16.6", "克/立方厘米"},
        {74, "硅的密度", "2.33", "克/立方厘米"},
        {80, "硅的密度", "2.33", "克/立方厘米"},
        {90, "柏木(15%水分时)的密度", "0.600", "克/立方厘米"},
        {118, "泡沫塑料的密度", "0.2", "克/立方厘米"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.row);
        EXPECT_EQ(constantCellText(0, r.row), r.name);
        EXPECT_EQ(constantCellText(1, r.row), r.value);
        EXPECT_EQ(constantCellText(2, r.row), r.unit);
    }
}

TEST(ConstantsTable, EveryValueTextIsANumberAndEveryNameOnlyOnceButSilicon) {
    std::multiset<std::string_view> names;
    for (int row = 1; row <= kConstantRows; ++row) {
        SCOPED_TRACE(row);
        const ConstantRow& r = constantRow(row);
        EXPECT_TRUE(parseNumber(r.value).has_value()) << r.value;
        EXPECT_FALSE(r.name.empty());
        EXPECT_EQ(r.unit.empty(), row <= 3);
        names.insert(r.name);
    }
    for (std::string_view name : names)
        EXPECT_EQ(names.count(name), name == "硅的密度" ? 2u : 1u) << name;
}

TEST(ConstantsTable, ChoosingAValueGivesItsValueAndValueFormText) {
    const struct {
        int row;
        long double value;
        const char* text;
    } cases[] = {
        {4, 299792458.0L, "299792458"},
        {3, 9.81L, "9.81"},
        {5, 1.60217733e-19L, "1.60217733E-19"},
        {7, 6.0221367e+23L, "6.0221367E23"},
        {8, 6.62607015e-34L, "6.62607015E-34"},
        {6, 6.67259e-11L, "6.67259E-11"},
        {57, 10.20L, "10.2"},
        {1, 3.14159265359L, "3.14159265359"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        const std::optional<ConstantChoice> choice = chooseConstant(kConstantValueColumn, c.row);
        ASSERT_TRUE(choice.has_value());
        EXPECT_EQ(choice->value, c.value);
        EXPECT_EQ(choice->text, c.text);
    }
}

// Every row shows its value with all of its digits, small constants included.
TEST(ConstantsTable, EveryChoiceKeepsTheDigitsOfItsCell) {
    for (int row = 1; row <= kConstantRows; ++row) {
        const std::optional<ConstantChoice> choice = chooseConstant(kConstantValueColumn, row);
        ASSERT_TRUE(choice.has_value()) << row;
        const Real cell = parseNumber(constantRow(row).value).value();
        const std::optional<Real> shown = parseNumber(choice->text);
        ASSERT_TRUE(shown.has_value()) << choice->text;
        EXPECT_LE(std::fabs(*shown - cell), std::fabs(cell) * 1e-15L)
            << "row " << row << " shows " << choice->text;
    }
}

TEST(ConstantsTable, OnlyValueCellsChooseAnything) {
    EXPECT_FALSE(chooseConstant(2, 4).has_value());
    EXPECT_FALSE(chooseConstant(0, 4).has_value());
    EXPECT_FALSE(chooseConstant(1, 0).has_value());
    EXPECT_FALSE(chooseConstant(1, kConstantRows + 1).has_value());
    EXPECT_EQ(constantValueText(1, 12), "149600000000");
    EXPECT_FALSE(constantValueText(2, 12).has_value());
}

}  // namespace
}  // namespace orv
