/*
 * Gathers a board's calendar, strip types and placements in one build, with the placements grouped
 * by character. Later questions are answered from memory, and the facts of a day are worked out
 * when first asked for.
 */
#include "kestrin/cast/cast_board_schedule.h"

namespace kestrin {

CastBoardSchedule CastBoardSchedule::forStripBoard(Production& production, const StripBoard& board,
                                                   const CastStripReads* strips) {
    CastBoardSchedule schedule;
    schedule.m_stripBoardUUID = board.stripBoardUUID();
    schedule.m_hasCalendar = !board.calendarUUID().isEmpty();
    schedule.m_calendar = CastBoardCalendar::forStripBoard(production, &board);
    schedule.m_stripTypes = CastStripTypes::fromSettings(production);
    // The placements arrive in day order and are appended one by one, so each character's list
    // keeps that order. The same call fills the character keys.
    for (CastPlacement& placement : castPlacementsForStripBoardUUID(
             production, board.stripBoardUUID(), &schedule.m_characterUUIDs, strips)) {
        schedule.m_placements[placement.characterUUID].push_back(std::move(placement));
    }
    return schedule;
}

const std::vector<CastPlacement>& CastBoardSchedule::placementsOf(
    const QString& characterUUID) const {
    // Static, so that the reference returned for a character without placements stays valid.
    static const std::vector<CastPlacement> kNone;
    const auto found = m_placements.constFind(characterUUID);
    return found == m_placements.constEnd() ? kNone : *found;
}

// Fills a mutable cache from a const method, so even const use from several threads needs a lock.
// Copy the result before asking for another day, as an insert can move it. Without a start date
// both flags are false.
const CastBoardSchedule::DayFacts& CastBoardSchedule::dayFacts(qint64 phaseDayNumber) const {
    auto found = m_dayFacts.find(phaseDayNumber);
    if (found == m_dayFacts.end()) {
        const QDate date = m_calendar.dateForPhaseDayNumber(phaseDayNumber);
        found = m_dayFacts.insert(phaseDayNumber, {m_calendar.isWorkingWeekday(date),
                                                   m_calendar.isBlockedOnCoveringCalendar(date)});
    }
    return *found;
}

}  // namespace kestrin
