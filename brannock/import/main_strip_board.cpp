// The first import's stripboard. The strips it takes are the board's unscheduled scene strips as
// the current user may see them (of the episode in a series), in scene order.

#include "brannock/import/main_strip_board.h"

#include "kestrin/calendar/phase_repository.h"
#include "kestrin/calendar/unit_repository.h"
#include "kestrin/core/repository.h"
#include "kestrin/crew/unit_participant_repository.h"
#include "kestrin/platform/localized_strings.h"
#include "kestrin/records/episode.h"
#include "kestrin/records/strip_board.h"
#include "kestrin/records/strip_board_day.h"
#include "kestrin/records/strip_board_day_strip.h"
#include "kestrin/records/strip_board_strip_department_participant.h"
#include "kestrin/records/unit_participant.h"
#include "kestrin/strips/strip_department_repository.h"
#include "kestrin/strips/strip_ordering.h"
#include "kestrin/strips/strip_repository.h"
#include "kestrin/strips/unscheduled_strips.h"

namespace brannock {

bool MainStripBoard::make() {
    kestrin::StripBoard board;
    board.setProductionUUID(m_production.productionUUID());
    if (m_productionType == 2) {
        // If the episode cannot be loaded, the board is still made, with an empty number in its
        // title and no unit.
        const auto episode =
            kestrin::getRecordForUUID<kestrin::Episode>(m_production, m_episodeUUID);
        board.setTitle(
            QStringLiteral("%1 Main").arg(episode ? episode->episodeNumber() : QString()));
        board.setUnitUUID(episode ? episode->unitUUID() : QString());
    } else {
        board.setTitle(kestrin::localizedString(QStringLiteral("Main Stripboard")));
        board.setUnitUUID(kestrin::mainUnitUUID(m_production));
    }
    board.setActiveFlag(1);
    board.setPhaseUUID(kestrin::phaseUUIDForProductionPhase(m_production));
    // The rows are written from the top down, board, day, placements, bookings, because each level
    // needs the key the one above it got from its insert.
    if (!board.insertIntoDatabase(m_production, true)) {
        return false;
    }
    // Set as soon as the board is stored, so a filled key alone does not show that make()
    // succeeded; a later insert may still have failed.
    m_stripBoardUUID = board.stripBoardUUID();

    kestrin::StripBoardDay day;
    day.setStripBoardUUID(m_stripBoardUUID);
    day.setPhaseDayNumber(1);
    day.setAccountingDayNumber(1);
    if (!day.insertIntoDatabase(m_production, true)) {
        return false;
    }

    kestrin::RetainedRecords<kestrin::Strip> strips(m_production);
    // The look-up takes the new board's key, so it can only run after the board is stored.
    kestrin::retainUnscheduledStripsOfTypeForStripBoardUUIDForEpisodeUUID(
        m_production, strips.list(), kestrin::kSceneStrip, m_stripBoardUUID,
        m_productionType == 2 ? m_episodeUUID : QString());
    // Must come before the loop, which turns each strip's position in the list into its sort order
    // on the day.
    kestrin::sortStripsBySceneStripSortOrder(m_production, strips.list());
    kestrin::RetainedRecords<kestrin::UnitParticipant> members(m_production);
    // Read once for the board's unit, then applied to each strip.
    kestrin::retainAddToAllStripsUnitParticipantsForUnitUUID(m_production, members.list(),
                                                             board.unitUUID());
    qint64 sortOrder = 0;
    for (const auto& strip : strips) {
        kestrin::StripBoardDayStrip placement;
        placement.setStripBoardDayUUID(day.stripBoardDayUUID());
        placement.setStripUUID(strip->stripUUID());
        placement.setSortOrder(++sortOrder);
        if (!placement.insertIntoDatabase(m_production, true)) {
            return false;
        }
        for (const auto& member : members) {
            // A member is booked on the strip's own section for the member's department, not on
            // the strip as a whole.
            const auto section = kestrin::getStripDepartmentForStripUUIDForDepartmentUUID(
                m_production, strip->stripUUID(), member->departmentUUID());
            // A strip without a section for that department is no error; the member is just not
            // booked on it. With three strips and two members, one of whose departments is on none
            // of them, at most three bookings are written.
            if (!section) {
                continue;
            }
            kestrin::StripBoardStripDepartmentParticipant booking;
            booking.setStripBoardUUID(m_stripBoardUUID);
            booking.setStripDepartmentUUID(section->stripDepartmentUUID());
            booking.setParticipantUUID(member->participantUUID());
            if (!booking.insertIntoDatabase(m_production, true)) {
                return false;
            }
        }
    }
    // Having no strips to place is a success too: the board then has one empty day.
    return true;
}

}  // namespace brannock
