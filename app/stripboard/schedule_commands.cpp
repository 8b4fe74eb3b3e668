#include "app/stripboard/schedule_commands.h"

#include "app/stripboard/strip_board_schedule.h"
#include "kestrin/calendar/strip_board_day_deletion.h"
#include "kestrin/calendar/strip_board_day_repository.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/records/strip_scene.h"
#include "kestrin/stripboards/schedule_notifications.h"
#include "kestrin/stripboards/strip_board_copy.h"
#include "kestrin/stripboards/strip_board_repository.h"
#include "kestrin/strips/strip_deletion.h"
#include "kestrin/strips/strip_duplication.h"
#include "kestrin/strips/strip_notifications.h"
#include "kestrin/strips/strip_repository.h"
#include "kestrin/strips/strip_scene_repository.h"

#include <QStringList>
#include <algorithm>

namespace tarvo {

using kestrin::RecordList;
using kestrin::StripBoardDay;
using kestrin::StripBoardDayPtr;
using kestrin::StripBoardDayStripPtr;
using kestrin::StripPtr;

namespace {

QString name(const char* notification) {
    return QString::fromLatin1(notification);
}

// Moves every live link of a day (shown or not) onto another day or the head.
void moveLinksOfDay(StripBoardSchedule& schedule, const QString& fromDayUUID,
                    const QString& toDayUUID, kestrin::UnitOfWork& write) {
    for (const StripBoardDayStripPtr& link : schedule.links().linksOnDay(fromDayUUID)) {
        link->setStripBoardDayUUID(toDayUUID);
        if (toDayUUID == schedule.stripBoardUUID()) {
            link->setAfterEndOfDayBannerFlag(0);
        }
        static_cast<void>(write.save(link));
        schedule.links().refile(link, fromDayUUID);
    }
}

// A day leaves with what hangs on it (cover sets, crew calls, attachments); its strips were moved
// off it first.
void deleteDay(StripBoardSchedule& schedule, const StripBoardDay& day, kestrin::UnitOfWork& write) {
    write.check(kestrin::deleteStripBoardDayWithStripBoardDayUUID(
        day.stripBoardDayUUID(), QString(), schedule.production()));
}

}  // namespace

int ScheduleCommands::firstDayRow() const {
    const ScheduledEntities& rows = m_schedule.entities();
    for (int row = 0; row < rows.size(); ++row) {
        if (rows.isDay(row)) {
            return row;
        }
    }
    return -1;
}

bool ScheduleCommands::removeDayBreak(const QString& stripBoardDayUUID) {
    ScheduledEntities& rows = m_schedule.entities();
    int row = rows.firstDayRow(stripBoardDayUUID);
    if (row < 0) {
        return false;
    }
    const StripBoardDayPtr removed = rows.dayAt(row);
    const int receivingRow = rows.nearestDayRowAbove(row);
    const StripBoardDayPtr receiving = rows.dayAt(receivingRow);
    kestrin::UnitOfWork write(m_schedule.production());
    m_schedule.restoreOnRollback(write);
    moveLinksOfDay(m_schedule, stripBoardDayUUID,
                   receiving ? receiving->stripBoardDayUUID() : m_schedule.stripBoardUUID(), write);
    deleteDay(m_schedule, *removed, write);
    rows.remove(row, true);
    if (m_schedule.endOfDayRowsOn()) {
        if (rows.isEndOfDay(row - 1)) {
            rows.remove(row - 1);
            --row;
        }
        for (int below = row; below < rows.size() && !rows.isDay(below); ++below) {
            if (rows.isEndOfDay(below)) {
                // The head of the board has no end-of-day row.
                if (receiving) {
                    rows.setEndOfDayDay(below, receiving);
                } else {
                    rows.remove(below);
                }
                break;
            }
        }
        m_schedule.alignEndOfDaySides(rows.rowOfIdentity(receiving.get()), write);
    }
    m_schedule.renumberPhaseDays(write);
    m_schedule.resetSortOrders(write);
    m_schedule.recountAccountingDays(write);
    if (!write.commit()) {
        return false;
    }
    // The day's end-of-day row and the sides of the strips it closed are the file's now.
    m_schedule.refreshScheduledItems();
    return true;
}

bool ScheduleCommands::deleteStrips(const QList<int>& selectedRows) {
    ScheduledEntities& rows = m_schedule.entities();
    kestrin::Production& production = m_schedule.production();
    QList<int> stripRows;
    for (int row : selectedRows) {
        if (rows.isStrip(row)) {
            stripRows.append(row);
        }
    }
    std::sort(stripRows.begin(), stripRows.end());
    kestrin::UnitOfWork write(m_schedule.production());
    m_schedule.restoreOnRollback(write);
    QStringList deleted;
    for (int row : stripRows) {
        const StripPtr strip = rows.stripAt(row);
        QString onlyScene;
        {
            kestrin::RetainedRecords<kestrin::StripScene> scenes(production);
            kestrin::retainStripScenesForStripUUID(production, scenes.list(), strip->stripUUID());
            if (scenes.size() == 1) {
                onlyScene = scenes.front()->sceneUUID();
            }
        }
        if (!write.check(kestrin::deleteStrip(production, *strip, false))) {
            break;
        }
        deleted.append(strip->stripUUID());
        m_schedule.links().forgetStrip(strip->stripUUID(), true);
        if (!onlyScene.isEmpty() && kestrin::totalStripsForSceneUUID(production, onlyScene) == 1) {
            kestrin::resetTitleForFirstStripForSceneUUIDAsPart(production, onlyScene, false);
        }
    }
    for (auto row = stripRows.crbegin(); row != stripRows.crend(); ++row) {
        rows.remove(*row, true);
    }
    m_schedule.resetSortOrders(write);
    write.postAfterCommit(name(kestrin::TRStripBoardDoneReceivingItemsNotification),
                          m_schedule.stripBoard());
    write.postAfterCommit(name(kestrin::TRStripsDeletedNotification), nullptr,
                          {{name(kestrin::kStripUUIDsKey), deleted}});
    return write.commit();
}

bool ScheduleCommands::moveStripsToBoneyard(const QList<int>& selectedRows) {
    ScheduledEntities& rows = m_schedule.entities();
    QList<int> stripRows;
    for (int row : selectedRows) {
        if (rows.isStrip(row)) {
            stripRows.append(row);
        }
    }
    std::sort(stripRows.begin(), stripRows.end());
    kestrin::UnitOfWork write(m_schedule.production());
    m_schedule.restoreOnRollback(write);
    for (int row : stripRows) {
        const QString stripUUID = rows.stripAt(row)->stripUUID();
        write.check(kestrin::moveStripToUnscheduledFromStripBoardUUID(
            m_schedule.production(), stripUUID, m_schedule.stripBoardUUID()));
        // A strip at the head of the board is placed on the board itself.
        if (const StripBoardDayStripPtr head =
                m_schedule.links().find(m_schedule.stripBoardUUID(), stripUUID)) {
            static_cast<void>(write.softDelete(head));
        }
        m_schedule.links().forgetStrip(stripUUID, true);
    }
    for (auto row = stripRows.crbegin(); row != stripRows.crend(); ++row) {
        rows.remove(*row);
    }
    m_schedule.resetSortOrders(write);
    write.postAfterCommit(name(kestrin::TRStripBoardDoneReceivingItemsNotification),
                          m_schedule.stripBoard());
    write.postAfterCommit(name(kestrin::TRStripBoardsChangedNotification), m_schedule.stripBoard());
    return write.commit();
}

void ScheduleCommands::mergeDaysIntoFirst(int firstRow, kestrin::UnitOfWork& write) {
    ScheduledEntities& rows = m_schedule.entities();
    const StripBoardDayPtr first = rows.dayAt(firstRow);
    // The lowest end-of-day row stays and closes the merged day; the others go.
    bool keptEndOfDay = false;
    for (int row = rows.size() - 1; row > firstRow; --row) {
        if (rows.isDay(row)) {
            const StripBoardDayPtr day = rows.dayAt(row);
            moveLinksOfDay(m_schedule, day->stripBoardDayUUID(), first->stripBoardDayUUID(), write);
            deleteDay(m_schedule, *day, write);
            rows.remove(row, true);
        } else if (rows.isEndOfDay(row)) {
            if (!keptEndOfDay) {
                rows.setEndOfDayDay(row, first);
                keptEndOfDay = true;
            } else {
                rows.remove(row);
            }
        }
    }
    m_schedule.alignEndOfDaySides(firstRow, write);
    m_schedule.resetSortOrders(write);
    rows.rowChanged(firstRow);
}

bool ScheduleCommands::prepareSort() {
    ScheduledEntities& rows = m_schedule.entities();
    kestrin::UnitOfWork write(m_schedule.production());
    m_schedule.restoreOnRollback(write);
    for (int row = rows.size() - 1; row >= 1; --row) {
        const StripPtr strip = rows.stripAt(row);
        if (!strip || strip->stripType() != kestrin::kBannerStrip) {
            continue;
        }
        for (int above = rows.nearestDayRowAbove(row); above >= 0;
             above = rows.nearestDayRowAbove(above)) {
            const QString dayUUID = rows.dayAt(above)->stripBoardDayUUID();
            if (const StripBoardDayStripPtr link =
                    m_schedule.links().find(dayUUID, strip->stripUUID())) {
                static_cast<void>(write.softDelete(link));
                m_schedule.links().forget(link, true);
                break;
            }
        }
        rows.remove(row);
    }
    const int firstRow = firstDayRow();
    if (firstRow >= 0) {
        mergeDaysIntoFirst(firstRow, write);
    }
    return write.commit();
}

bool ScheduleCommands::clearDayBreaks() {
    const int firstRow = firstDayRow();
    if (firstRow < 0) {
        return true;
    }
    kestrin::UnitOfWork write(m_schedule.production());
    m_schedule.restoreOnRollback(write);
    mergeDaysIntoFirst(firstRow, write);
    // The board's other days off (those the filters hid) go as well, their strips joining the
    // first day, which stays whatever its number.
    const StripBoardDayPtr first = m_schedule.entities().dayAt(firstRow);
    kestrin::RetainedRecords<StripBoardDay> days(m_schedule.production());
    kestrin::retainStripBoardDaysForStripBoardUUID(m_schedule.production(), days.list(),
                                                   m_schedule.stripBoardUUID());
    for (const StripBoardDayPtr& day : days) {
        if (day == first || day->accountingDayNumber() != 0) {
            continue;
        }
        moveLinksOfDay(m_schedule, day->stripBoardDayUUID(), first->stripBoardDayUUID(), write);
        deleteDay(m_schedule, *day, write);
    }
    days.release(true);
    m_schedule.resetSortOrders(write);
    m_schedule.entities().rowChanged(firstRow);
    return write.commit();
}

QString ScheduleCommands::keepCopyOfBoard(const QString& originalTitleFormat) {
    const kestrin::StripBoardPtr source = m_schedule.stripBoard();
    if (!source) {
        return QString();
    }
    const auto copy = std::make_shared<kestrin::StripBoard>();
    kestrin::UnitOfWork write(m_schedule.production());
    m_schedule.restoreOnRollback(write);
    if (!write.insert(copy) || !write.check(kestrin::copyStripBoard(*copy, *source))) {
        write.rollback();
        return QString();
    }
    copy->setTitle(originalTitleFormat.arg(source->title()));
    if (!write.save(copy)) {
        write.rollback();
        return QString();
    }
    write.postAfterCommit(name(kestrin::TRStripBoardActiveChangedNotification));
    return write.commit() ? copy->stripBoardUUID() : QString();
}

bool ScheduleCommands::validateMenuItem(const QString& outlet, const QList<int>& selectedRows,
                                        bool relocationListEmpty) {
    const ScheduledEntities& rows = m_schedule.entities();
    const bool oneRow = selectedRows.size() == 1;
    if (outlet == QLatin1String("mnuSSInsertDayBreak")) {
        return oneRow && (!m_schedule.hasCalendar() || m_schedule.showingNonWorkingDays());
    }
    if (outlet == QLatin1String("mnuSSInsertBlankBanner") ||
        outlet == QLatin1String("mnuSSInsertSceneStrip") ||
        outlet == QLatin1String("mnuSSInsertToDo") ||
        outlet == QLatin1String("mnuSSDuplicateStrip")) {
        return oneRow;
    }
    if (outlet == QLatin1String("mnuSSRemoveToBoneyard")) {
        return !selectedRows.isEmpty();
    }
    if (outlet == QLatin1String("mnuSSCancelRelocation")) {
        return !relocationListEmpty;
    }
    if (outlet == QLatin1String("mnuSSInsertSelectedItems")) {
        return oneRow && !relocationListEmpty;
    }
    if (outlet == QLatin1String("mnuSSRelocateSelecteditems")) {
        if (oneRow) {
            const int row = selectedRows.front();
            if (rows.isDay(row)) {
                // A day with nothing under it can't be relocated.
                return m_schedule.permissions().mayManageDays() && row != rows.size() - 1 &&
                       !rows.isDay(row + 1);
            }
            if (const StripPtr strip = rows.stripAt(row)) {
                return m_schedule.permissions().mayWorkOnStrip(*strip);
            }
            return false;
        }
        for (int row : selectedRows) {
            if (rows.isDay(row)) {
                return false;
            }
            if (const StripPtr strip = rows.stripAt(row);
                strip && !m_schedule.permissions().mayWorkOnStrip(*strip)) {
                return false;
            }
        }
        return true;
    }
    if (outlet == QLatin1String("mnuVShowBoneyard") || outlet.startsWith(QLatin1String("mnuR"))) {
        return true;
    }
    return false;
}

}  // namespace tarvo
