/*
 * Rearranges the strips and days of a board through the caller's unit of work. Strip moves and
 * strip numbering go through BoardPlacements, a picture of the whole board in plain values that
 * loads a record when one must be written; day moves go through renumberPhaseDays and then recount
 * the working days. Operations that take strips away finish with resetSortOrders, which builds a
 * new picture and closes the gaps. Signals are queued on the unit and go out after its commit. A
 * failed write ends the operation with false, leaving earlier writes to the unit.
 */
#include "kestrin/stripboards/strip_board_moves.h"

#include "kestrin/calendar/calendar_phase_repository.h"
#include "kestrin/calendar/strip_board_day_record.h"
#include "kestrin/calendar/strip_board_day_repository.h"
#include "kestrin/calendar/strip_board_day_strip_repository.h"
#include "kestrin/calendar/strip_board_repository.h"
#include "kestrin/records/strip.h"
#include "kestrin/records/strip_board.h"
#include "kestrin/records/strip_scene.h"
#include "kestrin/settings/production_setting_keys.h"
#include "kestrin/settings/production_settings.h"
#include "kestrin/stripboards/strip_board_changes.h"
#include "kestrin/stripboards/strip_board_day_numbering.h"
#include "kestrin/strips/strip_board_day_deletion.h"
#include "kestrin/strips/strip_board_strips.h"
#include "kestrin/strips/strip_changes.h"
#include "kestrin/strips/strip_deletion.h"
#include "kestrin/strips/strip_duplication.h"
#include "kestrin/strips/strip_scene_repository.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <iterator>
#include <unordered_set>
#include <utility>
#include <vector>

namespace kestrin {

namespace {

// The board's live placements, on its days and at its head, each day's in the order the schedule
// shows them: before the end-of-day row by sort order, then after it (one side with the rows off).
// Their places are read as plain values; a placement's record is loaded only when it is written.
class BoardPlacements {
public:
    // `place` is what sorting and numbering read, `record` is what gets saved, so a change has to
    // be made in both.
    struct Placement {
        StripBoardDayStripPlace place;
        StripBoardDayStripPtr record;  // once loaded
    };
    using Day = std::vector<Placement>;

    BoardPlacements(Production& production, const QString& stripBoardUUID)
        : m_production(production), m_loaded(production), m_endOfDay(endOfDayRowsOn(production)) {
        for (StripBoardDayStripPlace& place :
             stripBoardDayStripPlacesForStripBoardUUID(production, stripBoardUUID)) {
            // A placement read twice is taken once.
            if (m_read.insert(place.rowID).second) {
                // The day's list is found before the place is moved from: C++17 evaluates the
                // object of a call ahead of its arguments, so the key is still intact.
                onDay(place.stripBoardDayUUID).push_back({std::move(place), nullptr});
            }
        }
        for (const QString& day : std::as_const(m_days)) {
            // Sorts the two sides separately within one list: 3 (before), 1 (after), 2 (before)
            // ends as 2, 3, then 1. With the rows off everything falls into the first part and the
            // sort order alone decides.
            Day& placements = m_byDay[day];
            // Stable: placements of one sort order keep the order read.
            const auto before = std::stable_partition(
                placements.begin(), placements.end(),
                [this](const Placement& placement) { return !isAfter(placement); });
            const auto bySortOrder = [](const Placement& first, const Placement& second) {
                return first.place.sortOrder < second.place.sortOrder;
            };
            std::stable_sort(placements.begin(), before, bySortOrder);
            std::stable_sort(before, placements.end(), bySortOrder);
        }
    }

    bool endOfDay() const { return m_endOfDay; }
    // With the rows off a stored mark is ignored, not cleared, so it counts again when they are
    // turned on.
    bool isAfter(const Placement& placement) const {
        return m_endOfDay && placement.place.afterEndOfDayBannerFlag == 1;
    }
    const QStringList& days() const { return m_days; }
    // Registers an unknown day with an empty list, so a day that had no strips is found by days()
    // and numbered too. Adding another day may move the hash's values; don't keep the reference
    // across a further call with a new key.
    Day& onDay(const QString& dayUUID) {
        if (!m_byDay.contains(dayUUID)) {
            m_days.append(dayUUID);
        }
        return m_byDay[dayUUID];
    }

