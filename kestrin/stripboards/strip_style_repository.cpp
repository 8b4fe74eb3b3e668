/*
 * Loads strip styles and their fields into lists the caller passes in, from the production file or
 * the user's master file, and orders them by title or by place. A finder text selects the keys of
 * the live rows, and retainRecords fills the list from it. The title search builds on the search
 * by kind, and the bulk delete on the search for a master style's fields. That delete is the one
 * routine here that writes rows; the copy functions change the target record alone.
 */
#include "kestrin/stripboards/strip_style_repository.h"

#include "kestrin/core/finder_text.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/core/statement.h"
#include "kestrin/core/transaction.h"

namespace kestrin {

namespace {

const FinderText kStylesOfType(
    "SELECT StripStyleUUID FROM tblStripStyle WHERE StripStyleType = ? AND DeletedFlag = 0");
const FinderText kFieldsOfStyle(
    "SELECT StripStyleFieldUUID FROM tblStripStyleField WHERE StripStyleUUID = ? AND "
    "DeletedFlag = 0");
const FinderText kMasterStylesOfType(
    "SELECT MasterStripStyleUUID FROM tblMasterStripStyle WHERE StripStyleType = ? AND "
    "DeletedFlag = 0",
    DatabaseKind::Master);
const FinderText kMasterFieldsOfStyle(
    "SELECT MasterStripStyleFieldUUID FROM tblMasterStripStyleField WHERE MasterStripStyleUUID = ? "
    "AND DeletedFlag = 0",
    DatabaseKind::Master);
// Has no DeletedFlag test, unlike the finders above, so rows that were soft-deleted earlier go as
// well.
const FinderText kRemoveMasterFieldsOfStyle(
    "DELETE FROM tblMasterStripStyleField WHERE MasterStripStyleUUID = ?", DatabaseKind::Master);

// Narrows Qt's result, of which only the sign counts, to -1, 0 or 1: "apple" against "Banana"
// gives -1, "Day" against "DAY" gives 0.
int compareTitles(const QString& first, const QString& second) {
    const int result = first.compare(second, Qt::CaseInsensitive);
    return result < 0 ? -1 : (result > 0 ? 1 : 0);
}

}  // namespace

void retainStripStylesForStripStyleType(Production& production, RecordList<StripStyle>& list,
                                        qint64 stripStyleType) {
    retainRecords(production, list, Query(kStylesOfType, {stripStyleType}));
}

void retainStripStyleFieldsForStripStyleUUID(Production& production,
                                             RecordList<StripStyleField>& list,
                                             const QString& stripStyleUUID) {
    retainRecords(production, list, Query(kFieldsOfStyle, {stripStyleUUID}));
}

void retainMasterStripStylesForStripStyleType(MasterData& masterData,
                                              RecordList<MasterStripStyle>& list,
                                              qint64 stripStyleType) {
    retainRecords(masterData, list, Query(kMasterStylesOfType, {stripStyleType}));
}

void retainMasterStripStylesForTitleForStripStyleType(MasterData& masterData,
                                                      RecordList<MasterStripStyle>& list,
                                                      const QString& title, qint64 stripStyleType) {
    // Titles are matched here, not in SQL, so that letters beyond ASCII match without regard to
    // case as well.
    RetainedRecords<MasterStripStyle> ofType(masterData);
    retainMasterStripStylesForStripStyleType(masterData, ofType.list(), stripStyleType);
    for (const auto& style : ofType) {
        if (style->title().compare(title, Qt::CaseInsensitive) == 0 &&
            !listContainsUUID(list, style->key())) {
            // The style now stands in two lists. ofType holds one use of it and the caller's list
            // needs its own, so that use is counted by hand. The key test above keeps a style
            // already in the list from being added or counted twice.
            style->setUserCount(style->userCount() + 1);
            list.push_back(style);
        }
    }
}

void retainMasterStripStyleFieldsForMasterStripStyleUUID(MasterData& masterData,
                                                         RecordList<MasterStripStyleField>& list,
                                                         const QString& masterStripStyleUUID) {
    retainRecords(masterData, list, Query(kMasterFieldsOfStyle, {masterStripStyleUUID}));
}

bool deleteAllMasterStripStyleFieldsForMasterStripStyleUUID(MasterData& masterData,
                                                            const QString& masterStripStyleUUID) {
    Transaction transaction(masterData.database());
    RetainedRecords<MasterStripStyleField> fields(masterData);
    retainMasterStripStyleFieldsForMasterStripStyleUUID(masterData, fields.list(),
                                                        masterStripStyleUUID);
    bool done = true;
    for (const auto& field : fields) {
        // The call stands before `&& done`, so a field that fails does not stop the rest from
        // being tried, yet the failure still holds back the commit.
        done = field->deleteFromDatabaseWithGroupUUID(QString()) && done;
    }
    fields.release(true);
    Statement remove(masterData.database(), kRemoveMasterFieldsOfStyle.sql());
    if (!remove.isPrepared()) {
        // A statement that cannot be prepared is not failed outright: unpreparedWriteOutcome
        // decides, and only Written lets the commit go ahead.
        done = unpreparedWriteOutcome(masterData.database()) == WriteOutcome::Written && done;
    } else {
        remove.bindText(1, masterStripStyleUUID);
        done = writeOutcome(masterData.database(), remove.step()) == WriteOutcome::Written && done;
    }
    remove.finalize();
    if (!done) {
        return false;
    }
    return transaction.commit();
}

void copyFromMasterStripStyle(StripStyle& target, const MasterStripStyle& master) {
    target.copyFromTwin(master, {"Title", "StripStyleType", "Width", "SortOrder"});
}

void copyFromMasterStripStyleField(StripStyleField& target, const MasterStripStyleField& master) {
    target.copyFromTwin(master, {"StripStyleUUID", "FieldType", "PositionLeft", "PositionTop",
                                 "Width", "CanGrowVerticallyFlag", "TextAlignment"});
}

int sortByTitle(const StripStyle& receiver, const StripStyle& other) {
    return compareTitles(receiver.title(), other.title());
}

int sortByTitle(const MasterStripStyle& receiver, const MasterStripStyle& other) {
    return compareTitles(receiver.title(), other.title());
}

int sortByTopLeft(const StripStyleField& receiver, const StripStyleField& other) {
    if (receiver.positionTop() != other.positionTop()) {
        return receiver.positionTop() > other.positionTop() ? 1 : -1;
    }
    // At the same top the left side decides: (top 10, left 5) goes before (top 10, left 40). Two
    // fields at one place give 1 whichever is the receiver, so the result cannot serve as a test
    // for equality.
    return receiver.positionLeft() >= other.positionLeft() ? 1 : -1;
}

void sortStripStyleFieldListByTopLeft(RecordList<StripStyleField>& list) {
    // Asks whether the later field must go before the earlier one. Tops 0 and 20 give -1 and so
    // true; two fields at one place give 1 and so false both ways round, as a goes-before test
    // must.
    mergeSort(list, [](const StripStyleFieldPtr& later, const StripStyleFieldPtr& earlier) {
        return sortByTopLeft(*later, *earlier) < 0;
    });
}

}  // namespace kestrin
