#include "tools/unit_table.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "calculator_rig.h"

namespace orv {
namespace {

struct CellCase {
    int column;
    int row;
    std::string text;
};

void expectCells(const UnitTable& table, const std::vector<CellCase>& cases) {
    for (const CellCase& c : cases) {
        SCOPED_TRACE("column " + std::to_string(c.column) + " row " + std::to_string(c.row));
        EXPECT_EQ(table.cell(c.column, c.row), c.text);
    }
}

TEST(UnitTable, DefaultMainUnitsReadOneAsTheBaseUnit) {
    UnitTable table;
    table.refreshAll("1");
    expectCells(table, {
                           {0, 1, "1 米"},
                           {0, 6, "0.001 公里"},
                           {0, 12, "39.37 英寸"},
                           {0, 13, "3.2808 英尺"},
                           {0, 16, "0.000539665 海里"},
                           {1, 9, "0.0022045855 磅"},
                           {1, 11, "0.0000009842 英(长)吨"},
                           {3, 8, "264.18 美加仑"},
                           {5, 5, "737.5627 英尺·磅/秒"},
                           {9, 1, "8192 位(Bit)"},
                           {9, 2, "1024 字节(Byte)"},
                           {9, 5, "1 千字节(KB)"},
                           {9, 6, "0.0009765625 兆字节(MB)"},
                           {9, 7, "0.000000953674316 千兆字节(GB)"},
                           {9, 8, "0.000000000931323 兆兆字节(TB)"},
                       });
}

TEST(UnitTable, EveryUnitRowIsFilledAndRowsBelowStayBlank) {
    UnitTable table;
    table.refreshAll("2.5");
    for (int column = 0; column < UnitTable::kColumns; ++column) {
        SCOPED_TRACE(column);
        for (int row = 1; row <= UnitTable::kMaxUnitRows; ++row) {
            const bool unitRow = row <= UnitTable::unitCount(column);
            EXPECT_EQ(table.cell(column, row).empty(), !unitRow) << "row " << row;
        }
    }
    EXPECT_EQ(table.cell(4, 3), "2452500 达因(克·厘米/秒^2)");
}

TEST(UnitTable, ShownNumberIsReadInTheMainUnit) {
    UnitTable table;
    ASSERT_TRUE(table.setMainUnitRow(0, 12));  // 英寸
    ASSERT_TRUE(table.setMainUnitRow(1, 2));   // 公斤
    table.refreshAll("1");
    expectCells(table, {
                           {0, 1, "0.025400050800102 米"},
                           {0, 12, "1 英寸"},
                           {0, 4, "25.4000508001016 毫米"},
                           {1, 1, "1000 克"},
                           {1, 3, "0.001 吨"},
                       });
}

TEST(UnitTable, MainUnitChoiceKeepsToTheColumnsUnits) {
    UnitTable table;
    EXPECT_EQ(table.mainUnitRow(0), 1);
    EXPECT_EQ(table.mainUnitRow(9), 5);
    EXPECT_FALSE(table.setMainUnitRow(4, 5));  // blank cell below the four forces
    EXPECT_FALSE(table.setMainUnitRow(4, 0));
    EXPECT_EQ(table.mainUnitRow(4), 1);
    EXPECT_FALSE(table.setMainUnitRow(10, 1));
    EXPECT_EQ(table.mainUnitRow(10), 0);
    EXPECT_TRUE(table.setMainUnitRow(0, 16));
    EXPECT_EQ(table.mainUnitRow(0), 16);
}

TEST(UnitTable, TemperatureFollowsItsMainUnit) {
    UnitTable table;
    table.convertColumn(8, "100");
    expectCells(table, {{8, 1, "100 摄氏温度(℃)"}, {8, 2, "212 华氏温度(℉)"}});
    table.convertColumn(8, "-40");
    expectCells(table, {{8, 1, "-40 摄氏温度(℃)"}, {8, 2, "-40 华氏温度(℉)"}});
    ASSERT_TRUE(table.setMainUnitRow(8, 2));
    table.convertColumn(8, "212");
    expectCells(table, {{8, 1, "100 摄氏温度(℃)"}, {8, 2, "212 华氏温度(℉)"}});
    table.convertColumn(8, "0");
    EXPECT_EQ(table.cell(8, 1), "-17.777777777777778 摄氏温度(℃)");
}

TEST(UnitTable, DegreesMinutesSecondsWithoutCarry) {
    const struct {
        const char* shown;
        const char* text;
    } cases[] = {
        {"1.5", " 1°30′0″"},    {"30.2625", " 30°15′45″"}, {"0.99999", " 0°59′60″"},
        {"-1.5", " -1°-30′0″"}, {"-0.5", " 0°-30′0″"},     {"0.", " 0°0′0″"},
    };
    UnitTable table;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        table.convertColumn(UnitTable::kDegreesColumn, c.shown);
        EXPECT_EQ(table.cell(UnitTable::kDegreesColumn, 1), c.text);
    }
}

TEST(UnitTable, TextThatIsNotANumberLeavesTheTableAlone) {
    UnitTable table;
    table.refreshAll("3");
    std::vector<std::vector<std::string>> before;
    for (int column = 0; column < UnitTable::kColumns; ++column)
        before.push_back(table.cells(column));
    for (const char* text : {"......", "", "1,000", "1E99999", "-"}) {
        SCOPED_TRACE(text);
        table.refreshAll(text);
        for (int column = 0; column < UnitTable::kColumns; ++column)
            EXPECT_EQ(table.cells(column), before[static_cast<std::size_t>(column)]);
    }
}

TEST(UnitTable, OverflowingConversionShowsTheErrorTextInItsCellOnly) {
    UnitTable table;
    table.refreshAll("1E4930");
    expectCells(table, {
                           {0, 1, "1E4930 米"},
                           {0, 3, "1E4932 厘米"},
                           {0, 4, "...... 毫米"},
                           {0, 5, "...... 微米"},
                           {0, 6, "1E4927 公里"},
                           {9, 1, "...... 位(Bit)"},
                           {9, 5, "1E4930 千字节(KB)"},
                           {10, 1, " 1E4930°0′0″"},
                       });
    table.convertColumn(8, "1E4932");
    expectCells(table, {{8, 1, "1E4932 摄氏温度(℃)"}, {8, 2, "...... 华氏温度(℉)"}});
}

TEST(UnitTable, ValuesBelowTheLastDecimalShowAsZero) {
    UnitTable table;
    table.convertColumn(0, "0.0000000000001");
    EXPECT_EQ(table.cell(0, 1), "0.0000000000001 米");
    EXPECT_EQ(table.cell(0, 6), "0 公里");
    EXPECT_EQ(table.cell(0, 5), "0.0000001 微米");
}

TEST(UnitTable, RejectsCellsOutsideTheTable) {
    UnitTable table;
    EXPECT_THROW(table.convertColumn(11, "1"), std::out_of_range);
    EXPECT_THROW(table.cell(0, 17), std::out_of_range);
    EXPECT_THROW(UnitTable::unitName(4, 5), std::out_of_range);
    EXPECT_THROW(UnitTable::factor(8, 1), std::out_of_range);
}

}  // namespace
}  // namespace orv

