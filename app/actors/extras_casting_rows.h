// The rows of the extras casting window, each with the keys its buttons act on: the needed list
// of a stripboard (every extra type its strips carry, each followed by the actors booked as it on
// any day) and the cast list (per shoot day: the day, the additional-crew heading and lines, and
// each extra type of the day in the order of its earliest strip, followed by its bookings). A
// rebuild of the cast list first deletes the day's stale links.

#pragma once

#include "app/actors/casting_row.h"
#include "kestrin/core/production.h"
#include "kestrin/daily_schedule/extras_cast_list.h"
#include "kestrin/records/strip_board.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace tarvo {

struct ExtrasCastingEntry {
    enum class Kind { Day, CrewHeader, Crew, ExtraType, Booking, NeededType, NeededActor };

    static constexpr int kDayHeight = 24;
    static constexpr int kCrewHeaderHeight = 24;
    static constexpr int kCrewHeight = 20;
    static constexpr int kTypeHeight = 40;
    static constexpr int kStripHeight = 21;
    static constexpr int kTypeWithStripsHeight = 52;
    static constexpr int kActorHeight = 43;

    Kind kind = Kind::Day;
    QString stripBoardDayUUID;  // the day of a cast row
    QString extraTypeUUID;      // the type of a type or booking row
    QString key;                // the booking, crew line or actor
    QString actorUUID;          // a booking's actor
    QStringList stripUUIDs;     // a day's type: its strips, in day order
    QList<qint64> stripTypes;   // and their strip types
    CastingRow row;             // what the delegate draws, with the row's height (until shown)
};

// Main thread only.
class ExtrasCastingRows {
public:
    // `extraTypeFilterUUID` empty lists every type.
    static std::vector<ExtrasCastingEntry> neededRows(kestrin::Production& production,
                                                      const kestrin::StripBoard& board,
                                                      const QString& extraTypeFilterUUID);
    // `stripBoardDayFilterUUID` empty lists every day. `held` takes the records the rows show
    // (the earlier ones are given back once the new ones are read).
    static std::vector<ExtrasCastingEntry> castRows(kestrin::Production& production,
                                                    const kestrin::StripBoard& board,
                                                    const QString& stripBoardDayFilterUUID,
                                                    std::unique_ptr<kestrin::ExtrasCastList>& held);
    // 21 points a strip plus 52; 40 without strips.
    static int extraTypeHeight(int strips);
};

}  // namespace tarvo
