/*
 * Sets up strip colors for tests and reads them back. Default colors go into the production's
 * settings, a strip gets colors of its own while marked as using the defaults, and the rest reads
 * or composes expected values. All of it relies on one layout of twelve numbers: strip or
 * background at 0 to 3, border at 4 to 7, text at 8 to 11, each as red, green, blue, alpha.
 */
#include "support/files/default_color_strips.h"

#include "kestrin/settings/production_setting_keys.h"
#include "kestrin/settings/production_settings.h"
#include "kestrin/strips/color_components.h"

#include <gtest/gtest.h>
#include <algorithm>

namespace tarvo::test {

using namespace kestrin;

void setDefaultStripColors(Production& production) {
    // Colors and keys are paired by position, so the keys have to stay in the layout's order:
    // index 5 is the border's green in both.
    const std::array<std::pair<const StripColors*, std::array<const char*, 12>>, 2> kinds{{
        {&kNonSceneDefaults,
         {TRNonSceneBackgroundColorRed, TRNonSceneBackgroundColorGreen,
          TRNonSceneBackgroundColorBlue, TRNonSceneBackgroundColorAlpha, TRNonSceneBorderColorRed,
          TRNonSceneBorderColorGreen, TRNonSceneBorderColorBlue, TRNonSceneBorderColorAlpha,
          TRNonSceneTextColorRed, TRNonSceneTextColorGreen, TRNonSceneTextColorBlue,
          TRNonSceneTextColorAlpha}},
        {&kBannerDefaults,
         {TRBannerBackgroundColorRed, TRBannerBackgroundColorGreen, TRBannerBackgroundColorBlue,
          TRBannerBackgroundColorAlpha, TRBannerBorderColorRed, TRBannerBorderColorGreen,
          TRBannerBorderColorBlue, TRBannerBorderColorAlpha, TRBannerTextColorRed,
          TRBannerTextColorGreen, TRBannerTextColorBlue, TRBannerTextColorAlpha}},
    }};
    for (const auto& [colors, keys] : kinds) {
        for (size_t i = 0; i < keys.size(); ++i) {
            EXPECT_TRUE(setSettingValueForKey(production, QString::number((*colors)[i]),
                                              QString::fromLatin1(keys[i])));
        }
    }
}

// The strip stores its own colors beside the flag, so a test can tell which of the two is used.
// The flag is set after the colors, so it ends as 1 whatever the color calls do to it.
void followTheDefaults(Strip& strip) {
    const StripColors& c = kOwnColors;
    setColorComponents(strip, ColorPart::Strip, {c[0], c[1], c[2], c[3]});
    setColorComponents(strip, ColorPart::Border, {c[4], c[5], c[6], c[7]});
    setColorComponents(strip, ColorPart::Text, {c[8], c[9], c[10], c[11]});
    strip.setUsingDefaultColorsFlag(1);
    EXPECT_TRUE(strip.save());
}

// Reads the row in the file with one query per column, past any Strip object. The column names
// follow the layout, so the result compares directly with other StripColors.
StripColors storedColors(ProductionFile& file, const QString& stripUUID) {
    static const char* const columns[] = {"StripColorRed",   "StripColorGreen",  "StripColorBlue",
                                          "StripColorAlpha", "BorderColorRed",   "BorderColorGreen",
                                          "BorderColorBlue", "BorderColorAlpha", "TextColorRed",
                                          "TextColorGreen",  "TextColorBlue",    "TextColorAlpha"};
    StripColors stored{};
    for (size_t i = 0; i < stored.size(); ++i) {
        const QByteArray sql =
            QByteArray("SELECT ") + columns[i] + " FROM tblStrip WHERE StripUUID = ?";
        stored[i] = file.queryInteger(sql.constData(), {stripUUID});
    }
    return stored;
}

QColor colorOf(const StripColors& c, ColorPart part) {
    // The part's value times 4 is its first component: a part of value 2 starts at 8 and takes 8
    // to 11. The parts therefore have to be numbered in the layout's order.
    const auto first = static_cast<size_t>(part) * 4;
    return QColor(int(c[first]), int(c[first + 1]), int(c[first + 2]), int(c[first + 3]));
}

// `colors` is a copy, so the caller's array stays as it was. A part of value 1 replaces the
// numbers from index 4 on and leaves the other parts alone.
StripColors withColor(StripColors colors, ColorPart part, const ColorComponents& color) {
    std::copy(color.begin(), color.end(), colors.begin() + static_cast<qsizetype>(part) * 4);
    return colors;
}

}  // namespace tarvo::test