namespace orv {
namespace {

TEST(UnitTableFollow, ReadsLikeAnEagerRefresh) {
    UnitTable eager;
    UnitTable lazy;
    eager.refreshAll("2.5");
    lazy.follow("2.5");
    lazy.follow("......");  // not a number: the table keeps following 2.5
    for (int column = 0; column < UnitTable::kColumns; ++column)
        EXPECT_EQ(lazy.cells(column), eager.cells(column)) << column;
}

// Choosing a main unit refreshes nothing by itself (outside the decimal radix
// no refresh follows), so the cells keep the conversion in the old main unit.
TEST(UnitTableFollow, MainUnitChosenBeforeReadingKeepsTheOldConversion) {
    UnitTable eager;
    UnitTable lazy;
    eager.refreshAll("1");
    lazy.follow("1");
    ASSERT_TRUE(eager.setMainUnitRow(0, 12));
    ASSERT_TRUE(lazy.setMainUnitRow(0, 12));
    EXPECT_EQ(lazy.cell(0, 1), "1 米");
    EXPECT_EQ(lazy.cells(0), eager.cells(0));
}

// The unit table window's click, as the calculator takes it from the window
// and from key scripts: the main unit and the column read again.
TEST(MainUnitChoice, ThroughTheCalculator) {
    struct Case {
        const char* keys;
        int column;
        int mainUnit;
        int row;
        const char* text;
    };
    const Case cases[] = {
        {"k1 unit:0,12", 0, 12, 1, "0.025400050800102 米"},
        {"k1 unit:0,12", 0, 12, 12, "1 英寸"},
        {"k1 unit:4,5", 4, 1, 1, "1 公斤(力)"},  // a blank cell below the units
        {"k1 unit:0,0", 0, 1, 1, "1 米"},        // the title row
        {"k1 unit:8,2", 8, 2, 1, "-17.222222222222222 摄氏温度(℃)"},
        {"k1 unit:10,1", 10, 0, 1, " 1°0′0″"},
        // Outside decimal the main unit changes; the column keeps what it showed.
        {"k1 dial:hex k2 unit:0,12", 0, 12, 1, "1 米"},
    };
    for (const Case& c : cases) {
        testing::ScientificRig rig;
        rig.keys(c.keys);
        const std::string shown = rig.face.display();
        EXPECT_EQ(rig.calc.units().mainUnitRow(c.column), c.mainUnit) << c.keys;
        EXPECT_EQ(rig.calc.units().cell(c.column, c.row), c.text) << c.keys;
        // The choice leaves the display alone.
        rig.keys("unit:0,1");
        EXPECT_EQ(rig.face.display(), shown) << c.keys;
    }
    testing::ScientificRig rig;
    for (const char* key : {"unit:11,1", "unit:0,17", "unit:-1,1", "unit:0"})
        EXPECT_FALSE(pressKeyArgument(key, rig.calc, rig.face)) << key;
}

}  // namespace
}  // namespace orv
