// The colours of a schedule's rows: the production's colour settings of each row kind (one setting
// per component, a number 0 to 255 as text), a strip's own twelve components, and the production's
// colour table of a scene strip's INT/EXT and DAY/NIGHT pair. Components are divided by 255 to
// paint; a picked colour is stored as each component times 255, truncated.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/records/strip.h"
#include "kestrin/strips/color_components.h"

#include <QColor>
#include <QHash>
#include <QString>
#include <array>

namespace tarvo {

struct ColorScheme {
    QColor fill;
    QColor border;
    QColor text;
};

class ScheduleColors {
public:
    // The production's default colours of a row kind.
    enum class Set { Banner, NonScene, DayBreak, Blocked, EndOfDay, EndOfBlocked };
    // Which of a strip's three colours.
    using Part = kestrin::ColorPart;

    // The twelve settings of a kind, red to alpha of fill, border and text, each read as an
    // integer (a missing or unreadable setting reads 0).
    static std::array<qint64, 12> settingComponents(kestrin::Production& production, Set set);
    static ColorScheme settingScheme(kestrin::Production& production, Set set);
    // Copies a kind's default colours into the strip's twelve components, in memory only.
    static void copyDefaults(kestrin::Production& production, kestrin::Strip& strip, Set set);
    // The same from components already read (settingComponents of the kind).
    static void copyComponents(const std::array<qint64, 12>& components, kestrin::Strip& strip);
    // The kind whose defaults a banner or non-scene strip follows.
    static Set defaultsOf(const kestrin::Strip& strip);
    // The twelve components a banner's or non-scene strip's row shows: its kind's defaults while
    // it follows them (usingDefaultColorsFlag 1), else its own.
    static std::array<qint64, 12> shownComponents(kestrin::Production& production,
                                                  const kestrin::Strip& strip);
    // The strip's own twelve components.
    static ColorScheme stripScheme(const kestrin::Strip& strip);
    // The same from the red, green, blue and alpha of the strip, its border and its text.
    static ColorScheme componentsScheme(const std::array<qint64, 4>& strip,
                                        const std::array<qint64, 4>& border,
                                        const std::array<qint64, 4>& text);
    // The production's table for the strip's pair; white, grey 193 and black where it has none.
    static ColorScheme sceneStripScheme(kestrin::Production& production,
                                        const kestrin::Strip& strip);
    static ColorScheme sceneStripScheme(kestrin::Production& production, const QString& intExtUUID,
                                        const QString& dayNightUUID);
    // The colours of a strip's row on a board, in the boneyard and in a day's strips: a scene
    // strip's pair from the table; a banner or non-scene strip its own, or its kind's defaults
    // while it follows them. The strip is not changed: defaults copied into the shared record
    // would be stored by its next save for any other change, over the colours it holds.
    static ColorScheme rowScheme(kestrin::Production& production, const kestrin::Strip& strip);
    // The colours of a strip in an actor's, a character's and a set's strip lists and in the rows
    // drawn as its rows (deleted strips picked for recovery): a scene strip's pair from the
    // table; any other strip, a banner too, its own, or the non-scene defaults when it follows
    // them. The strip is not changed: defaults copied into the shared record would be stored by
    // its next save for any other change, over the colours the user gave it.
    static ColorScheme actorStripScheme(kestrin::Production& production,
                                        const kestrin::Strip& strip);
    // Stores a picked colour into one of the strip's three colours.
    static void setStripColor(kestrin::Strip& strip, Part part, const QColor& color);
    // A picked colour's four components: each times 255, truncated.
    static kestrin::ColorComponents componentsOf(const QColor& color);

    static QColor colorFromComponents(qint64 red, qint64 green, qint64 blue, qint64 alpha);
};

// The colours of strip rows (rowScheme), with the colour table's scheme of each INT/EXT and
// DAY/NIGHT pair read once until cleared: many scene strips share a pair.
class StripRowSchemes {
public:
    ColorScheme of(kestrin::Production& production, const kestrin::Strip& strip);
    // A scene strip's scheme from the colour table (sceneStripScheme), read once per pair.
    ColorScheme sceneScheme(kestrin::Production& production, const kestrin::Strip& strip);
    void clear() { m_schemes.clear(); }

private:
    QHash<QString, ColorScheme> m_schemes;
};

}  // namespace tarvo
