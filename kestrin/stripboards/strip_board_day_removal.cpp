/*
 * Joins the strips of one or more days onto another place of the same board and then deletes the
 * emptied days. In removeDay and mergeDays the placements are first pointed at their new day and
 * saved, then numbered, and after that the days themselves go, so no strip still hangs on a day
 * when it is deleted. Both lean on dayOfBoard to refuse a foreign key and on numberInOrder for the
 * strip numbers. A step that fails returns false at once and leaves the writes made so far to the
 * caller's unit of work; the schedule change is queued last.
 */
#include "kestrin/stripboards/strip_board_day_removal.h"

#include "kestrin/calendar/strip_board_day_record.h"
#include "kestrin/calendar/strip_board_day_repository.h"
#include "kestrin/calendar/strip_board_day_strip_repository.h"
#include "kestrin/records/strip.h"
#include "kestrin/records/strip_board.h"
#include "kestrin/stripboards/strip_board_moves.h"
#include "kestrin/strips/strip_board_day_deletion.h"
#include "kestrin/strips/strip_repository.h"

#include <algorithm>
#include <vector>

namespace kestrin {

namespace {

// Numbers the placements 1, 2, 3 ... in their order, before-side ones first when `endOfDay`.
bool numberInOrder(RecordList<StripBoardDayStrip> order, bool endOfDay, UnitOfWork& unitOfWork) {
    // The callers append one day's strips after another's, so the two sides can arrive
    // interleaved. A stable partition gathers them and keeps the order within each side: a
    // (before), b (after), c (before) becomes a, c, b, numbered 1, 2, 3.
    if (endOfDay) {
        std::stable_partition(order.begin(), order.end(), [](const StripBoardDayStripPtr& link) {
            return link->afterEndOfDayBannerFlag() != 1;
        });
    }
    qint64 sortOrder = 0;
    for (const StripBoardDayStripPtr& link : order) {
        // The increment sits in the comparison so that the count moves on for strips already
        // numbered right, which are not saved.
        if (link->sortOrder() != ++sortOrder) {
            link->setSortOrder(sortOrder);
            if (!unitOfWork.save(link)) {
                return false;
            }
        }
    }
    return unitOfWork.ok();
}

// Deletes the day with what hangs on it: crew calls, attachments, production-report days.
bool deleteDay(Production& production, const StripBoardDayPtr& day, UnitOfWork& unitOfWork) {
    // The deletion takes the production and not the unit of work, so the day is handed to the unit
    // beforehand, and the outcome goes through check so that a failure counts against the unit.
    unitOfWork.touch(day);
    return unitOfWork.check(
        deleteStripBoardDayWithStripBoardDayUUID(day->stripBoardDayUUID(), QString(), production));
}

// Whether the day is a live day of the board.
StripBoardDayPtr dayOfBoard(Production& production, const QString& stripBoardUUID,
                            const QString& dayUUID) {
    // Yields the record and not a flag: null for an unknown key, a day of another board or one
    // already deleted.
    const StripBoardDayPtr day = getRecordForUUID<StripBoardDay>(production, dayUUID);
    return day && day->stripBoardUUID() == stripBoardUUID && day->deletedFlag() == 0 ? day
                                                                                     : nullptr;
}

}  // namespace

bool removeDay(Production& production, const QString& stripBoardUUID, const QString& dayUUID,
               const QString& intoDayUUID, UnitOfWork& unitOfWork) {
    const StripBoardDayPtr day = dayOfBoard(production, stripBoardUUID, dayUUID);
    // Joining a day to itself is refused, because its strips would be put back on the very day
    // that is deleted below.
    if (!getRecordForUUID<StripBoard>(production, stripBoardUUID) || !day ||
        dayUUID == intoDayUUID) {
        return unitOfWork.check(false);
    }
    // Placements at the head carry the board's own key in place of a day key.
    const bool head = intoDayUUID == stripBoardUUID;
    const bool endOfDay = endOfDayRowsOn(production);
    RetainedRecords<StripBoardDayStrip> moved(production);
    retainStripBoardDayStripsForStripBoardDayUUID(production, moved.list(), dayUUID);
    RetainedRecords<StripBoardDayStrip> kept(production);
    retainStripBoardDayStripsForStripBoardDayUUID(production, kept.list(), intoDayUUID);
    const RecordList<StripBoardDayStrip> keptOrder = inShownOrder(kept.list(), endOfDay);
    // Decided from the strips the day held before the move. If it holds A before its end-of-day
    // row and B after it, and C and D arrive, both must be marked as after: the result is A, B, C,
    // D. Were C left on the before side, numberInOrder would put it ahead of B.
    const bool allAfter = endOfDay && std::any_of(keptOrder.begin(), keptOrder.end(),
                                                  [](const StripBoardDayStripPtr& link) {
                                                      return link->afterEndOfDayBannerFlag() == 1;
                                                  });
    RecordList<StripBoardDayStrip> order = keptOrder;
    for (const StripBoardDayStripPtr& link : inShownOrder(moved.list(), endOfDay)) {
        link->setStripBoardDayUUID(intoDayUUID);
        if (head) {
            // The head has no after side, so a mark brought along from the old day is cleared.
            link->setAfterEndOfDayBannerFlag(0);
        } else if (allAfter) {
            link->setAfterEndOfDayBannerFlag(1);
        }
        order.push_back(link);
        if (!unitOfWork.save(link)) {
            return false;
        }
    }
    if (!head && !numberInOrder(order, endOfDay, unitOfWork)) {
        return false;
    }
    if (!deleteDay(production, day, unitOfWork)) {
        return false;
    }
    // Gathered after the deletion, in phase order. renumberPhaseDays passes over a key that is not
    // among the board's live days.
    QStringList remaining;
    {
        RetainedRecords<StripBoardDay> days(production);
        retainStripBoardDaysForStripBoardUUID(production, days.list(), stripBoardUUID);
        sortStripBoardDaysByPhaseDayNumber(days.list());
        for (const StripBoardDayPtr& held : days) {
            remaining.append(held->stripBoardDayUUID());
        }
    }
    // The phase numbers come first, because the working days are counted in their order: with day
    // 2 gone, days 1, 3, 4 become 1, 2, 3 before the recount.
    if (!renumberPhaseDays(production, stripBoardUUID, remaining, unitOfWork) ||
        !resetSortOrders(production, stripBoardUUID, unitOfWork) ||
        !recountAccountingDays(production, stripBoardUUID, unitOfWork)) {
        return false;
    }
    announceScheduleChange(stripBoardUUID, unitOfWork);
    return unitOfWork.ok();
}

bool mergeDays(Production& production, const QString& stripBoardUUID, const QString& intoDayUUID,
               const QStringList& dayUUIDs, const QString& closingDayUUID, UnitOfWork& unitOfWork) {
    if (!dayOfBoard(production, stripBoardUUID, intoDayUUID)) {
        return unitOfWork.check(false);
    }
    if (dayUUIDs.isEmpty()) {
        return unitOfWork.ok();
    }
    const bool endOfDay = endOfDayRowsOn(production);
    // Held until the end, so the numbering below finds these very records.
    std::vector<RetainedRecords<StripBoardDayStrip>> held;
    RecordList<StripBoardDayStrip> order;
    // The receiving day leads the list, so its own strips come first in the merged order.
    for (const QString& dayUUID : QStringList{intoDayUUID} + dayUUIDs) {
        held.emplace_back(production);
        retainStripBoardDayStripsForStripBoardDayUUID(production, held.back().list(), dayUUID);
        for (const StripBoardDayStripPtr& link : inShownOrder(held.back().list(), endOfDay)) {
            order.push_back(link);
            // One end-of-day row survives, that of the closing day. With a1 before and a2 after on
            // the first day, b1 before and b2 after on the closing one, a2 loses its mark and b2
            // keeps it, giving a1, a2, b1, b2.
            const bool after =
                endOfDay && dayUUID == closingDayUUID && link->afterEndOfDayBannerFlag() == 1;
            if (link->stripBoardDayUUID() != intoDayUUID ||
                link->afterEndOfDayBannerFlag() != (after ? 1 : 0)) {
                link->setStripBoardDayUUID(intoDayUUID);
                link->setAfterEndOfDayBannerFlag(after ? 1 : 0);
                if (!unitOfWork.save(link)) {
                    return false;
                }
            }
        }
    }
    // Must follow the loop above, since the partition reads the marks just set.
    if (!numberInOrder(order, endOfDay, unitOfWork)) {
        return false;
    }
    for (const QString& dayUUID : dayUUIDs) {
        const StripBoardDayPtr day = dayOfBoard(production, stripBoardUUID, dayUUID);
        // The keys are checked here, after the placements were saved, so a wrong key, a repeated
        // one or the receiving day itself fails the whole unit.
        if (!day || dayUUID == intoDayUUID || !deleteDay(production, day, unitOfWork)) {
            return unitOfWork.check(false);
        }
    }
    if (!resetSortOrders(production, stripBoardUUID, unitOfWork)) {
        return false;
    }
    announceScheduleChange(stripBoardUUID, unitOfWork);
    return unitOfWork.ok();
}

bool takeBannersOffDays(Production& production, const QString& stripBoardUUID,
                        const QStringList& dayUUIDs, UnitOfWork& unitOfWork) {
    bool taken = false;
    for (const QString& dayUUID : dayUUIDs) {
        // A key that is no live day of this board is passed over without failing the unit, unlike
        // in the two operations above.
        if (!dayOfBoard(production, stripBoardUUID, dayUUID)) {
            continue;
        }
        RetainedRecords<StripBoardDayStrip> links(production);
        retainStripBoardDayStripsForStripBoardDayUUID(production, links.list(), dayUUID);
        for (const StripBoardDayStripPtr& link : links) {
            const StripPtr strip = getRecordForUUID<Strip>(production, link->stripUUID());
            // A placement whose strip can't be found is left alone. The strips that stay keep
            // their sort orders, gaps included.
            if (strip && strip->stripType() == kBannerStrip) {
                if (!unitOfWork.softDelete(link)) {
                    return false;
                }
                taken = true;
            }
        }
    }
    if (taken) {
        announceScheduleChange(stripBoardUUID, unitOfWork);
    }
    return unitOfWork.ok();
}

}  // namespace kestrin
