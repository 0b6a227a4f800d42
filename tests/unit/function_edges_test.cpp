// Where the function keys' textbook formulas would overflow or cancel on the
// way to a value that exists, the keys still show that value; where it does
// not exist they take the error path. The failed step of + - * / too.
#include <gtest/gtest.h>

#include <string>

#include "calculator_rig.h"
#include "number/number_text.h"

namespace orv {
namespace {

constexpr bool kRad = false;
constexpr bool kDeg = true;

struct EdgeCase {
    bool degrees;
    const char* key;       // with ":r" for the right button
    const char* argument;  // displayValue before the key, read from this text
    const char* entry;     // entryText afterwards; "" for the error path
};

void PrintTo(const EdgeCase& c, std::ostream* os) {
    *os << c.key << " " << c.argument << (c.degrees ? " deg" : " rad");
}

class Edges : public ::testing::TestWithParam<EdgeCase> {};

TEST_P(Edges, ShowTheValueOrTakeTheErrorPath) {
    const EdgeCase& c = GetParam();
    testing::ScientificRig rig(c.degrees);
    rig.calc.state().displayValue = parseNumber(c.argument).value();
    rig.keys(c.key);
    EXPECT_EQ(rig.s().entryText, c.entry);
    if (std::string(c.entry).empty()) {
        EXPECT_EQ(rig.face.display(), "......");
    }
}

INSTANTIATE_TEST_SUITE_P(
    ToTheTopOfTheRange, Edges,
    ::testing::Values(EdgeCase{kRad, "ksinh", "11357", "9.58078246712971E4931"},
                      EdgeCase{kRad, "ksinh", "-11357", "-9.58078246712971E4931"},
                      EdgeCase{kRad, "kcosh", "11357", "9.58078246712971E4931"},
                      EdgeCase{kRad, "ksinh", "11358", ""}, EdgeCase{kRad, "kcosh", "-11358", ""},
                      EdgeCase{kRad, "ktanh", "11358", "1"},
                      EdgeCase{kRad, "ksech", "11357", "1.04375608509102E-4932"},
                      EdgeCase{kRad, "ksech", "11400", "3.64519953188247E-4951"},
                      EdgeCase{kRad, "ksech", "-11400", "3.64519953188247E-4951"},
                      EdgeCase{kRad, "ksech", "20000", "0"},
                      // the nearest subnormal, not the exact 1.07108993100605E-4942
                      EdgeCase{kRad, "kcsch", "-11380", "-1.07108993105994E-4942"},
                      EdgeCase{kRad, "kcsch", "11357.5", "6.33070066869332E-4933"},
                      EdgeCase{kRad, "kcsch", "20000", "0"}));

INSTANTIATE_TEST_SUITE_P(
    InversesWithoutCancellation, Edges,
    ::testing::Values(EdgeCase{kRad, "ksinh:r", "1E-10", "1E-10"},
                      EdgeCase{kRad, "ksinh:r", "-1E-300", "-1E-300"},
                      EdgeCase{kRad, "ksinh:r", "1E2500", "5757.15587966567416"},
                      EdgeCase{kRad, "kcsch:r", "1E3000", "1E-3000"},
                      EdgeCase{kRad, "kcsch:r", "1E-10", "23.718998110500402"},
                      // 1E-4940 reads as a subnormal value; exact at that value
                      EdgeCase{kRad, "kcsch:r", "-1E-4940", "-11375.4635065711496"},
                      EdgeCase{kRad, "ktanh:r", "1E-10", "1E-10"},
                      EdgeCase{kRad, "kcoth:r", "1E3000", "1E-3000"},
                      EdgeCase{kRad, "kcoth:r", "1.0000000001", "11.859499055104698"},
                      EdgeCase{kRad, "kcoth:r", "-1.0000000001", "-11.859499055104698"},
                      EdgeCase{kRad, "kcosh:r", "1.0000000001", "1.41421356260244E-5"},
                      EdgeCase{kRad, "kcosh:r", "1E4900", "11283.3601028513838"},
                      EdgeCase{kRad, "kcosh:r", "1", "0"},
                      EdgeCase{kRad, "ksech:r", "0.9999999999", "1.41421356228982E-5"},
                      EdgeCase{kRad, "ksech:r", "1E-4940", "11375.4635065711496"},
                      EdgeCase{kRad, "ksech:r", "1", "0"},
                      EdgeCase{kDeg, "ksec:r", "1.0000000000001", "2.56234487337238E-5"},
                      EdgeCase{kDeg, "ksec:r", "-1", "180"}, EdgeCase{kDeg, "kcsc:r", "-1", "-90"},
                      EdgeCase{kRad, "kcot:r", "1E-4940", "1.570796326794897"}));

// The domains and guards of the formulas stay.
INSTANTIATE_TEST_SUITE_P(
    Domains, Edges,
    ::testing::Values(EdgeCase{kRad, "kcosh:r", "0.5", ""}, EdgeCase{kRad, "kcosh:r", "-2", ""},
                      EdgeCase{kRad, "kcoth:r", "1", ""}, EdgeCase{kRad, "kcoth:r", "0.5", ""},
                      EdgeCase{kRad, "ksech:r", "2", ""}, EdgeCase{kRad, "ksech:r", "-0.5", ""},
                      EdgeCase{kRad, "ksec:r", "0.5", ""}, EdgeCase{kRad, "kcsc:r", "-0.5", ""}));

// A step of + - * / whose result passes the 80-bit range fails the
// operation instead of giving 0.
TEST(FailedStep, OverflowingProductTakesTheErrorPath) {
    testing::ScientificRig rig(kDeg, /*voice=*/true);
    rig.keys("k1 k7 k5 k4 kjc ksum k1 k0 k0 k0 k0");
    const std::size_t spokenBefore = rig.spoken().size();
    rig.keys("kdy");
    EXPECT_EQ(rig.face.display(), "......");
    EXPECT_EQ(rig.s().operandText, "");
    EXPECT_EQ(rig.s().displayValue, 0);
    ASSERT_GT(rig.spoken().size(), spokenBefore);
    EXPECT_EQ(rig.spoken()[spokenBefore], "se");
}

TEST(FailedStep, ProductJustInsideTheRangeIsShown) {
    testing::ScientificRig rig;
    rig.keys("k1 k7 k5 k4 kjc ksum k1 k0 kdy");
    EXPECT_EQ(rig.s().operandText, "1.97926189010501E4931");
}

}  // namespace
}  // namespace orv
