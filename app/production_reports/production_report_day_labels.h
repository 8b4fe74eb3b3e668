// What the row of a shoot day shows in the production reports list and the day picker: its unit,
// its title and its date, the date in red when the day is blocked or not scheduled.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/calendar_phase.h"
#include "kestrin/records/phase.h"
#include "kestrin/records/strip_board.h"
#include "kestrin/records/strip_board_day.h"
#include "kestrin/records/unit.h"

#include <QHash>
#include <QString>

namespace tarvo {

// The records a day row reads of its board, each board's read once: a list of many rows shares
// one. The boards and units are held (cached) while it lives. Main thread only.
class ProductionReportBoardLookups {
public:
    struct Board {
        kestrin::StripBoardPtr board;
        kestrin::UnitPtr unit;
        kestrin::PhasePtr phase;
        kestrin::CalendarPhasePtr calendarPhase;
    };

    explicit ProductionReportBoardLookups(kestrin::Production& production)
        : m_production(production), m_boards(production), m_units(production) {}

    // Missing records are null.
    const Board& of(const QString& stripBoardUUID);

private:
    kestrin::Production& m_production;
    kestrin::RetainedRecords<kestrin::StripBoard> m_boards;
    kestrin::RetainedRecords<kestrin::Unit> m_units;
    QHash<QString, Board> m_found;
};

struct ProductionReportDayLabels {
    QString unit;
    QString title;
    QString date;
    bool dateInRed = true;

    // The labels of the shoot day; a missing day, board, phase or unit leaves its labels empty,
    // and a day without a scheduled date reads "Not Scheduled".
    static ProductionReportDayLabels forStripBoardDay(kestrin::Production& production,
                                                      const kestrin::StripBoardDay* day,
                                                      ProductionReportBoardLookups& lookups);
};

}  // namespace tarvo
