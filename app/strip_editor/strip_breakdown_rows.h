// What the rows of a strip's breakdown and of an element's strips show, apart from the views that
// paint them: a strip extra's text, a department element row's texts and height, the band colour
// of a department heading, the cast and extras headings, and the colours, title and date of an
// element's strip row. Each is a plain function the delegates and tests call.

#pragma once

#include "app/common/schedule_colors.h"
#include "kestrin/breakdown/element_strip_departments.h"
#include "kestrin/core/production.h"
#include "kestrin/records/element.h"
#include "kestrin/records/strip.h"
#include "kestrin/records/strip_department_element.h"
#include "kestrin/records/strip_extra.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QString>
#include <optional>

namespace tarvo {

// "<type>" below 2 required, else "<type> (<quantity>)".
QString stripExtraRowText(kestrin::Production& production, const kestrin::StripExtra& extra);

struct ElementRowTexts {
    QString title;
    QString description;
    QString notes;
    QString characterName;
};
ElementRowTexts elementRowTexts(kestrin::Production& production,
                                const kestrin::StripDepartmentElement& element);
// The row's height for texts laid out in the width: 24, or the notes' height + 26; plus the
// description's height + 2; plus 19 for a character line when the row has no caption for it.
int elementRowHeight(const ElementRowTexts& texts, int width, const QFont& font,
                     bool hasCharacterCaption);
// The height the row gives its description or notes: the whole part of the text's height wrapped
// in the width on the screen, plus 4; 0 for no text.
int elementRowTextHeight(const QString& text, int width, const QFont& font);

// A character's element row in another strip: "<strip title> - <department title>" of the strip
// department it is booked in, and its notes.
struct StripElementOfCharacterTexts {
    QString department;
    QString notes;
};
StripElementOfCharacterTexts stripElementOfCharacterTexts(
    kestrin::Production& production, const kestrin::StripDepartmentElement& element);

// The heading band of the index-th department (from 1): darker cyan for odd, lighter for even.
QColor departmentBandColor(int stripDepartmentIndex);

// The cast (1) or extras (2) heading and its add button's tool tip; empty for any other use.
struct DividerTexts {
    QString title;
    QString toolTip;
};
DividerTexts dividerTexts(int useFor);

using StripRowColors = ColorScheme;
// A scene strip's colours come from the production's colours of its INT/EXT and day/night; any
// other strip's from its own components, or from the default non-scene settings while it uses
// the defaults. Reads only: the shared strip record is never changed.
StripRowColors elementStripRowColors(kestrin::Production& production, const kestrin::Strip& strip);
// The same for many rows, each pair's colours and the default non-scene colours read once: held
// for one filling of a window's rows.
class ElementStripRowColors {
public:
    explicit ElementStripRowColors(kestrin::Production& production) : m_production(production) {}
    StripRowColors of(const kestrin::Strip& strip);
    StripRowColors of(const kestrin::ElementStripValues& strip);

private:
    kestrin::Production& m_production;
    QHash<QString, StripRowColors> m_pairs;  // by INT/EXT and DAY/NIGHT keys
    std::optional<StripRowColors> m_defaults;
};

// An element's strip row filled from a strip department: "<title> - <description>" (or the
// title) and the localized date; filled from the strip: its title and the stored date text.
QString elementStripRowTitle(const kestrin::Strip& strip, bool byStripDepartment);
QString elementStripRowTitle(const kestrin::ElementStripValues& strip, bool byStripDepartment);
// The row's date from the strip's scheduled date text.
QString elementStripRowDate(const QString& scheduledDate, bool byStripDepartment);

}  // namespace tarvo
