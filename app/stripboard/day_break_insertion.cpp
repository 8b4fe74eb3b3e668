#include "app/stripboard/day_break_insertion.h"

#include "app/stripboard/strip_board_schedule.h"
#include "kestrin/calendar/strip_board_day_dates.h"
#include "kestrin/calendar/strip_board_day_deletion.h"
#include "kestrin/calendar/strip_board_day_repository.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/settings/production_setting_keys.h"
#include "kestrin/settings/production_settings.h"
#include "kestrin/stripboards/strip_board_day_run.h"
#include "kestrin/stripboards/strip_board_moves.h"
#include "kestrin/stripboards/strip_board_repository.h"

#include <QSet>
#include <algorithm>

namespace tarvo {

using kestrin::RecordList;
using kestrin::Strip;
using kestrin::StripBoardDay;
using kestrin::StripBoardDayPtr;
using kestrin::StripBoardDayStripPtr;

void addAffectedDay(RecordList<StripBoardDay>& days, const StripBoardDayPtr& day) {
    if (day && std::find(days.begin(), days.end(), day) == days.end()) {
        days.push_back(day);
    }
}

bool DayBreakInsertion::storeNewDay(StripBoardSchedule& schedule, const StripBoardDayPtr& day,
                                    kestrin::UnitOfWork& write) {
    day->setStripBoardUUID(schedule.stripBoardUUID());
    if (!write.insert(day)) {
        return false;
    }
    kestrin::addInsertedRecord(schedule.production(), day);
    return true;
}

void DayBreakInsertion::refreshDayRows() {
    ScheduledEntities& rows = m_schedule.entities();
    for (int row = 0; row < rows.size(); ++row) {
        if (!rows.isStrip(row)) {
            rows.rowChanged(row);
        }
    }
}

bool DayBreakInsertion::insertAheadOfFirstDay(const StripBoardDayPtr& day, int row,
                                              kestrin::UnitOfWork& write) {
    ScheduledEntities& rows = m_schedule.entities();
    int firstDay = row;
    while (firstDay < rows.size() && !rows.isDay(firstDay)) {
        ++firstDay;
    }
    if (firstDay >= rows.size() || rows.dayAt(firstDay)->phaseDayNumber() > 1) {
        return false;
    }
    for (int above = rows.nearestDayRowAbove(firstDay); above >= 0;
         above = rows.nearestDayRowAbove(above)) {
        const StripBoardDayPtr earlier = rows.dayAt(above);
        earlier->setPhaseDayNumber(earlier->phaseDayNumber() - 1);
        if (!write.save(earlier)) {
            return true;
        }
        rows.rowChanged(above);
    }
    day->setPhaseDayNumber(rows.dayAt(firstDay)->phaseDayNumber() - 1);
    if (!storeNewDay(m_schedule, day, write)) {
        return true;
    }
    rows.insert(firstDay, ScheduledEntity::forDay(day), ScheduledEntities::Use::Adopt);
    if (m_schedule.endOfDayRowsOn()) {
        rows.insert(firstDay + 1,
                    ScheduledEntity::forEndOfDay(std::make_shared<EndOfStripBoardDay>(day)));
    }
    return true;
}

bool DayBreakInsertion::insertNewDayBreak(const StripBoardDayPtr& day, int row,
                                          RecordList<StripBoardDay>& affected, bool inserting,
                                          kestrin::UnitOfWork& write) {
    ScheduledEntities& rows = m_schedule.entities();
    ScheduleLinks& links = m_schedule.links();
    row = std::clamp(row, 0, rows.size());
    if (inserting && row < rows.size() - 1 && insertAheadOfFirstDay(day, row, write)) {
        return true;
    }
    const bool endOfDay = m_schedule.endOfDayRowsOn();
    const bool calendar = m_schedule.hasCalendar();

    // Strips that sat on a day off, and strips that sat after a day's end-of-day row.
    std::vector<Strip*> onDaysOff;
    std::vector<Strip*> afterEndOfDay;
    if (calendar) {
        bool offDay = false;
        for (int i = row; i < rows.size(); ++i) {
            if (rows.isDay(i)) {
                offDay = rows.dayAt(i)->accountingDayNumber() == 0;
            } else if (rows.isEndOfDay(i)) {
                offDay = false;
            } else if (offDay) {
                onDaysOff.push_back(rows.stripAt(i).get());
            }
        }
    }
    for (int i = row; i < rows.size(); ++i) {
        if (!rows.isStrip(i)) {
            continue;
        }
        const StripBoardDayPtr sided = m_schedule.daySidedAbove(i);
        if (!sided) {
            continue;
        }
        const StripBoardDayStripPtr link =
            links.find(sided->stripBoardDayUUID(), rows.stripAt(i)->stripUUID());
        if (link && link->afterEndOfDayBannerFlag() == 1) {
            afterEndOfDay.push_back(rows.stripAt(i).get());
        }
    }

    // Numbering: one past the day above, or 1.
    const int dayAboveRow = rows.nearestDayRowAbove(row);
    const StripBoardDayPtr dayAbove = rows.dayAt(dayAboveRow);
    StripBoardDayPtr previous;
    if (dayAbove && dayAbove->phaseDayNumber() >= 1) {
        previous = dayAbove;
        day->setPhaseDayNumber(previous->phaseDayNumber() + 1);
        addAffectedDay(affected, previous);
    } else {
        day->setPhaseDayNumber(1);
    }
    // The strips below the point are taken from where they sat.
    const QString sourceDayUUID =
        dayAbove ? dayAbove->stripBoardDayUUID() : m_schedule.stripBoardUUID();
    if (!storeNewDay(m_schedule, day, write)) {
        return true;
    }

    int stopRow = row;
    int firstFollowing = row + 1;
    if (!endOfDay) {
        rows.insert(row, ScheduledEntity::forDay(day), ScheduledEntities::Use::Adopt);
    } else if (row == 0 || rows.isEndOfDay(row - 1) || !previous) {
        rows.insert(row, ScheduledEntity::forDay(day), ScheduledEntities::Use::Adopt);
        rows.insert(row + 1,
                    ScheduledEntity::forEndOfDay(std::make_shared<EndOfStripBoardDay>(day)));
        stopRow = row + 1;
        firstFollowing = row + 2;
    } else {
        // The previous day's strips above the point get an end-of-day row of their own.
        rows.insert(row,
                    ScheduledEntity::forEndOfDay(std::make_shared<EndOfStripBoardDay>(previous)));
        rows.insert(row + 1, ScheduledEntity::forDay(day), ScheduledEntities::Use::Adopt);
        stopRow = row + 1;
        firstFollowing = row + 2;
    }
    addAffectedDay(affected, day);

    // The rows below: later days move on by one; strips up to the next day move to the new day.
    StripBoardDayPtr current = day;
    bool passedDay = false;
    qint64 sortOrder = 0;
    for (int i = firstFollowing; i < rows.size(); ++i) {
        if (rows.isDay(i)) {
            current = rows.dayAt(i);
            current->setPhaseDayNumber(current->phaseDayNumber() + 1);
            if (!write.save(current)) {
                return true;
            }
            addAffectedDay(affected, current);
            rows.rowChanged(i);
            passedDay = true;
        } else if (rows.isEndOfDay(i)) {
            rows.setEndOfDayDay(i, current);
        } else if (!passedDay) {
            const StripBoardDayStripPtr link =
                links.find(sourceDayUUID, rows.stripAt(i)->stripUUID());
            if (!link) {
                continue;
            }
            link->setStripBoardDayUUID(day->stripBoardDayUUID());
            link->setSortOrder(++sortOrder);
            if (!write.save(link)) {
                return true;
            }
            links.refile(link, sourceDayUUID);
        }
    }

    m_schedule.recountAccountingDays(write);
    refreshDayRows();
    const QString changed = QString::fromLatin1(kestrin::TRStripBoardsChangedNotification);
    if (calendar) {
        keepDates(stopRow, onDaysOff, afterEndOfDay, affected, write);
        write.postAfterCommit(changed);
    }
    removeUnusedDaysAtEndOfStripBoard(write);
    write.postAfterCommit(changed);
    return true;
}

void DayBreakInsertion::keepDates(int stopRow, const std::vector<Strip*>& onDaysOff,
                                  const std::vector<Strip*>& afterEndOfDay,
                                  RecordList<StripBoardDay>& affected, kestrin::UnitOfWork& write) {
    ScheduledEntities& rows = m_schedule.entities();
    ScheduleLinks& links = m_schedule.links();
    const QString setting = kestrin::settingValueForKey(
        m_schedule.production(), QString::fromLatin1(kestrin::TRIncludeEndOfDayBanner));
    const bool endOfDayMode = setting == QLatin1String("Y");
    const bool dayMode = setting == QLatin1String("N");
    const QSet<const Strip*> keptOnDayOff(onDaysOff.begin(), onDaysOff.end());

    // 1. Strips the shift put on a day off go on to the next working day.
    if (endOfDayMode || dayMode) {
        bool open = false;
        std::vector<int> group;
        for (int i = rows.size() - 1; i >= stopRow && i >= 0; --i) {
            if (rows.isEndOfDay(i)) {
                if (endOfDayMode) {
                    open = rows.endOfDayAt(i)->stripBoardDay()->accountingDayNumber() == 0;
                    group.clear();
                }
            } else if (rows.isStrip(i)) {
                if (open && !keptOnDayOff.contains(rows.stripAt(i).get())) {
                    group.push_back(i);
                }
            } else if (rows.isDay(i)) {
                if (open && rows.dayAt(i)->accountingDayNumber() == 0 && !group.empty()) {
                    pushGroup(i, group, affected, write);
                }
                open = dayMode;
                group.clear();
            }
        }
    }

    // 2. Strips that sat on a day off go back to the day that now holds that date.
    for (auto strip = onDaysOff.rbegin(); strip != onDaysOff.rend(); ++strip) {
        const int row = rows.rowOfIdentity(*strip);
        const int dayRow = rows.nearestDayRowAbove(row);
        const int earlierRow = dayRow >= 0 ? rows.nearestDayRowAbove(dayRow) : -1;
        if (row < 0 || earlierRow < 0) {
            continue;
        }
        const QString dayUUID = rows.dayAt(dayRow)->stripBoardDayUUID();
        if (const StripBoardDayStripPtr link = links.find(dayUUID, (*strip)->stripUUID())) {
            link->setStripBoardDayUUID(rows.dayAt(earlierRow)->stripBoardDayUUID());
            if (!write.save(link)) {
                return;
            }
            links.refile(link, dayUUID);
        }
        rows.move(row, earlierRow + 1);
    }

    // 3. Strips that sat after an end-of-day row go back after the earlier day's one.
    for (Strip* strip : afterEndOfDay) {
        const int row = rows.rowOfIdentity(strip);
        const int dayRow = rows.nearestDayRowAbove(row);
        const int earlierRow = dayRow >= 0 ? rows.nearestDayRowAbove(dayRow) : -1;
        if (row < 0 || earlierRow < 0) {
            continue;
        }
        const QString dayUUID = rows.dayAt(dayRow)->stripBoardDayUUID();
        if (const StripBoardDayStripPtr link = links.find(dayUUID, strip->stripUUID())) {
            link->setStripBoardDayUUID(rows.dayAt(earlierRow)->stripBoardDayUUID());
            if (!write.save(link)) {
                return;
            }
            links.refile(link, dayUUID);
        }
        rows.move(row, dayRow);
    }
}

void DayBreakInsertion::pushGroup(int closingDayRow, std::vector<int> groupRows,
                                  RecordList<StripBoardDay>& affected, kestrin::UnitOfWork& write) {
    ScheduledEntities& rows = m_schedule.entities();
    ScheduleLinks& links = m_schedule.links();
    std::sort(groupRows.begin(), groupRows.end());
    const StripBoardDayPtr closing = rows.dayAt(closingDayRow);
    std::vector<Strip*> strips;
    for (int row : groupRows) {
        strips.push_back(rows.stripAt(row).get());
    }
    int targetRow = -1;
    for (int i = closingDayRow + 1; i < rows.size(); ++i) {
        if (rows.isDay(i) && rows.dayAt(i)->accountingDayNumber() >= 1) {
            targetRow = i;
            break;
        }
    }
    if (targetRow < 0) {
        targetRow = appendDaysUntilWorked(affected, write);
    }
    const StripBoardDayPtr target = rows.dayAt(targetRow);
    if (!target) {
        return;
    }
    for (size_t k = 0; k < strips.size(); ++k) {
        const int row = rows.rowOfIdentity(strips[k]);
        if (const StripBoardDayStripPtr link =
                links.find(closing->stripBoardDayUUID(), strips[k]->stripUUID())) {
            link->setStripBoardDayUUID(target->stripBoardDayUUID());
            if (!write.save(link)) {
                return;
            }
            links.refile(link, closing->stripBoardDayUUID());
        }
        const int dayRow = rows.rowOfIdentity(target.get());
        const int dayRowAfterRemoval = dayRow - (row < dayRow ? 1 : 0);
        rows.move(row, dayRowAfterRemoval + 1 + static_cast<int>(k));
    }
    addAffectedDay(affected, target);
}

int DayBreakInsertion::appendDaysUntilWorked(RecordList<StripBoardDay>& affected,
                                             kestrin::UnitOfWork& write) {
    ScheduledEntities& rows = m_schedule.entities();
    int lastRow = -1;
    for (int appended = 0; appended < kestrin::kMostAppendedDays; ++appended) {
        // One past every day of the board, listed or not, so no two days share a place.
        kestrin::RetainedRecords<StripBoardDay> board(m_schedule.production());
        kestrin::retainStripBoardDaysForStripBoardUUID(m_schedule.production(), board.list(),
                                                       m_schedule.stripBoardUUID());
        qint64 highest = 0;
        for (const StripBoardDayPtr& existing : board) {
            highest = std::max(highest, existing->phaseDayNumber());
        }
        auto day = std::make_shared<StripBoardDay>();
        day->setPhaseDayNumber(highest + 1);
        if (!storeNewDay(m_schedule, day, write)) {
            break;
        }
        lastRow = rows.size();
        rows.insert(lastRow, ScheduledEntity::forDay(day), ScheduledEntities::Use::Adopt);
        if (m_schedule.endOfDayRowsOn()) {
            rows.insert(rows.size(),
                        ScheduledEntity::forEndOfDay(std::make_shared<EndOfStripBoardDay>(day)));
        }
        addAffectedDay(affected, day);
        m_schedule.recountAccountingDays(write);
        if (day->accountingDayNumber() >= 1 ||
            !kestrin::aWorkingDayCanCome(m_schedule.production(), m_schedule.stripBoardUUID(),
                                         kestrin::dateForStripBoardDayUUID(
                                             m_schedule.production(), day->stripBoardDayUUID()))) {
            break;
        }
    }
    refreshDayRows();
    return lastRow;
}

void DayBreakInsertion::removeUnusedDaysAtEndOfStripBoard(kestrin::UnitOfWork& write) {
    if (!kestrin::removeUnusedDaysAtEndOfStripBoard(
            m_schedule.production(), m_schedule.stripBoardUUID(),
            [this](const StripBoardDay& day) { return m_schedule.dayIsShown(day); }, write)) {
        return;
    }
    // The rows of the days deleted go too, until the rebuild the notification brings.
    ScheduledEntities& rows = m_schedule.entities();
    for (int row = rows.size() - 1; row >= 0; --row) {
        const StripBoardDayPtr day = rows.dayAt(row);
        if (!day || day->deletedFlag() == 0) {
            continue;
        }
        if (rows.isEndOfDay(row + 1)) {
            rows.remove(row + 1);
        }
        rows.remove(row, true);
    }
}

}  // namespace tarvo
