/*
 * Copies the planning, call-sheet and report fields of one shoot day to another, finds the unit
 * behind a day, and orders lists of days in three ways. Each sort wraps a comparison that gives -1
 * or 1, never 0, and hands it to one shared merge sort helper. All three orders end in the phase
 * day number, which settles what titles, groups and units leave equal.
 */
#include "kestrin/calendar/strip_board_day_record.h"

#include "kestrin/core/merge_sort.h"
#include "kestrin/records/strip_board.h"

namespace kestrin {

namespace {

// Column numbers of the call-sheet and production-report columns that a copy takes over.
constexpr int kFirstCopiedCallSheetColumn = StripBoardDay::kCrewCallTime;
// Both ends of each range are copied, and the ranges follow StripBoardDay's column numbers: a
// column added between the ends is copied too, one placed outside is not.
constexpr int kLastCopiedCallSheetColumn = StripBoardDay::kDinnerMealPenalties;
constexpr int kFirstCopiedReportColumn = StripBoardDay::kNumberOfScenesShot;
constexpr int kLastCopiedReportColumn = StripBoardDay::kRetakesEighthsShot;

void copyColumns(StripBoardDay& target, const StripBoardDay& source, int first, int last) {
    for (int column = first; column <= last; ++column) {
        switch (StripBoardDay::tableDef().dataTypeForColumnNumber(column)) {
            case ColumnType::Integer:
                target.setIntegerAt(column, source.integerAt(column));
                break;
            // Every type other than Integer goes through the text accessors, so a column of
            // another kind added to a range must survive that form.
            default:
                target.setTextAt(column, source.textAt(column));
                break;
        }
    }
}

qint64 boardSortOrder(const StripBoardPtr& board) {
    return board ? board->sortOrder() : 0;
}

template <class Order>
void sortDays(RecordList<StripBoardDay>& days, Order order) {
    // The day further back moves ahead only on a result below 0. Ties give 1 and leave it behind,
    // so the missing "equal" result does no harm here.
    mergeSort(days, [&order](const StripBoardDayPtr& later, const StripBoardDayPtr& earlier) {
        return order(*later, *earlier) < 0;
    });
}

}  // namespace

// Whatever lies outside these five fields and the two column ranges keeps the target's value.
void copyStripBoardDay(StripBoardDay& target, const StripBoardDay& source) {
    target.setStripBoardUUID(source.stripBoardUUID());
    target.setPhaseDayNumber(source.phaseDayNumber());
    target.setAccountingDayNumber(source.accountingDayNumber());
    target.setNonShootingDayFlag(source.nonShootingDayFlag());
    target.setTitle(source.title());
    copyColumns(target, source, kFirstCopiedCallSheetColumn, kLastCopiedCallSheetColumn);
    copyColumns(target, source, kFirstCopiedReportColumn, kLastCopiedReportColumn);
}

UnitPtr unitForStripBoardDay(Production& production, const StripBoardDay& day) {
    const StripBoardPtr board = getRecordForUUID<StripBoard>(production, day.stripBoardUUID());
    // Null when either the board or its unit is not found, so callers must test it.
    return board ? getRecordForUUID<Unit>(production, board->unitUUID()) : nullptr;
}

int sortByPhaseDayNumber(const StripBoardDay& receiver, const StripBoardDay& other) {
    return receiver.phaseDayNumber() < other.phaseDayNumber() ? -1 : 1;
}

int sortByStripBoardTitlePhaseDayNumber(Production& production, const StripBoardDay& receiver,
                                        const StripBoardDay& other) {
    const StripBoardPtr first = getRecordForUUID<StripBoard>(production, receiver.stripBoardUUID());
    const StripBoardPtr second = getRecordForUUID<StripBoard>(production, other.stripBoardUUID());
    // Case is ignored, so "Main" and "MAIN" tie and fall through to the day number. A board that
    // is not found counts as an empty title and comes before a titled one.
    const int byTitle = (first ? first->title() : QString())
                            .compare(second ? second->title() : QString(), Qt::CaseInsensitive);
    if (byTitle != 0) {
        return byTitle < 0 ? -1 : 1;
    }
    return sortByPhaseDayNumber(receiver, other);
}

int sortByReportGroupUnitSortOrder(Production& production, const StripBoardDay& receiver,
                                   const StripBoardDay& other) {
    // The keys are tried in turn, smaller first: report group, unit order, board order, day
    // number. A day in group 1 precedes one in group 2 even when its unit order is 5 against 0.
    if (receiver.reportGroup() != other.reportGroup()) {
        return receiver.reportGroup() > other.reportGroup() ? 1 : -1;
    }
    const StripBoardPtr firstBoard =
        getRecordForUUID<StripBoard>(production, receiver.stripBoardUUID());
    const StripBoardPtr secondBoard =
        getRecordForUUID<StripBoard>(production, other.stripBoardUUID());
    const UnitPtr firstUnit =
        firstBoard ? getRecordForUUID<Unit>(production, firstBoard->unitUUID()) : nullptr;
    const UnitPtr secondUnit =
        secondBoard ? getRecordForUUID<Unit>(production, secondBoard->unitUUID()) : nullptr;
    // A missing unit gets 0, so it ties with a unit whose order is 0 and goes ahead of larger
    // ones.
    const qint64 firstUnitOrder = firstUnit ? firstUnit->sortOrder() : 0;
    const qint64 secondUnitOrder = secondUnit ? secondUnit->sortOrder() : 0;
    if (firstUnitOrder != secondUnitOrder) {
        return firstUnitOrder > secondUnitOrder ? 1 : -1;
    }
    if (boardSortOrder(firstBoard) != boardSortOrder(secondBoard)) {
        return boardSortOrder(firstBoard) > boardSortOrder(secondBoard) ? 1 : -1;
    }
    return sortByPhaseDayNumber(receiver, other);
}

void sortStripBoardDaysByPhaseDayNumber(RecordList<StripBoardDay>& days) {
    sortDays(days, sortByPhaseDayNumber);
}

void sortStripBoardDaysByStripBoardTitlePhaseDayNumber(Production& production,
                                                       RecordList<StripBoardDay>& days) {
    sortDays(days, [&production](const StripBoardDay& receiver, const StripBoardDay& other) {
        return sortByStripBoardTitlePhaseDayNumber(production, receiver, other);
    });
}

void sortStripBoardDaysByReportGroupUnitSortOrder(Production& production,
                                                  RecordList<StripBoardDay>& days) {
    sortDays(days, [&production](const StripBoardDay& receiver, const StripBoardDay& other) {
        return sortByReportGroupUnitSortOrder(production, receiver, other);
    });
}

}  // namespace kestrin
