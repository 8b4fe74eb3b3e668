// The default colours of stripboard rows in the settings.

#include "app/list_editors/default_colors.h"

#include <algorithm>
#include <cmath>

namespace tarvo {

// Maps the stripboard's default colours to their setting keys and converts each colour to and from
// its four stored component texts. A caller finds an entry by tag or position, builds one key per
// component with defaultColorKey, and passes the texts through defaultColorTexts or
// defaultColorOfTexts. Each entry also carries the signal to emit after a change.
const std::array<DefaultColor, 18>& defaultColors() {
    using namespace kestrin;
    // Position and tag differ: index 3 holds tag 13, not 4. The settings window picks entries by
    // position, three to a row kind, so moving a line here moves its well there.
    static const std::array<DefaultColor, 18> colors = {{
        {1, "DayBreakBackgroundColor", &SettingsChanges::productionDayBreakColorChanged},
        {2, "DayBreakBorderColor", &SettingsChanges::productionDayBreakColorChanged},
        {3, "DayBreakTextColor", &SettingsChanges::productionDayBreakColorChanged},
        {13, "EndOfDayBackgroundColor", &SettingsChanges::productionDayBreakColorChanged},
        {14, "EndOfDayBorderColor", &SettingsChanges::productionDayBreakColorChanged},
        {15, "EndOfDayTextColor", &SettingsChanges::productionDayBreakColorChanged},
        {4, "BlockedBackgroundColor", &SettingsChanges::productionBlockedColorChanged},
        {5, "BlockedBorderColor", &SettingsChanges::productionBlockedColorChanged},
        {6, "BlockedTextColor", &SettingsChanges::productionBlockedColorChanged},
        {16, "EndOfBlockedBackgroundColor", &SettingsChanges::productionBlockedColorChanged},
        {17, "EndOfBlockedBorderColor", &SettingsChanges::productionBlockedColorChanged},
        {18, "EndOfBlockedTextColor", &SettingsChanges::productionBlockedColorChanged},
        {7, "BannerBackgroundColor", &SettingsChanges::productionBannerColorChanged},
        {8, "BannerBorderColor", &SettingsChanges::productionBannerColorChanged},
        {9, "BannerTextColor", &SettingsChanges::productionBannerColorChanged},
        {10, "NonSceneBackgroundColor", &SettingsChanges::productionNonSceneColorChanged},
        {11, "NonSceneBorderColor", &SettingsChanges::productionNonSceneColorChanged},
        {12, "NonSceneTextColor", &SettingsChanges::productionNonSceneColorChanged},
    }};
    return colors;
}

// The pointer leads into the static table, so it stays valid and is not the caller's to delete.
// Tag 0 or 19 gives null.
const DefaultColor* defaultColorForTag(int tag) {
    for (const DefaultColor& color : defaultColors()) {
        if (color.tag == tag) {
            return &color;
        }
    }
    return nullptr;
}

// The stem "BannerTextColor" with "Red" gives "tarvoBannerTextColorRed".
QString defaultColorKey(const DefaultColor& color, const char* component) {
    return QStringLiteral("tarvo%1%2").arg(QLatin1String(color.stem), QLatin1String(component));
}

std::array<QString, 4> defaultColorTexts(const QColor& color) {
    const QColor rgb = color.toRgb();
    const std::array<float, 4> components = {rgb.redF(), rgb.greenF(), rgb.blueF(), rgb.alphaF()};
    std::array<QString, 4> texts;
    for (size_t i = 0; i < components.size(); ++i) {
        const double scaled = std::round(double(components[i]) * 255.0 * 100.0) / 100.0;
        texts[i] = QString::asprintf("%f", scaled);
    }
    return texts;
}

QColor defaultColorOfTexts(const std::array<QString, 4>& texts) {
    std::array<float, 4> components{};
    for (size_t i = 0; i < texts.size(); ++i) {
        // The clamp keeps out-of-range texts within a valid colour: "300" gives 1.0 and "-5" gives
        // 0. Four empty texts give black with zero alpha, which is fully transparent.
        components[i] = std::clamp(float(texts[i].toDouble() / 255.0), 0.0f, 1.0f);
    }
    return QColor::fromRgbF(components[0], components[1], components[2], components[3]);
}

}  // namespace tarvo
