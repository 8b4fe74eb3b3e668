// The cast and extras of the companion app's call-sheet file: cast notes, the cast with the
// characters nobody plays, extras notes, stand-ins, photo doubles and the background with the
// totals of extras and SAG members cast.

#pragma once

#include "app/callsheet_output/call_sheet_file_context.h"
#include "kestrin/cast/actor_day_status.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/scheduled_actor.h"
#include "kestrin/records/scheduled_extra_time.h"
#include "kestrin/records/strip_board_day_strip.h"

namespace tarvo {

// Main thread; lives for one file.
class CallSheetFileCast {
public:
    explicit CallSheetFileCast(const CallSheetFileContext& context) : m_context(context) {}

    void writeCastNotes();
    void writeCast();
    void writeExtrasNotes();
    // Stand-ins (1) and photo doubles (2) of the cast written by writeCast.
    void writeSpecialty(qint64 specialtyType);
    // `placementsToday`: the day's placements in day order, for the order of strip titles.
    void writeBackground(const kestrin::RecordList<kestrin::StripBoardDayStrip>& placementsToday);

    // The leave and report times of a time row: its ready time less the report minutes (and the
    // leave minutes), compressed; empty when the ready time is empty or the minutes are under 1.
    static QString leaveTime(const kestrin::ScheduledExtraTime& time);
    static QString reportTime(const kestrin::ScheduledExtraTime& time);

private:
    void writeScheduledActor(const kestrin::ScheduledActor& scheduledActor);

    const CallSheetFileContext& m_context;
    kestrin::RetainedRecords<kestrin::ScheduledActor> m_cast{m_context.production};
    // The cast's codes of the day, from one read of the board.
    kestrin::DayOutOfDaysStatuses m_statuses{m_context.production,
                                             m_context.day.stripBoardDayUUID()};
};

}  // namespace tarvo
