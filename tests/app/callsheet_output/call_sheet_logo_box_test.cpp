// Where a logo stands in the title block of the printed call sheet, by its shape and the room.

#include "app/callsheet_output/call_sheet_logo_box.h"

#include <gtest/gtest.h>

namespace tarvo::test {
namespace {

struct LogoCase {
    const char* name;
    QSizeF image;
    qreal blockHeight;
    std::optional<QRectF> expected;
};

// A content 528 wide from x 0 leaves the box from 328 (0.5 x 528 + 60 + 4) to 528: 200 wide.
TEST(CallSheetLogoBox, FitsTheLogoIntoTheRoomRightOfTheCentreBox) {
    const LogoCase cases[] = {
        // 200 by 50 is too tall for the 36 points of a 40-high block: 144 by 36, centred.
        {"too tall when as wide as the box", {400, 100}, 40, QRectF(356, 14, 144, 36)},
        // 200 by 25 fits: as wide as the box, centred in its height.
        {"as wide as the box", {400, 50}, 40, QRectF(328, 14 + 18 - 12.5, 200, 25)},
        // Not wider than tall: 54 high at the right edge, at the top of the block.
        {"upright", {100, 200}, 90, QRectF(584 - 27, 14, 27, 54)},
        // ... no higher than the block allows.
        {"upright in a low block", {100, 200}, 40, QRectF(584 - 18, 14, 18, 36)},
        {"square", {50, 50}, 90, QRectF(584 - 54, 14, 54, 54)},
        {"empty image", {0, 0}, 90, std::nullopt},
        {"no room", {400, 100}, 4, std::nullopt},
    };
    CallSheetLogoBox::Frame frame;
    frame.contentLeft = 0;
    frame.contentWidth = 528;
    frame.paperRight = 584;
    frame.blockTop = 10;
    for (const LogoCase& logo : cases) {
        frame.blockHeight = logo.blockHeight;
        const auto box = CallSheetLogoBox::rect(logo.image, frame);
        ASSERT_EQ(box.has_value(), logo.expected.has_value()) << logo.name;
        if (box) {
            EXPECT_EQ(*box, *logo.expected) << logo.name;
        }
    }
}

}  // namespace
}  // namespace tarvo::test
