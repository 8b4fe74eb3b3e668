#include "app/stripboard/row_insertion.h"

#include "app/stripboard/day_break_insertion.h"
#include "app/stripboard/schedule_colors.h"
#include "app/stripboard/strip_board_schedule.h"
#include "app/stripboard/strip_crew_assignment.h"
#include "kestrin/core/date_display_texts.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/records/strip_board_day_strip.h"
#include "kestrin/settings/production_setting_keys.h"
#include "kestrin/settings/production_settings.h"
#include "kestrin/stripboards/schedule_notifications.h"
#include "kestrin/strips/strip_duplication.h"
#include "kestrin/strips/strip_repository.h"

namespace tarvo {

using kestrin::StripBoardDayPtr;
using kestrin::StripBoardDayStrip;
using kestrin::StripBoardDayStripPtr;
using kestrin::StripPtr;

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

StripBoardDayStripPtr RowInsertion::insertLink(const QString& stripBoardDayUUID,
                                               const QString& stripUUID, qint64 afterEndOfDay,
                                               kestrin::UnitOfWork& write) {
    auto link = std::make_shared<StripBoardDayStrip>();
    link->setStripBoardDayUUID(stripBoardDayUUID);
    link->setStripUUID(stripUUID);
    link->setAfterEndOfDayBannerFlag(afterEndOfDay);
    if (!write.insert(link)) {
        return nullptr;
    }
    kestrin::addInsertedRecord(m_schedule.production(), link);
    m_schedule.links().adopt(link);
    return link;
}

StripPtr RowInsertion::insertNewBannerAtRow(int row, kestrin::UnitOfWork& write) {
    ScheduledEntities& rows = m_schedule.entities();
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
    static_cast<void>(write.save(banner));

    bool afterEndOfDay = false;
    const StripBoardDayPtr day = m_schedule.daySidedAbove(row, &afterEndOfDay);
    insertLink(day ? day->stripBoardDayUUID() : m_schedule.stripBoardUUID(), banner->stripUUID(),
               afterEndOfDay ? 1 : 0, write);
    rows.insert(row, ScheduledEntity::forStrip(banner), ScheduledEntities::Use::Adopt);
    if (day) {
        m_schedule.renumberStripsBelowDay(rows.rowOfIdentity(day.get()), write);
        // After the end-of-day row a banner left at 0 would be read back above the strips it
        // follows: the day's strips are numbered in row order, that side included.
        if (afterEndOfDay) {
            m_schedule.resetSortOrders(write);
        }
    } else if (row > 0) {
        // Likewise below the first strip of the head.
        m_schedule.renumberHead(write);
    }
    write.postAfterCommit(QString::fromLatin1(kestrin::TRBannerAddedNotification));
    return banner;
}

StripPtr RowInsertion::insertNewStripAtRow(int row, qint64 stripType,
                                           kestrin::RecordList<kestrin::StripBoardDay>& affected,
                                           kestrin::UnitOfWork& write) {
    ScheduledEntities& rows = m_schedule.entities();
    kestrin::Production& production = m_schedule.production();
    row = std::clamp(row, 0, rows.size());
    // Only a day row places a new strip (end-of-day rows are passed over); a strip made where no
    // day stands above would have no placement and leave the board at the next rebuild.
    const StripBoardDayPtr day = rows.dayAt(rows.nearestDayRowAbove(row));
    if (!day) {
        return nullptr;
    }
    const StripPtr strip = newStoredStrip(stripType, write);
    if (!strip) {
        return nullptr;
    }
    const kestrin::ParticipantPtr user = production.currentUser();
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
    static_cast<void>(write.save(strip));
    write.check(kestrin::addStripDepartmentsForStrip(production, *strip));
    StripCrewAssignment::assignCrew(write, production, *strip, *m_schedule.stripBoard());

    insertLink(day->stripBoardDayUUID(), strip->stripUUID(), 0, write);
    addAffectedDay(affected, day);
    rows.insert(row, ScheduledEntity::forStrip(strip), ScheduledEntities::Use::Adopt);
    m_schedule.renumberStripsBelowDay(rows.rowOfIdentity(day.get()), write);
    return strip;
}

StripBoardDayPtr RowInsertion::linkStripAtRow(const StripPtr& strip, int row,
                                              kestrin::UnitOfWork& write,
                                              ScheduledEntities::Use use) {
    ScheduledEntities& rows = m_schedule.entities();
    row = std::clamp(row, 0, rows.size());
    const StripBoardDayPtr day = rows.dayAt(rows.nearestDayRowAbove(row));
    insertLink(day ? day->stripBoardDayUUID() : m_schedule.stripBoardUUID(), strip->stripUUID(), 0,
               write);
    rows.insert(row, ScheduledEntity::forStrip(strip), use);
    if (day) {
        m_schedule.renumberStripsBelowDay(rows.rowOfIdentity(day.get()), write);
    }
    return day;
}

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

QString RowInsertion::scheduledDateForStripUUID(const QString& stripUUID) const {
    const int dayRow = m_schedule.hasCalendar() ? scheduledDayRow(stripUUID) : -1;
    const kestrin::CalendarPhasePtr phase = dayRow >= 0 ? m_schedule.calendarPhase() : nullptr;
    if (!phase || phase->startDate().isEmpty()) {
        return QString();
    }
    return kestrin::localizedShortDateStringForDays(
        m_schedule.entities().dayAt(dayRow)->phaseDayNumber(), phase->startDate());
}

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