    // Takes the strip's first placement off its day's list; false when the board holds none.
    bool take(const QString& stripUUID, Placement& taken, QString& dayUUID) {
        // A strip placed twice loses just the first placement per call, in the order of m_days.
        // The placement is moved out before the erase, which invalidates the iterator.
        for (const QString& day : std::as_const(m_days)) {
            Day& placements = m_byDay[day];
            const auto found = find(placements, stripUUID);
            if (found != placements.end()) {
                taken = std::move(*found);
                placements.erase(found);
                dayUUID = day;
                return true;
            }
        }
        return false;
    }

    // The first of the day's placements of the strip.
    static Day::iterator find(Day& day, const QString& stripUUID) {
        return std::find_if(day.begin(), day.end(), [&stripUUID](const Placement& held) {
            return held.place.stripUUID == stripUUID;
        });
    }

    // The placement's record, held until this goes; null when it is gone from the file.
    const StripBoardDayStripPtr& record(Placement& placement) {
        if (!placement.record) {
            // Read into a list of its own: a retain into the held list would first gather the
            // keys of every record held so far, once for each placement loaded.
            RecordList<StripBoardDayStrip> read;
            retainStripBoardDayStripForRowID(m_production, read, placement.place.rowID);
            if (!read.empty()) {
                placement.record = read.front();
                m_loaded.list().insert(m_loaded.list().end(), read.begin(), read.end());
            }
        }
        return placement.record;
    }

    // Gives the placement the sort order, saving it when that changes it.
    bool number(Placement& placement, qint64 sortOrder, UnitOfWork& unitOfWork) {
        // Compared on the plain value, so a strip already numbered right costs neither a load nor
        // a write.
        if (placement.place.sortOrder == sortOrder) {
            return true;
        }
        const StripBoardDayStripPtr& link = record(placement);
        // A row that must change but is gone from the file fails the unit; skipping it would leave
        // a hole in the day's numbers.
        if (!link) {
            return unitOfWork.check(false);
        }
        placement.place.sortOrder = sortOrder;
        link->setSortOrder(sortOrder);
        return unitOfWork.save(link);
    }

