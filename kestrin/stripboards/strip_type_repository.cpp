/*
 * Supplies strip types with their starting colour, copies them from the master, orders them and
 * answers questions about them by counting live rows. The production and master variants share one
 * template for new records and the same sort rules.
 */
#include "kestrin/stripboards/strip_type_repository.h"

#include "kestrin/core/finder_text.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/sort_orders.h"
#include "kestrin/core/value_queries.h"

namespace kestrin {

namespace {

// Both sides through SQLite's UPPER, so a title always matches itself whatever its letters.
const FinderText kCountStripTypesOfTitle(
    "SELECT COUNT(*) FROM tblStripType WHERE UPPER(Title) = UPPER(?) AND DeletedFlag = 0");
const FinderText kCountStripsOfStripType(
    "SELECT COUNT(*) FROM tblStrip WHERE StripTypeUUID = ? AND DeletedFlag = 0");

template <class R>
std::shared_ptr<R> opaqueBlack() {
    auto record = std::make_shared<R>();
    // Only the alpha is set; red, green and blue keep the record's defaults. Clearing the flags
    // afterwards makes the new record count as unedited, which the setter would otherwise prevent.
    record->setAlpha(255);
    record->clearDirtyFlags();
    return record;
}

}  // namespace

StripTypePtr newStripType() {
    return opaqueBlack<StripType>();
}

MasterStripTypePtr newMasterStripType() {
    return opaqueBlack<MasterStripType>();
}

void copyFromMasterStripType(StripType& target, const MasterStripType& master) {
    target.copyFromTwin(master, {"Title", "SortOrder", "Red", "Green", "Blue", "Alpha"});
}

int sortBySortOrder(const StripType& receiver, const StripType& other) {
    // Never gives 0: two types with order 3 give 1 both ways round.
    return receiver.sortOrder() < other.sortOrder() ? -1 : 1;
}

int sortBySortOrder(const MasterStripType& receiver, const MasterStripType& other) {
    return receiver.sortOrder() < other.sortOrder() ? -1 : 1;
}

int sortByTitle(const MasterStripType& receiver, const MasterStripType& other) {
    const int result = receiver.title().compare(other.title(), Qt::CaseInsensitive);
    return result < 0 ? -1 : (result > 0 ? 1 : 0);
}

bool stripTypeExistsForTitle(Production& production, const QString& title) {
    // No result counts as 0 and so as "not there". SQLite's built-in UPPER folds ASCII letters
    // only: "taxi" finds "TAXI", but "é" does not find "É".
    return integerForQuery(production, kCountStripTypesOfTitle, {title}).value_or(0) > 0;
}

qint64 maxStripTypeSortOrder(Production& production) {
    return largestSortOrderOfAll<StripType>(production);
}

qint64 maxMasterStripTypeSortOrder(MasterData& masterData) {
    return largestSortOrderOfAll<MasterStripType>(masterData);
}

bool stripTypeInUseForStripTypeUUID(Production& production, const QString& stripTypeUUID) {
    return integerForQuery(production, kCountStripsOfStripType, {stripTypeUUID}).value_or(0) > 0;
}

}  // namespace kestrin
