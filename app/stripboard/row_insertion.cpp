/*
 * Puts strips and banners on the board, both as records in the file and as rows of the schedule,
 * and looks up the day and date a strip stands on. An insertion stores the strip if it is new,
 * links it to its place through place() and adds the row last, so a refused write leaves the row
 * list as it was. The writes go to the caller's unit of work, and its commit or rollback is left
 * to the caller.
 */
#include "app/stripboard/row_insertion.h"

#include "app/common/schedule_colors.h"
#include "app/stripboard/day_break_insertion.h"
#include "app/stripboard/strip_board_schedule.h"
#include "app/stripboard/strip_crew_assignment.h"
#include "kestrin/core/date_display_texts.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/records/strip_board_day_strip.h"
#include "kestrin/settings/production_setting_keys.h"
#include "kestrin/settings/production_settings.h"
#include "kestrin/stripboards/strip_board_placements.h"
#include "kestrin/strips/banner_changes.h"
#include "kestrin/strips/strip_duplication.h"
#include "kestrin/strips/strip_repository.h"

namespace tarvo {

using kestrin::StripBoardDayPtr;
using kestrin::StripBoardDayStrip;
using kestrin::StripBoardDayStripPtr;
using kestrin::StripPtr;

// The strip goes in with its production, owner, phase and type alone; the callers set the rest and
// save it a second time. It joins the production's records only after the insert went through.
// With no current user the owner stays unset.
kestrin::StripPtr RowInsertion::newStoredStrip(qint64 stripType, kestrin::UnitOfWork& write) {
    auto strip = std::make_shared<kestrin::Strip>();
    const kestrin::StripBoardPtr& board = m_schedule.stripBoard();
    strip->setProductionUUID(board->productionUUID());
    if (const kestrin::ParticipantPtr user = m_schedule.production().currentUser()) {
        strip->setStripOwnerUUID(user->participantUUID());
    }
    strip->setPhaseUUID(board->phaseUUID());
    strip->setStripType(stripType);
    if (!write.insert(strip)) {
        return nullptr;
    }
    kestrin::addInsertedRecord(m_schedule.production(), strip);
    return strip;
}

bool RowInsertion::place(const QString& stripUUID, const kestrin::DayPosition& to,
                         kestrin::UnitOfWork& write) {
    const StripBoardDayStripPtr link = kestrin::placeStrip(
        m_schedule.production(), m_schedule.stripBoardUUID(), stripUUID, to, write);
    if (!link) {
        return false;
    }
    m_schedule.links().adopt(link);
    return true;
}

StripPtr RowInsertion::insertNewBannerAtRow(int row, kestrin::UnitOfWork& write) {
    ScheduledEntities& rows = m_schedule.entities();
    // Out-of-range rows are pulled in: on a board of 8 rows, -1 becomes 0 and 12 becomes 8, which
    // appends.
    row = std::clamp(row, 0, rows.size());
    const StripPtr banner = newStoredStrip(kestrin::kBannerStrip, write);
    if (!banner) {
        return nullptr;
    }
    const kestrin::ParticipantPtr user = m_schedule.production().currentUser();
    if (user && !m_schedule.permissions().isPrivileged()) {
        banner->setDepartmentUUID(user->permissionsDepartmentUUID());
    }
    ScheduleColors::copyDefaults(m_schedule.production(), *banner, ScheduleColors::Set::Banner);
    if (!write.save(banner)) {
        return nullptr;
    }

    // On the side of the day (or the head) the row stands in, where the row stands.
    if (!place(banner->stripUUID(), m_schedule.positionAbove(row, {}), write)) {
        return nullptr;
    }
    // The position above was worked out from the rows as they stood; inserting the row first would
    // shift them.
    rows.insert(row, ScheduledEntity::forStrip(banner), ScheduledEntities::Use::Adopt);
    // Held until the commit, so nobody is told of a banner that is rolled back.
    write.emitAfterCommit(&kestrin::BannerChanges::bannerAdded);
    return banner;
}

StripPtr RowInsertion::insertNewStripAtRow(int row, qint64 stripType,
                                           kestrin::RecordList<kestrin::StripBoardDay>& affected,
                                           kestrin::UnitOfWork& write) {
    ScheduledEntities& rows = m_schedule.entities();
    kestrin::Production& production = m_schedule.production();
    row = std::clamp(row, 0, rows.size());
    // A day row places a new strip (end-of-day rows are passed over). Where no day stands above,
    // the strip goes to the head of the board: with no placement it would show a row the file
    // doesn't hold, and leave the board at the next rebuild.
    const StripBoardDayPtr day = rows.dayAt(rows.nearestDayRowAbove(row));
    const StripPtr strip = newStoredStrip(stripType, write);
    if (!strip) {
        return nullptr;
    }
    const kestrin::ParticipantPtr user = production.currentUser();
    // The two types differ in more than their default group: only a non-scene strip gets default
    // colours here, and the user's own department is set unless the user is privileged for a
    // non-scene strip, but unless the user is the file owner for a scene strip.
    if (stripType == kestrin::kNonSceneStrip) {
        strip->setDepartmentGroupUUID(kestrin::settingValueForKey(
            production, QString::fromLatin1(kestrin::TRDefaultNonSceneDepartmentGroup)));
        ScheduleColors::copyDefaults(production, *strip, ScheduleColors::Set::NonScene);
        if (user && !m_schedule.permissions().isPrivileged()) {
            strip->setDepartmentUUID(user->permissionsDepartmentUUID());
        }
    } else if (stripType == kestrin::kSceneStrip) {
        strip->setDepartmentGroupUUID(kestrin::settingValueForKey(
            production, QString::fromLatin1(kestrin::TRDefaultDepartmentGroup)));
        if (user && !m_schedule.permissions().isFileOwner()) {
            strip->setDepartmentUUID(user->permissionsDepartmentUUID());
        }
    }
    if (!write.save(strip) ||
        !write.check(kestrin::addStripDepartmentsForStrip(production, *strip))) {
        return nullptr;
    }
    StripCrewAssignment::assignCrew(write, production, *strip, *m_schedule.stripBoard());

    if (!place(strip->stripUUID(), m_schedule.placeOnDayAbove(row), write)) {
        return nullptr;
    }
    // At the head of the board there is no day to redraw. addAffectedDay leaves out a day already
    // listed, so one list can serve several insertions.
    if (day) {
        addAffectedDay(affected, day);
    }
    rows.insert(row, ScheduledEntity::forStrip(strip), ScheduledEntities::Use::Adopt);
    return strip;
}

// Places a strip that is already stored, so only its link is written. The day returned is null for
// a strip at the head of the board as well as for a refused placement.
StripBoardDayPtr RowInsertion::linkStripAtRow(const StripPtr& strip, int row,
                                              kestrin::UnitOfWork& write,
                                              ScheduledEntities::Use use) {
    ScheduledEntities& rows = m_schedule.entities();
    row = std::clamp(row, 0, rows.size());
    const StripBoardDayPtr day = rows.dayAt(rows.nearestDayRowAbove(row));
    if (!place(strip->stripUUID(), m_schedule.placeOnDayAbove(row), write)) {
        return nullptr;
    }
    rows.insert(row, ScheduledEntity::forStrip(strip), use);
    return day;
}

// Takes the first row of the strip that has a day above it, passing over one at the head of the
// board. With the strip at rows 0 and 2 and a day at row 1, the answer is 1.
int RowInsertion::scheduledDayRow(const QString& stripUUID) const {
    const ScheduledEntities& rows = m_schedule.entities();
    for (int row = 0; row < rows.size(); ++row) {
        if (rows.isStrip(row) && rows.stripAt(row)->stripUUID() == stripUUID) {
            const int dayRow = rows.nearestDayRowAbove(row);
            if (dayRow >= 0) {
                return dayRow;
            }
        }
    }
    return -1;
}

// Empty when there is no calendar, no day above the strip, no phase or no start date. The phase is
// fetched only if a day was found, so a non-null phase also means that dayRow is valid.
QString RowInsertion::scheduledDateForStripUUID(const QString& stripUUID) const {
    const int dayRow = m_schedule.hasCalendar() ? scheduledDayRow(stripUUID) : -1;
    const kestrin::CalendarPhasePtr phase = dayRow >= 0 ? m_schedule.calendarPhase() : nullptr;
    if (!phase || phase->startDate().isEmpty()) {
        return QString();
    }
    return kestrin::localizedShortDateStringForDays(
        m_schedule.entities().dayAt(dayRow)->phaseDayNumber(), phase->startDate());
}

// Finds the day just as scheduledDateForStripUUID does, with the same empty cases, but builds the
// text with dateStringForDays instead of the localized short form.
QString RowInsertion::scheduledSaveDateForStripUUID(const QString& stripUUID) const {
    const int dayRow = m_schedule.hasCalendar() ? scheduledDayRow(stripUUID) : -1;
    const kestrin::CalendarPhasePtr phase = dayRow >= 0 ? m_schedule.calendarPhase() : nullptr;
    if (!phase || phase->startDate().isEmpty()) {
        return QString();
    }
    return kestrin::dateStringForDays(m_schedule.entities().dayAt(dayRow)->phaseDayNumber(),
                                      phase->startDate());
}

}  // namespace tarvo
