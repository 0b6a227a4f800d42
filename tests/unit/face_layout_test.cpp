// The face's layout against the calculator's key table: every key the
// calculator has sits on the face, inside it, under one name.
#include "face/face_layout.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/calculator.h"

namespace orv {
namespace {

bool inside(const FaceRect& r, const FaceRect& outer) {
    return r.x >= outer.x && r.y >= outer.y && r.x + r.width <= outer.x + outer.width &&
           r.y + r.height <= outer.y + outer.height && r.width > 0 && r.height > 0;
}

TEST(FaceLayout, EveryCalculatorKeyHasItsPlaceOnTheFace) {
    for (auto keys : {entryAndOperatorKeys(), scientificKeys()}) {
        for (const KeyEntry& key : keys) {
            const FaceKey* placed = findFaceKey(key.control);
            ASSERT_NE(placed, nullptr) << key.control;
            EXPECT_TRUE(inside(placed->rect, kFaceRect)) << key.control;
        }
    }
}

TEST(FaceLayout, NamesAreUniqueAndPlacesInsideTheFace) {
    std::set<std::string> names;
    for (const FaceKey& key : faceKeys()) {
        EXPECT_TRUE(names.insert(std::string(key.name)).second) << key.name;
        EXPECT_TRUE(inside(key.rect, kFaceRect)) << key.name;
        EXPECT_EQ(findFaceKey(key.name), &key);
    }
    EXPECT_EQ(findFaceKey("nosuch"), nullptr);
    for (const FaceRect& part : {kDialRect, kDisplayRect, kGrabHandRect, kMinimiseButtonRect,
                                 kFormulaLineRect, kMiniWindowRect, kPressedFaceRect})
        EXPECT_TRUE(inside(part, kFaceRect));
}

}  // namespace
}  // namespace orv
