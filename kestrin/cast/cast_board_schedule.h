// Everything the cast Day-Out-of-Days reads of one stripboard, read once: the board's calendar,
// the travel and fitting strip types, and the placements of every character on the board. A
// report that computes many characters of a board builds it once and hands it to each
// computation; it reflects the file at the time it was built.

#pragma once

#include "kestrin/cast/cast_board_calendar.h"
#include "kestrin/cast/cast_schedule.h"
#include "kestrin/core/production.h"
#include "kestrin/records/strip_board.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <vector>

namespace kestrin {

class CastBoardSchedule {
public:
    // With `strips`, the placements come from those reads of the strips instead of its own.
    static CastBoardSchedule forStripBoard(Production& production, const StripBoard& board,
                                           const CastStripReads* strips = nullptr);

    const QString& stripBoardUUID() const { return m_stripBoardUUID; }
    bool hasCalendar() const { return m_hasCalendar; }
    const CastBoardCalendar& calendar() const { return m_calendar; }
    const CastStripTypes& stripTypes() const { return m_stripTypes; }
    // The character's placements by PhaseDayNumber and place on the day; empty for none.
    const std::vector<CastPlacement>& placementsOf(const QString& characterUUID) const;
    // The characters placed on the board, in the order retainCharactersInStripBoardUUID finds
    // them.
    const QStringList& characterUUIDs() const { return m_characterUUIDs; }

    // What day n of the board is in its calendar, worked out once for every character.
    struct DayFacts {
        bool working = false;  // its weekday is worked by the covering unit calendar
        bool blocked = false;  // a blocked date of the covering unit calendar falls on it
    };
    const DayFacts& dayFacts(qint64 phaseDayNumber) const;

private:
    QString m_stripBoardUUID;
    bool m_hasCalendar = false;
    CastBoardCalendar m_calendar;
    CastStripTypes m_stripTypes;
    QHash<QString, std::vector<CastPlacement>> m_placements;
    QStringList m_characterUUIDs;
    mutable QHash<qint64, DayFacts> m_dayFacts;
};

}  // namespace kestrin
