#include "tools/unit_table.h"

#include <array>
#include <cmath>
#include <optional>
#include <span>
#include <stdexcept>

#include "number/number_text.h"

namespace orv {
namespace {

// Factors are the 80-bit values of their decimal texts: a 64-bit double of
// 39.37 would show 1 米 as 39.369999999999997 英寸.
struct Unit {
    std::string_view name;
    Real factor;
};

constexpr std::array kLength{
    Unit{"米", 1.0L},           Unit{"分米", 10.0L},      Unit{"厘米", 100.0L},
    Unit{"毫米", 1000.0L},      Unit{"微米", 1000000.0L}, Unit{"公里", 0.001L},
    Unit{"市里", 0.002L},       Unit{"市尺", 3.0L},       Unit{"市寸", 30.0L},
    Unit{"市分", 300.0L},       Unit{"市厘", 3000.0L},    Unit{"英寸", 39.37L},
    Unit{"英尺", 3.2808L},      Unit{"码", 1.0936L},      Unit{"英里", 0.000621388L},
    Unit{"海里", 0.000539665L},
};

constexpr std::array kWeight{
    Unit{"克", 1.0L},
    Unit{"公斤", 0.001L},
    Unit{"吨", 0.000001L},
    Unit{"市两", 0.02L},
    Unit{"市斤", 0.002L},
    Unit{"市担", 0.00002L},
    Unit{"盎司", 0.035274L},
    Unit{"格令", 15.384615L},
    Unit{"磅", 0.0022045855L},
    Unit{"美(短)吨", 0.0000011023L},
    Unit{"英(长)吨", 0.0000009842L},
};

constexpr std::array kArea{
    Unit{"平方米", 1.0L},         Unit{"平方公里", 0.000001L}, Unit{"平方厘米", 10000.0L},
    Unit{"平方毫米", 1000000.0L}, Unit{"平方市尺", 9.0L},      Unit{"平方英尺", 10.7639L},
    Unit{"平方英寸", 1550.0L},    Unit{"公顷", 0.0001L},       Unit{"公亩", 0.01L},
    Unit{"公厘", 1.0L},           Unit{"市亩", 0.0015L},       Unit{"英亩", 0.000247105L},
};

constexpr std::array kVolume{
    Unit{"立方米", 1.0L},
    Unit{"立方厘米(立方毫升)", 1000000.0L},
    Unit{"立方分米(升)", 1000.0L},
    Unit{"立方尺", 27.0L},
    Unit{"立方英寸", 61027.0L},
    Unit{"立方英尺", 35.315L},
    Unit{"斗", 100.0L},
    Unit{"美加仑", 264.18L},
    Unit{"英加仑", 219.974L},
    Unit{"英蒲式耳", 27.4967L},
};

constexpr std::array kForce{
    Unit{"公斤(力)", 1.0L},
    Unit{"磅(力)", 2.205L},
    Unit{"达因(克·厘米/秒^2)", 981000.0L},
    Unit{"牛顿(公斤·米/秒^2)", 9.81L},
};

constexpr std::array kPower{
    Unit{"千瓦", 1.0L},         Unit{"公制马力", 1.3596L},     Unit{"英制马力", 1.341L},
    Unit{"公斤·米/秒", 102.0L}, Unit{"英尺·磅/秒", 737.5627L}, Unit{"千卡/秒", 0.238L},
    Unit{"英热单位", 0.947L},
};

constexpr std::array kEnergy{
    Unit{"千瓦·小时(度)", 1.0L}, Unit{"马力·小时", 1.36L},           Unit{"公斤·米", 367300.0L},
    Unit{"磅·英尺", 2654000.0L}, Unit{"焦耳(10^7尔格)", 3600000.0L},
};

constexpr std::array kPressure{
    Unit{"公斤/厘米^2", 1.0L},   Unit{"大气压", 0.9678L}, Unit{"水银柱高度(毫米)", 735.56L},
    Unit{"水柱高度(米)", 10.0L}, Unit{"毫巴", 981.0L},    Unit{"磅/英寸^2", 14.223L},
};

// Formula columns: names only.
constexpr std::array kTemperature{
    Unit{"摄氏温度(℃)", 0.0L},
    Unit{"华氏温度(℉)", 0.0L},
};

constexpr std::array kStorage{
    Unit{"位(Bit)", 8192.0L},
    Unit{"字节(Byte)", 1024.0L},
    Unit{"字(Word)", 512.0L},
    Unit{"双字(DWord)", 256.0L},
    Unit{"千字节(KB)", 1.0L},
    Unit{"兆字节(MB)", 0.0009765625L},                        // 2^-10
    Unit{"千兆字节(GB)", 0.00000095367431640625L},            // 2^-20
    Unit{"兆兆字节(TB)", 0.000000000931322574615478515625L},  // 2^-30
};

constexpr std::array kDegrees{
    Unit{"", 0.0L},
};

enum class Kind { Factors, Temperature, Degrees };

struct Column {
    std::string_view title;
    Kind kind;
    std::span<const Unit> units;
    int initialMainRow;
};

constexpr std::array<Column, UnitTable::kColumns> kTable{
    Column{"     长 度", Kind::Factors, kLength, 1},
    Column{"     重 量", Kind::Factors, kWeight, 1},
    Column{"     面 积", Kind::Factors, kArea, 1},
    Column{"   体积(容积)", Kind::Factors, kVolume, 1},
    Column{"       力", Kind::Factors, kForce, 1},
    Column{"     功 率", Kind::Factors, kPower, 1},
    Column{"     功 能", Kind::Factors, kEnergy, 1},
    Column{"     压 强", Kind::Factors, kPressure, 1},
    Column{"     温 度", Kind::Temperature, kTemperature, 1},
    Column{"   电脑存储容量(KB)", Kind::Factors, kStorage, 5},
    Column{"  度/分/秒(dms)", Kind::Degrees, kDegrees, 0},
};

const Column& columnAt(int column) {
    if (column < 0 || column >= UnitTable::kColumns)
        throw std::out_of_range("unit table column out of range");
    return kTable[static_cast<std::size_t>(column)];
}

const Unit& unitAt(int column, int row) {
    const Column& c = columnAt(column);
    if (row < 1 || row > static_cast<int>(c.units.size()))
        throw std::out_of_range("unit table row out of range");
    return c.units[static_cast<std::size_t>(row - 1)];
}

std::string valueText(Real v) {
    return std::isfinite(v) ? formatDecimals(v) : std::string(UnitTable::kOverflowText);
}

std::string cellText(Real v, std::string_view unit) {
    std::string text = valueText(v);
    text += ' ';
    text += unit;
    return text;
}

std::optional<Real> shownValue(std::string_view conversionText) {
    std::optional<Real> x = parseNumber(conversionText);
    if (x && !std::isfinite(*x)) return std::nullopt;
    return x;
}

}  // namespace

std::string_view UnitTable::title(int column) {
    return columnAt(column).title;
}

int UnitTable::unitCount(int column) {
    return static_cast<int>(columnAt(column).units.size());
}

std::string_view UnitTable::unitName(int column, int row) {
    return unitAt(column, row).name;
}

Real UnitTable::factor(int column, int row) {
    if (columnAt(column).kind != Kind::Factors)
        throw std::out_of_range("unit table column has no factors");
    return unitAt(column, row).factor;
}

UnitTable::UnitTable() {
    for (const Column& c : kTable) {
        cells_.emplace_back(c.units.size());
        mainUnitRow_.push_back(c.initialMainRow);
    }
    stale_.assign(cells_.size(), false);
}

void UnitTable::geths(int column, std::string_view conversionText) {
    const Column& c = columnAt(column);
    std::optional<Real> x = shownValue(conversionText);
    if (!x) return;
    stale_[static_cast<std::size_t>(column)] = false;
    switch (c.kind) {
        case Kind::Factors:
            refreshFactorColumn(column, *x);
            break;
        case Kind::Temperature:
            refreshTemperature(*x);
            break;
        case Kind::Degrees:
            refreshDegrees(*x);
            break;
    }
}

void UnitTable::refreshAll(std::string_view conversionText) {
    for (int column = 0; column < kColumns; ++column) geths(column, conversionText);
}

void UnitTable::follow(std::string_view conversionText) {
    if (!shownValue(conversionText)) return;
    followedText_ = conversionText;
    stale_.assign(cells_.size(), true);
}

void UnitTable::refreshIfStale(int column) const {
    if (!stale_[static_cast<std::size_t>(column)]) return;
    // The cells are a cache of followedText_: filling them changes nothing a
    // reader could tell apart.
    const_cast<UnitTable*>(this)->geths(column, followedText_);
}

bool UnitTable::setMainUnitRow(int column, int row) {
    if (!hasMainUnit(column) || row < 1 || row > unitCount(column)) return false;
    // A column still owed its refresh gets it in the old main unit, as the
    // eager refresh would have: outside the decimal radix no refresh follows
    // this choice, and the cells must keep what they showed.
    refreshIfStale(column);
    mainUnitRow_[static_cast<std::size_t>(column)] = row;
    return true;
}

int UnitTable::mainUnitRow(int column) const {
    columnAt(column);
    return mainUnitRow_[static_cast<std::size_t>(column)];
}

const std::vector<std::string>& UnitTable::cells(int column) const {
    columnAt(column);
    refreshIfStale(column);
    return cells_[static_cast<std::size_t>(column)];
}

const std::string& UnitTable::cell(int column, int row) const {
    static const std::string blank;
    if (row < 1 || row > kMaxUnitRows) throw std::out_of_range("unit table row out of range");
    const std::vector<std::string>& texts = cells(column);
    return row <= static_cast<int>(texts.size()) ? texts[static_cast<std::size_t>(row - 1)] : blank;
}

void UnitTable::refreshFactorColumn(int column, Real x) {
    std::span<const Unit> units = columnAt(column).units;
    const Real mainFactor = unitAt(column, mainUnitRow_[static_cast<std::size_t>(column)]).factor;
    std::vector<std::string>& texts = cells_[static_cast<std::size_t>(column)];
    for (std::size_t i = 0; i < units.size(); ++i)
        texts[i] = cellText(x * units[i].factor / mainFactor, units[i].name);
}

void UnitTable::refreshTemperature(Real x) {
    Real celsius = x;
    Real fahrenheit = x;
    if (mainUnitRow_[kTemperatureColumn] == 1)
        fahrenheit = (x * 9) / 5 + 32;
    else
        celsius = ((x - 32) * 5) / 9;
    std::vector<std::string>& texts = cells_[kTemperatureColumn];
    texts[0] = cellText(celsius, kTemperature[0].name);
    texts[1] = cellText(fahrenheit, kTemperature[1].name);
}

// No carry between the parts: 0.99999 reads 0°59′60″, and a negative angle
// carries its sign in every part (-1.5 reads -1°-30′0″).
void UnitTable::refreshDegrees(Real x) {
    const Real degrees = std::trunc(x);
    const Real minutesWithFraction = (x - degrees) * 60;
    const Real minutes = std::trunc(minutesWithFraction);
    const Real seconds = roundEven((minutesWithFraction - minutes) * 60);
    cells_[kDegreesColumn][0] = " " + formatDecimals(degrees) + "°" + formatDecimals(minutes) +
                                "′" + formatDecimals(seconds) + "″";
}

}  // namespace orv
