/*
 * Turns stored colour numbers into the fill, border and text colours of schedule rows, and picked
 * colours back into numbers. Colour numbers travel in one fixed order, red, green, blue, alpha of
 * fill, then border, then text, and the key tables, the copying and the scheme building all rely
 * on those positions. rowScheme and actorStripScheme choose the source: the production's table for
 * a scene strip, otherwise the settings or the strip's own numbers, depending on its
 * default-colours flag. StripRowSchemes sits in front of rowScheme and remembers the table's
 * answers for scene strips, so its owner has to clear it when that table changes.
 */
#include "app/common/schedule_colors.h"

#include "kestrin/core/string_utilities.h"
#include "kestrin/settings/production_setting_keys.h"
#include "kestrin/settings/production_settings.h"
#include "kestrin/stripboards/strip_strip_color_repository.h"
#include "kestrin/strips/strip_colors.h"
#include "kestrin/strips/strip_repository.h"

namespace tarvo {

namespace {

using Keys = std::array<const char*, 12>;

// Gives the setting names of a row kind in the fixed order: indexes 0 to 3 are the fill, 4 to 7
// the border, 8 to 11 the text. A new kind needs its own table and its own case below. A table
// with too few names still compiles and ends in null pointers, so count to twelve when editing
// one.
const Keys& keysOf(ScheduleColors::Set set) {
    using namespace kestrin;
    // The tables are static because the function returns a reference to one of them, which has to
    // stay valid after the return.
    static const Keys banner{
        TRBannerBackgroundColorRed,   TRBannerBackgroundColorGreen, TRBannerBackgroundColorBlue,
        TRBannerBackgroundColorAlpha, TRBannerBorderColorRed,       TRBannerBorderColorGreen,
        TRBannerBorderColorBlue,      TRBannerBorderColorAlpha,     TRBannerTextColorRed,
        TRBannerTextColorGreen,       TRBannerTextColorBlue,        TRBannerTextColorAlpha};
    static const Keys nonScene{TRNonSceneBackgroundColorRed,  TRNonSceneBackgroundColorGreen,
                               TRNonSceneBackgroundColorBlue, TRNonSceneBackgroundColorAlpha,
                               TRNonSceneBorderColorRed,      TRNonSceneBorderColorGreen,
                               TRNonSceneBorderColorBlue,     TRNonSceneBorderColorAlpha,
                               TRNonSceneTextColorRed,        TRNonSceneTextColorGreen,
                               TRNonSceneTextColorBlue,       TRNonSceneTextColorAlpha};
    static const Keys dayBreak{TRDayBreakBackgroundColorRed,  TRDayBreakBackgroundColorGreen,
                               TRDayBreakBackgroundColorBlue, TRDayBreakBackgroundColorAlpha,
                               TRDayBreakBorderColorRed,      TRDayBreakBorderColorGreen,
                               TRDayBreakBorderColorBlue,     TRDayBreakBorderColorAlpha,
                               TRDayBreakTextColorRed,        TRDayBreakTextColorGreen,
                               TRDayBreakTextColorBlue,       TRDayBreakTextColorAlpha};
    static const Keys blocked{
        TRBlockedBackgroundColorRed,   TRBlockedBackgroundColorGreen, TRBlockedBackgroundColorBlue,
        TRBlockedBackgroundColorAlpha, TRBlockedBorderColorRed,       TRBlockedBorderColorGreen,
        TRBlockedBorderColorBlue,      TRBlockedBorderColorAlpha,     TRBlockedTextColorRed,
        TRBlockedTextColorGreen,       TRBlockedTextColorBlue,        TRBlockedTextColorAlpha};
    static const Keys endOfDay{TREndOfDayBackgroundColorRed,  TREndOfDayBackgroundColorGreen,
                               TREndOfDayBackgroundColorBlue, TREndOfDayBackgroundColorAlpha,
                               TREndOfDayBorderColorRed,      TREndOfDayBorderColorGreen,
                               TREndOfDayBorderColorBlue,     TREndOfDayBorderColorAlpha,
                               TREndOfDayTextColorRed,        TREndOfDayTextColorGreen,
                               TREndOfDayTextColorBlue,       TREndOfDayTextColorAlpha};
    static const Keys endOfBlocked{
        TREndOfBlockedBackgroundColorRed,  TREndOfBlockedBackgroundColorGreen,
        TREndOfBlockedBackgroundColorBlue, TREndOfBlockedBackgroundColorAlpha,
        TREndOfBlockedBorderColorRed,      TREndOfBlockedBorderColorGreen,
        TREndOfBlockedBorderColorBlue,     TREndOfBlockedBorderColorAlpha,
        TREndOfBlockedTextColorRed,        TREndOfBlockedTextColorGreen,
        TREndOfBlockedTextColorBlue,       TREndOfBlockedTextColorAlpha};
    // The switch has no default case, so a compiler that checks enum switches can point out a kind
    // added without a case.
    switch (set) {
        case ScheduleColors::Set::Banner:
            return banner;
        case ScheduleColors::Set::NonScene:
            return nonScene;
        case ScheduleColors::Set::DayBreak:
            return dayBreak;
        case ScheduleColors::Set::Blocked:
            return blocked;
        case ScheduleColors::Set::EndOfDay:
            return endOfDay;
        case ScheduleColors::Set::EndOfBlocked:
            return endOfBlocked;
    }
    // Reached only by a value that is none of the listed kinds; the banner's names then stand in,
    // so there is a valid table to return.
    return banner;
}

}  // namespace

QColor ScheduleColors::colorFromComponents(qint64 red, qint64 green, qint64 blue, qint64 alpha) {
    // Clamps before dividing, so stored numbers outside the range still give a paintable part: 300
    // counts as 255 and becomes 1.0, -5 becomes 0.0, and 193 becomes about 0.757. Dividing by
    // 255.0 rather than 255 keeps the fraction, which integer division would drop.
    const auto unit = [](qint64 value) {
        return std::clamp(value, qint64{0}, qint64{255}) / 255.0;
    };
    return QColor::fromRgbF(static_cast<float>(unit(red)), static_cast<float>(unit(green)),
                            static_cast<float>(unit(blue)), static_cast<float>(unit(alpha)));
}

// Collects the kind's names, fetches their values together and puts them back into table order as
// numbers. No range check happens here; colorFromComponents clamps when a colour is made.
std::array<qint64, 12> ScheduleColors::settingComponents(kestrin::Production& production, Set set) {
    std::array<qint64, 12> components{};
    const Keys& keys = keysOf(set);
    QStringList names;
    for (const char* key : keys) {
        names.append(QString::fromLatin1(key));
    }
    // The twelve values in one read.
    const QHash<QString, QString> values = kestrin::settingValuesForKeys(production, names);
    for (size_t i = 0; i < keys.size(); ++i) {
        // The answer is a hash without an order, so each value is looked up by its name to land at
        // its own index. A name that is not in the hash gives an empty text, not an error; for an
        // alpha, the resulting 0 means fully transparent.
        components[i] = kestrin::longLongValue(values.value(names[static_cast<qsizetype>(i)]));
    }
    return components;
}

// Reads the settings anew on each call, so a caller that paints many rows does better to keep the
// result.
ColorScheme ScheduleColors::settingScheme(kestrin::Production& production, Set set) {
    const auto c = settingComponents(production, set);
    return ColorScheme{colorFromComponents(c[0], c[1], c[2], c[3]),
                       colorFromComponents(c[4], c[5], c[6], c[7]),
                       colorFromComponents(c[8], c[9], c[10], c[11])};
}

void ScheduleColors::copyDefaults(kestrin::Production& production, kestrin::Strip& strip, Set set) {
    copyComponents(settingComponents(production, set), strip);
}

// Writes by position, so the array must be in the order of settingComponents. The strip's
// usingDefaultColorsFlag is left as it is: while that is 1, rowScheme goes on showing the settings
// and not the numbers copied here.
void ScheduleColors::copyComponents(const std::array<qint64, 12>& c, kestrin::Strip& strip) {
    strip.setStripColorRed(c[0]);
    strip.setStripColorGreen(c[1]);
    strip.setStripColorBlue(c[2]);
    strip.setStripColorAlpha(c[3]);
    strip.setBorderColorRed(c[4]);
    strip.setBorderColorGreen(c[5]);
    strip.setBorderColorBlue(c[6]);
    strip.setBorderColorAlpha(c[7]);
    strip.setTextColorRed(c[8]);
    strip.setTextColorGreen(c[9]);
    strip.setTextColorBlue(c[10]);
    strip.setTextColorAlpha(c[11]);
}

// Everything that is not a banner counts as non-scene, a scene strip too. Callers that may hold a
// scene strip have to sort it out first, as rowScheme does.
ScheduleColors::Set ScheduleColors::defaultsOf(const kestrin::Strip& strip) {
    return strip.stripType() == kestrin::kBannerStrip ? Set::Banner : Set::NonScene;
}

std::array<qint64, 12> ScheduleColors::shownComponents(kestrin::Production& production,
                                                       const kestrin::Strip& strip) {
    // Only the value 1 means following the defaults; any other value shows the strip's own
    // numbers.
    if (strip.usingDefaultColorsFlag() == 1) {
        return settingComponents(production, defaultsOf(strip));
    }
    // Same order as settingComponents, so either result can be handed to copyComponents.
    return {strip.stripColorRed(),   strip.stripColorGreen(),  strip.stripColorBlue(),
            strip.stripColorAlpha(), strip.borderColorRed(),   strip.borderColorGreen(),
            strip.borderColorBlue(), strip.borderColorAlpha(), strip.textColorRed(),
            strip.textColorGreen(),  strip.textColorBlue(),    strip.textColorAlpha()};
}

// Ignores usingDefaultColorsFlag; rowScheme and actorStripScheme test it before they come here.
ColorScheme ScheduleColors::stripScheme(const kestrin::Strip& strip) {
    return componentsScheme({strip.stripColorRed(), strip.stripColorGreen(), strip.stripColorBlue(),
                             strip.stripColorAlpha()},
                            {strip.borderColorRed(), strip.borderColorGreen(),
                             strip.borderColorBlue(), strip.borderColorAlpha()},
                            {strip.textColorRed(), strip.textColorGreen(), strip.textColorBlue(),
                             strip.textColorAlpha()});
}

ColorScheme ScheduleColors::componentsScheme(const std::array<qint64, 4>& strip,
                                             const std::array<qint64, 4>& border,
                                             const std::array<qint64, 4>& text) {
    const auto color = [](const std::array<qint64, 4>& components) {
        return colorFromComponents(components[0], components[1], components[2], components[3]);
    };
    return ColorScheme{color(strip), color(border), color(text)};
}

// The strip type is tested before the flag, so a scene strip takes its colours from the table even
// when its flag or its own numbers say otherwise.
ColorScheme ScheduleColors::rowScheme(kestrin::Production& production,
                                      const kestrin::Strip& strip) {
    if (strip.stripType() == kestrin::kSceneStrip) {
        return sceneStripScheme(production, strip);
    }
    return strip.usingDefaultColorsFlag() == 1 ? settingScheme(production, defaultsOf(strip))
                                               : stripScheme(strip);
}

ColorScheme ScheduleColors::actorStripScheme(kestrin::Production& production,
                                             const kestrin::Strip& strip) {
    if (strip.stripType() == kestrin::kSceneStrip) {
        return sceneStripScheme(production, strip);
    }
    // The set is fixed to NonScene here, where rowScheme asks defaultsOf. Only a banner with flag
    // 1 differs between the two methods, so replacing one with the other would change the colours
    // of just those strips.
    return strip.usingDefaultColorsFlag() == 1 ? settingScheme(production, Set::NonScene)
                                               : stripScheme(strip);
}

// Only the strip's two UUIDs matter; two scene strips with the same pair get the same colours.
// StripRowSchemes depends on this when it shares one scheme between them.
ColorScheme ScheduleColors::sceneStripScheme(kestrin::Production& production,
                                             const kestrin::Strip& strip) {
    return sceneStripScheme(production, strip.intExtUUID(), strip.dayNightUUID());
}

ColorScheme ScheduleColors::sceneStripScheme(kestrin::Production& production,
                                             const QString& intExtUUID,
                                             const QString& dayNightUUID) {
    // Fill, border and text are three separate lookups for the same pair, which is the cost
    // StripRowSchemes saves on a board with many scene strips.
    const auto fill = kestrin::getStripStripColorForIntExtUUIDForDayNightUUID(
        production, intExtUUID, dayNightUUID);
    const auto border = kestrin::getStripBorderColorForIntExtUUIDForDayNightUUID(
        production, intExtUUID, dayNightUUID);
    const auto text = kestrin::getStripTextColorForIntExtUUIDForDayNightUUID(production, intExtUUID,
                                                                             dayNightUUID);
    return ColorScheme{
        colorFromComponents(fill->red(), fill->green(), fill->blue(), fill->alpha()),
        colorFromComponents(border->red(), border->green(), border->blue(), border->alpha()),
        colorFromComponents(text->red(), text->green(), text->blue(), text->alpha())};
}

kestrin::ColorComponents ScheduleColors::componentsOf(const QColor& color) {
    const auto component = [](float value) { return static_cast<qint64>(value * 255.0f); };
    return {component(color.redF()), component(color.greenF()), component(color.blueF()),
            component(color.alphaF())};
}

void ScheduleColors::setStripColor(kestrin::Strip& strip, Part part, const QColor& color) {
    kestrin::setColorComponents(strip, part, componentsOf(color));
}

// Only scene strips go through the cache. The others depend on their own flag and numbers, which
// can differ from strip to strip, so they are worked out on each call.
ColorScheme StripRowSchemes::of(kestrin::Production& production, const kestrin::Strip& strip) {
    if (strip.stripType() != kestrin::kSceneStrip) {
        return ScheduleColors::rowScheme(production, strip);
    }
    return sceneScheme(production, strip);
}

// The key holds the pair but not the production, so one object must serve one production only;
// with a second one, a pair already seen would return the first one's colours. A changed table
// shows only after clear.
ColorScheme StripRowSchemes::sceneScheme(kestrin::Production& production,
                                         const kestrin::Strip& strip) {
    // The separator keeps different pairs apart: "ab" with "c" gives "ab|c" and "a" with "bc"
    // gives "a|bc", where plain joining would make both "abc".
    const QString pair = strip.intExtUUID() + QLatin1Char('|') + strip.dayNightUUID();
    auto found = m_schemes.constFind(pair);
    if (found == m_schemes.constEnd()) {
        // The iterator is taken anew from insert, since the earlier one marks the end of the hash
        // and inserting may move the entries.
        found = m_schemes.insert(pair, ScheduleColors::sceneStripScheme(production, strip));
    }
    return found.value();
}

}  // namespace tarvo
