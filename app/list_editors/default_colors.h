// The default colours of stripboard rows in the settings: eighteen colours (six row kinds, each a
// background, a border and a text colour), each stored as four settings, one per component, as
// "%f" text on the scale 0 to 255.

#pragma once

#include "kestrin/settings/settings_changes.h"

#include <QColor>
#include <QString>
#include <array>

namespace tarvo {

struct DefaultColor {
    int tag;           // 1 to 18
    const char* stem;  // "DayBreakBackgroundColor": keys "tarvo<stem>Red" ... "tarvo<stem>Alpha"
    void (kestrin::SettingsChanges::*changed)();  // announced in a production
};

// In the order the window shows them: day, end of day, blocked day, end of blocked day, banner,
// non-scene strip; each background, border, text.
const std::array<DefaultColor, 18>& defaultColors();
// The colour of the tag; none for another tag.
const DefaultColor* defaultColorForTag(int tag);

// The key of a component ("Red", "Green", "Blue", "Alpha").
QString defaultColorKey(const DefaultColor& color, const char* component);
// The component texts of a colour, red to alpha: made RGB first, each component times 255 to the
// hundredth (the panel's precision) and written "%f".
std::array<QString, 4> defaultColorTexts(const QColor& color);
// The colour of four stored component texts (a text that is no number reads as 0).
QColor defaultColorOfTexts(const std::array<QString, 4>& texts);

inline constexpr std::array<const char*, 4> kColorComponents = {"Red", "Green", "Blue", "Alpha"};

}  // namespace tarvo
