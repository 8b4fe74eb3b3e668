// The default colours of stripboard rows in the settings.

#include "app/list_editors/default_colors.h"

#include "kestrin/calendar/schedule_notifications.h"

#include <algorithm>
#include <cmath>

namespace tarvo {

const std::array<DefaultColor, 18>& defaultColors() {
    using namespace kestrin;
    static const std::array<DefaultColor, 18> colors = {{
        {1, "DayBreakBackgroundColor", TRProductionDayBreakColorChangedNotification},
        {2, "DayBreakBorderColor", TRProductionDayBreakColorChangedNotification},
        {3, "DayBreakTextColor", TRProductionDayBreakColorChangedNotification},
        {13, "EndOfDayBackgroundColor", TRProductionDayBreakColorChangedNotification},
        {14, "EndOfDayBorderColor", TRProductionDayBreakColorChangedNotification},
        {15, "EndOfDayTextColor", TRProductionDayBreakColorChangedNotification},
        {4, "BlockedBackgroundColor", TRProductionBlockedColorChangedNotification},
        {5, "BlockedBorderColor", TRProductionBlockedColorChangedNotification},
        {6, "BlockedTextColor", TRProductionBlockedColorChangedNotification},
        {16, "EndOfBlockedBackgroundColor", TRProductionBlockedColorChangedNotification},
        {17, "EndOfBlockedBorderColor", TRProductionBlockedColorChangedNotification},
        {18, "EndOfBlockedTextColor", TRProductionBlockedColorChangedNotification},
        {7, "BannerBackgroundColor", TRProductionBannerColorChangedNotification},
        {8, "BannerBorderColor", TRProductionBannerColorChangedNotification},
        {9, "BannerTextColor", TRProductionBannerColorChangedNotification},
        {10, "NonSceneBackgroundColor", TRProductionNonSceneColorChangedNotification},
        {11, "NonSceneBorderColor", TRProductionNonSceneColorChangedNotification},
        {12, "NonSceneTextColor", TRProductionNonSceneColorChangedNotification},
    }};
    return colors;
}

const DefaultColor* defaultColorForTag(int tag) {
    for (const DefaultColor& color : defaultColors()) {
        if (color.tag == tag) {
            return &color;
        }
    }
    return nullptr;
}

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
        components[i] = std::clamp(float(texts[i].toDouble() / 255.0), 0.0f, 1.0f);
    }
    return QColor::fromRgbF(components[0], components[1], components[2], components[3]);
}

}  // namespace tarvo