    // Numbers the day's strips 1, 2, 3 ... in their order, saving those that change.
    bool renumber(const QString& dayUUID, UnitOfWork& unitOfWork) {
        // After a strip was taken away, 1, 2, 4, 5 becomes 1, 2, 3, 4 with two saves. The
        // end-of-day row takes no number: the after side counts on from the before side.
        qint64 sortOrder = 0;
        for (Placement& placement : m_byDay[dayUUID]) {
            if (!number(placement, ++sortOrder, unitOfWork)) {
                return false;
            }
        }
        return unitOfWork.ok();
    }

private:
    Production& m_production;
    RetainedRecords<StripBoardDayStrip> m_loaded;
    bool m_endOfDay;
    // Row ids already taken in, to drop repeats from the read.
    std::unordered_set<qint64> m_read;
    // Day keys in the order first met, since the hash keeps none. The board's own key stands for
    // the head. onDay adds to both containers together.
    QStringList m_days;
    QHash<QString, Day> m_byDay;
};

// Announces that the board is done receiving once the unit commits.
void announceDoneReceiving(const QString& stripBoardUUID, UnitOfWork& unitOfWork) {
    unitOfWork.emitAfterCommit(&StripBoardChanges::stripBoardDoneReceivingItems, stripBoardUUID);
}

}  // namespace

// Applies the same order as BoardPlacements, but to loaded records and into a new list; the
// argument stays as it was. The two must agree, or an operation using one would number strips
// differently from an operation using the other.
RecordList<StripBoardDayStrip> inShownOrder(const RecordList<StripBoardDayStrip>& placements,
                                            bool endOfDay) {
    RecordList<StripBoardDayStrip> before;
    RecordList<StripBoardDayStrip> after;
    for (const StripBoardDayStripPtr& link : placements) {
        (endOfDay && link->afterEndOfDayBannerFlag() == 1 ? after : before).push_back(link);
    }
    sortStripBoardDayStripListBySortOrder(before);
    sortStripBoardDayStripListBySortOrder(after);
    before.insert(before.end(), after.begin(), after.end());
    return before;
}

void announceScheduleChange(const QString& stripBoardUUID, UnitOfWork& unitOfWork) {
    // Named by its key alone, so that several operations of one unit announce the board once.
    unitOfWork.emitAfterCommit(&StripBoardChanges::stripBoardScheduleChanged, stripBoardUUID);
}

bool endOfDayRowsOn(Production& production) {
    // Exactly "Y" turns the rows on; other text leaves them off.
    return settingValueForKey(production, QString::fromLatin1(TRIncludeEndOfDayBanner)) ==
           QLatin1String("Y");
}

bool moveStrips(Production& production, const QString& stripBoardUUID,
                const QStringList& stripUUIDs, const DayPosition& to, UnitOfWork& unitOfWork) {
    if (!getRecordForUUID<StripBoard>(production, stripBoardUUID)) {
        return unitOfWork.check(false);
    }
    BoardPlacements placements(production, stripBoardUUID);
    const bool head = to.dayUUID == stripBoardUUID;
    // The head has no after side, and with the rows off there is none anywhere, so the request is
    // dropped in both cases.
    const bool after = placements.endOfDay() && to.afterEndOfDay && !head;
    // Matters for the head alone, as the other days are numbered again whether touched or not.
    QSet<QString> changedDays{to.dayUUID};
    BoardPlacements::Day moved;
    // All strips leave their lists before one is put back, so `to.index` counts among those that
    // stay: B moved to index 2 in A, B, C, D gives A, C, B, D. The moved strips follow the order
    // of `stripUUIDs`, and a key without a placement is skipped.
    for (const QString& stripUUID : stripUUIDs) {
        QString formerDay;
        BoardPlacements::Placement link;
        if (placements.take(stripUUID, link, formerDay)) {
            changedDays.insert(formerDay);
            moved.push_back(std::move(link));
        }
    }
    for (BoardPlacements::Placement& link : moved) {
        const StripBoardDayStripPtr& record = placements.record(link);
        if (!record) {
            return unitOfWork.check(false);
        }
        record->setStripBoardDayUUID(to.dayUUID);
        record->setAfterEndOfDayBannerFlag(after ? 1 : 0);
        link.place.stripBoardDayUUID = to.dayUUID;
        link.place.afterEndOfDayBannerFlag = after ? 1 : 0;
        if (!unitOfWork.save(record)) {
            return false;
        }
    }
    // Fetched after the takes, which may have erased from this same day, so the iterators below
    // are valid.
    BoardPlacements::Day& target = placements.onDay(to.dayUUID);
    const auto isAfter = [&placements](const BoardPlacements::Placement& link) {
        return placements.isAfter(link);
    };
    // Bounds of the side that receives the strips. On the after side of a day without such strips
    // both bounds are the end of the list.
    const auto sideStart =
        after ? std::find_if(target.begin(), target.end(), isAfter) : target.begin();
    const auto sideEnd = after || !placements.endOfDay()
                             ? target.end()
                             : std::find_if(target.begin(), target.end(), isAfter);
    // Clamped to that side: with two strips before the row and one after, index 9 on the before
    // side becomes 2, just ahead of the row. A negative index becomes 0.
    const auto index = std::clamp<std::ptrdiff_t>(to.index, 0, sideEnd - sideStart);
    target.insert(sideStart + index, std::make_move_iterator(moved.begin()),
                  std::make_move_iterator(moved.end()));
    // Every day numbers its strips as it shows them; the head only when the move touched it.
    for (const QString& day : placements.days()) {
        if ((day != stripBoardUUID || changedDays.contains(day)) &&
            !placements.renumber(day, unitOfWork)) {
            return false;
        }
    }
    announceScheduleChange(stripBoardUUID, unitOfWork);
    return unitOfWork.ok();
}

// Reads the board anew, so it belongs after the moves and deletions whose gaps it closes. The head
// keeps its numbers.
bool resetSortOrders(Production& production, const QString& stripBoardUUID,
                     UnitOfWork& unitOfWork) {
    BoardPlacements placements(production, stripBoardUUID);
    for (const QString& day : placements.days()) {
        if (day != stripBoardUUID && !placements.renumber(day, unitOfWork)) {
            return false;
        }
    }
    return unitOfWork.ok();
}

bool moveStripsToBoneyard(Production& production, const QString& stripBoardUUID,
                          const QStringList& stripUUIDs, UnitOfWork& unitOfWork) {
    RetainedRecords<StripBoardDayStrip> head(production);
    // Read once before the loop and searched for each strip.
    retainStripBoardDayStripsForStripBoardDayUUID(production, head.list(), stripBoardUUID);
    for (const QString& stripUUID : stripUUIDs) {
        if (!unitOfWork.check(
                moveStripToUnscheduledFromStripBoardUUID(production, stripUUID, stripBoardUUID))) {
            return false;
        }
        // A strip at the head of the board is placed on the board itself.
        for (const StripBoardDayStripPtr& link : head) {
            // The list is older than the deletions made in this loop, so a placement already
            // marked deleted is not deleted a second time.
            if (link->stripUUID() == stripUUID && link->deletedFlag() == 0 &&
                !unitOfWork.softDelete(link)) {
                return false;
            }
        }
    }
    if (!resetSortOrders(production, stripBoardUUID, unitOfWork)) {
        return false;
    }
    announceDoneReceiving(stripBoardUUID, unitOfWork);
    unitOfWork.emitAfterCommit(&StripBoardChanges::stripBoardsChanged, stripBoardUUID);
    return true;
}

// The list form queues board signals; this one adds two strip signals, the scene one with an empty
// key.
bool moveStripToBoneyard(Production& production, const QString& stripBoardUUID,
                         const QString& stripUUID, UnitOfWork& unitOfWork) {
    if (!moveStripsToBoneyard(production, stripBoardUUID, {stripUUID}, unitOfWork)) {
        return false;
    }
    unitOfWork.emitAfterCommit(&StripChanges::stripAddedForScene, QString());
    unitOfWork.emitAfterCommit(&StripChanges::stripChanged, stripUUID);
    return true;
}

bool deleteStripsOnStripBoard(Production& production, const QString& stripBoardUUID,
                              const QStringList& stripUUIDs, UnitOfWork& unitOfWork) {
    QStringList deleted;
    for (const QString& stripUUID : stripUUIDs) {
        const StripPtr strip = retainRecordForUUID<Strip>(production, stripUUID);
        // An unknown strip is passed over and stays out of the keys announced at the end.
        if (!strip) {
            continue;
        }
        // Keeps the strip in use through its own deletion and the check that follows.
        RetainedRecords<Strip> held(production, RecordList<Strip>{strip});
        // Noted before the deletion, while the strip's scene links can still be read. A strip with
        // several scenes, or none, leaves it empty and no title is reset.
        QString onlyScene;
        {
            RetainedRecords<StripScene> scenes(production);
            retainStripScenesForStripUUID(production, scenes.list(), stripUUID);
            if (scenes.size() == 1) {
                onlyScene = scenes.front()->sceneUUID();
            }
        }
        if (!unitOfWork.check(deleteStrip(production, *strip, false), {strip})) {
            return false;
        }
        deleted.append(stripUUID);
        // Looks at what is left after the deletion: when a scene had two strips and one goes, the
        // survivor is no longer a part and its title is reset accordingly. With two or more left
        // the titles stay.
        if (!onlyScene.isEmpty() && totalStripsForSceneUUID(production, onlyScene) == 1 &&
            !resetTitleForFirstStripForSceneUUIDAsPart(production, onlyScene, false, unitOfWork)) {
            return false;
        }
    }
    if (!resetSortOrders(production, stripBoardUUID, unitOfWork)) {
        return false;
    }
    announceDoneReceiving(stripBoardUUID, unitOfWork);
    unitOfWork.emitAfterCommit(&StripChanges::stripsDeleted, deleted);
    return true;
}

bool numberStrips(Production& production, const QString& stripBoardUUID,
                  const QList<DayStrips>& days, UnitOfWork& unitOfWork) {
    // Assigns numbers without moving strips: a key is looked up on the day it is listed under and
    // nowhere else, and strips not listed keep their number. Nothing is announced.
    BoardPlacements placements(production, stripBoardUUID);
    for (const DayStrips& day : days) {
        BoardPlacements::Day& links = placements.onDay(day.dayUUID);
        qint64 sortOrder = 0;
        for (const QString& stripUUID : day.stripUUIDs) {
            const auto link = BoardPlacements::find(links, stripUUID);
            // The count rises just for strips found, so X, an unknown key and Y give X 1 and Y 2.
            if (link != links.end() && !placements.number(*link, ++sortOrder, unitOfWork)) {
                return false;
            }
        }
    }
    return unitOfWork.ok();
}

bool renumberPhaseDays(Production& production, const QString& stripBoardUUID,
                       const QStringList& listedDayUUIDs, UnitOfWork& unitOfWork) {
    const RetainedRecords<StripBoardDay> board = boardDaysInOrder(production, stripBoardUUID);
    // Keys that are no live day of the board find nothing here and drop out of the new order.
    QHash<QString, StripBoardDayPtr> byKey;
    for (const StripBoardDayPtr& day : board) {
        byKey.insert(day->stripBoardDayUUID(), day);
    }
    RecordList<StripBoardDay> listed;
    for (const QString& key : listedDayUUIDs) {
        if (const StripBoardDayPtr day = byKey.value(key)) {
            listed.push_back(day);
        }
    }
    const QSet<QString> isListed(listedDayUUIDs.begin(), listedDayUUIDs.end());
    RecordList<StripBoardDay> order;
    size_t nextListed = 0;
    // Listed days are dealt out over the places listed days hold now, and the others stay put. On
    // a board A, B, C, D with D, A listed, the order becomes D, B, C, A, so days a view hides
    // don't shift when the shown ones are reordered.
    for (const StripBoardDayPtr& day : board) {
        if (!isListed.contains(day->stripBoardDayUUID())) {
            order.push_back(day);
        } else if (nextListed < listed.size()) {
            order.push_back(listed[nextListed++]);
        }
    }
    qint64 number = 0;
    bool counting = false;
    for (const StripBoardDayPtr& day : order) {
        // Days numbered below 1 at the front keep their number. Counting starts at the first day
        // with 1 or more and then takes in every later one: 0, 2, 4 becomes 0, 1, 2.
        if (!counting && day->phaseDayNumber() < 1) {
            continue;
        }
        counting = true;
        if (day->phaseDayNumber() != ++number) {
            day->setPhaseDayNumber(number);
            if (!unitOfWork.save(day)) {
                return false;
            }
        }
    }
    return unitOfWork.ok();
}

bool recountAccountingDays(Production& production, const QString& stripBoardUUID,
                           UnitOfWork& unitOfWork) {
    // Skips the count when the unit has already failed.
    return unitOfWork.ok() &&
           calculateAccountingDayNumbersForStripBoardUUID(production, stripBoardUUID, unitOfWork);
}

bool moveDay(Production& production, const QString& stripBoardUUID, const QString& dayUUID,
             const QString& beforeDayUUID, const ListedDay& listed, UnitOfWork& unitOfWork) {
    QStringList shown;
    {
        const RetainedRecords<StripBoardDay> board = boardDaysInOrder(production, stripBoardUUID);
        for (const StripBoardDayPtr& day : board) {
            // An empty `listed` accepts every day.
            if (!listed || listed(*day)) {
                shown.append(day->stripBoardDayUUID());
            }
        }
    }
    // An unknown or hidden day, or a day placed before itself, is a success without change.
    if (!shown.contains(dayUUID) || dayUUID == beforeDayUUID) {
        return unitOfWork.ok();
    }
    QStringList order = shown;
    order.removeOne(dayUUID);
    // Looked up after the day was taken out, so the index fits the shortened list: A moved before
    // D goes from B, C, D to B, C, A, D. A key not found puts the day last.
    const qsizetype before = order.indexOf(beforeDayUUID);
    order.insert(before < 0 ? order.size() : before, dayUUID);
    // A day dropped where it already stood causes no write and no announcement.
    if (order == shown) {
        return unitOfWork.ok();
    }
    if (!renumberPhaseDays(production, stripBoardUUID, order, unitOfWork) ||
        // The count of working days follows the dates the days now fall on.
        !recountAccountingDays(production, stripBoardUUID, unitOfWork)) {
        return false;
    }
    announceScheduleChange(stripBoardUUID, unitOfWork);
    return unitOfWork.ok();
}

bool removeUnusedDaysAtEndOfStripBoard(Production& production, const QString& stripBoardUUID,
                                       const ListedDay& listed, UnitOfWork& unitOfWork) {
    const StripBoardPtr board = getRecordForUUID<StripBoard>(production, stripBoardUUID);
    if (!board) {
        return unitOfWork.ok();
    }
    const CalendarPhasePtr phase = board->calendarUUID().isEmpty()
                                       ? nullptr
                                       : getCalendarPhaseForCalendarUUIDForPhaseUUID(
                                             production, board->calendarUUID(), board->phaseUUID());
    // Without a calendar phase the limit is 0, so no working-day number can hold a day and the
    // walk ends at the first listed day with strips.
    const qint64 limit = phase ? phase->durationDays() : 0;
    // The days' order is read as plain values; only the days looked at from the last up are
    // loaded.
    const std::vector<qint64> order =
        stripBoardDayRowIDsByPhaseDayNumberForStripBoardUUID(production, stripBoardUUID);
    RetainedRecords<StripBoardDay> days(production);
    bool removed = false;
    for (auto rowID = order.crbegin(); rowID != order.crend(); ++rowID) {
        const size_t held = days.size();
        retainStripBoardDayForRowID(production, days.list(), *rowID);
        // An unchanged size means the row gave no record, and back() would be the day looked at
        // before.
        if (days.size() == held) {
            continue;
        }
        const StripBoardDayPtr day = days.list().back();
        // Days the caller doesn't list and days with a negative count are kept, but they don't end
        // the walk.
        if ((listed && !listed(*day)) || day->accountingDayNumber() < 0) {
            continue;
        }
        const qint64 number = day->accountingDayNumber();
        // A working day within the phase's length ends the walk. With a limit of 10, empty days
        // counted 12, 0 and 11 at the end go, and day 10 stops it; a day off counts 0 and so
        // doesn't protect itself.
        if (number >= 1 && number <= limit) {
            break;
        }
        RetainedRecords<StripBoardDayStrip> links(production);
        retainStripBoardDayStripsForStripBoardDayUUID(production, links.list(),
                                                      day->stripBoardDayUUID());
        // A day with strips is in use, so it and the days before it stay.
        if (!links.list().empty()) {
            break;
        }
        // With what hangs on it: crew calls, attachments, production-report days.
        unitOfWork.touch(day);
        if (!unitOfWork.check(deleteStripBoardDayWithStripBoardDayUUID(day->stripBoardDayUUID(),
                                                                       QString(), production))) {
            return false;
        }
        removed = true;
    }
    // One announcement however many days went, and none when the board is unchanged.
    if (removed) {
        announceScheduleChange(stripBoardUUID, unitOfWork);
    }
    return unitOfWork.ok();
}

bool deleteOrphanPlacements(Production& production, const QString& stripBoardUUID,
                            UnitOfWork& unitOfWork) {
    // The strip is gone: its placement goes too, wherever it stands on the board.
    RetainedRecords<StripBoardDayStrip> links(production);
    // Finds the placements from the board's side, since a missing strip can't lead to them. The
    // sort orders of the remaining strips are not closed up here.
    retainStripBoardDayStripsWithoutStripForStripBoardUUID(production, links.list(),
                                                           stripBoardUUID);
    for (const StripBoardDayStripPtr& link : links) {
        if (!unitOfWork.softDelete(link)) {
            return false;
        }
    }
    if (!links.empty()) {
        announceScheduleChange(stripBoardUUID, unitOfWork);
    }
    return unitOfWork.ok();
}

}  // namespace kestrin
