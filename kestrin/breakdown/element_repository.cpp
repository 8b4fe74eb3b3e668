/*
 * Finds breakdown elements by owner, default department, strip, day, board, scene, link or flag,
 * and answers questions about titles, cost and use. Most finders pair a constant SQL text that
 * yields keys with retainRecords, which fills the caller's list; two go through elementsByTitle
 * and return a sorted list instead. A booking reaches its strip through tblStripDepartment, and a
 * day or board through tblStripBoardDayStrip. Soft-deleted rows stay in their tables, so a join
 * has to test the DeletedFlag of each table it passes. Values are bound by position and must
 * follow the order of the question marks.
 */
#include "kestrin/breakdown/element_repository.h"

#include "kestrin/breakdown/element_record.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/core/row_retain.h"
#include "kestrin/core/statement.h"
#include "kestrin/core/value_queries.h"
#include "kestrin/crew/participant_record.h"
#include "kestrin/platform/logging.h"

#include <QSet>

namespace kestrin {

namespace {

// An empty DepartmentUUID marks a global element. Binding an empty value therefore finds the
// global elements alone, since both halves of the OR then ask the same thing.
const FinderText kGlobalOrOwned(
    "SELECT ElementUUID FROM tblElement WHERE (DepartmentUUID = '' OR DepartmentUUID = ?) AND "
    "DeletedFlag = 0");
// The subquery lists what the strip carries in all its departments, so an element booked there for
// one department is left out for the others too. A booking counts only while both it and its strip
// department are live.
const FinderText kGlobalOrOwnedNotInStrip(
    "SELECT ElementUUID FROM tblElement WHERE (DepartmentUUID = '' OR DepartmentUUID = ?) AND "
    "DeletedFlag = 0 AND ElementUUID NOT IN (SELECT tblStripDepartmentElement.ElementUUID FROM "
    "tblStripDepartmentElement INNER JOIN tblStripDepartment ON "
    "tblStripDepartment.StripDepartmentUUID = tblStripDepartmentElement.StripDepartmentUUID WHERE "
    "tblStripDepartment.StripUUID = ? AND tblStripDepartmentElement.DeletedFlag = 0 AND "
    "tblStripDepartment.DeletedFlag = 0)");
// Two department columns meet here: the one in tblElementDepartment says who provides the element
// by default, the one in tblElement who owns it. The first placeholder is the default department,
// the second the owner. DISTINCT folds repeated live rows of one pair into a single key.
const FinderText kGlobalOrOwnedForDepartment(
    "SELECT DISTINCT tblElement.ElementUUID FROM tblElement INNER JOIN tblElementDepartment ON "
    "tblElementDepartment.ElementUUID = tblElement.ElementUUID WHERE "
    "tblElementDepartment.DepartmentUUID = ? AND (tblElement.DepartmentUUID = '' OR "
    "tblElement.DepartmentUUID = ?) AND tblElement.DeletedFlag = 0 AND "
    "tblElementDepartment.DeletedFlag = 0");
// The default departments' elements are read once as a list rather than per element.
const FinderText kGlobalOrOwnedInNoDepartment(
    "SELECT ElementUUID FROM tblElement WHERE (DepartmentUUID = '' OR DepartmentUUID = ?) AND "
    "DeletedFlag = 0 AND ElementUUID NOT IN (SELECT ElementUUID FROM tblElementDepartment WHERE "
    "DeletedFlag = 0 AND ElementUUID IS NOT NULL)");
// The columns come as department, then element, and the caller reads them by position. The owner
// and DeletedFlag conditions on tblElement are those of kGlobalOrOwned and must stay the same, or
// pairs would name elements which that finder does not return.
const FinderText kGlobalOrOwnedDepartmentPairs(
    "SELECT DISTINCT tblElementDepartment.DepartmentUUID, tblElement.ElementUUID FROM "
    "tblElementDepartment INNER JOIN tblElement ON tblElement.ElementUUID = "
    "tblElementDepartment.ElementUUID WHERE (tblElement.DepartmentUUID = '' OR "
    "tblElement.DepartmentUUID = ?) AND tblElement.DeletedFlag = 0 AND "
    "tblElementDepartment.DeletedFlag = 0");
// IncludeOnCallSheetFlag belongs to the booking, not to the element: an element booked twice on
// the day appears when at least one of the two bookings has the flag. DISTINCT gives it once,
// however many of the day's strips carry it.
const FinderText kOnDayForDepartmentForCallSheet(
    "SELECT DISTINCT tblStripDepartmentElement.ElementUUID FROM tblStripDepartmentElement INNER "
    "JOIN tblStripDepartment ON tblStripDepartment.StripDepartmentUUID = "
    "tblStripDepartmentElement.StripDepartmentUUID INNER JOIN tblStripBoardDayStrip ON "
    "tblStripBoardDayStrip.StripUUID = tblStripDepartment.StripUUID INNER JOIN tblElement ON "
    "tblElement.ElementUUID = tblStripDepartmentElement.ElementUUID WHERE "
    "tblStripDepartment.DepartmentUUID = ? AND tblStripBoardDayStrip.StripBoardDayUUID = ? AND "
    "tblStripDepartmentElement.IncludeOnCallSheetFlag = 1 AND "
    "tblStripDepartmentElement.DeletedFlag = 0 AND tblStripDepartment.DeletedFlag = 0 AND "
    "tblStripBoardDayStrip.DeletedFlag = 0 AND tblElement.DeletedFlag = 0");
// Follows the same path as the call sheet finder but tests neither the department nor
// IncludeOnCallSheetFlag, so it also finds bookings kept off the call sheet.
const FinderText kElementsOnDay(
    "SELECT DISTINCT tblStripDepartmentElement.ElementUUID FROM tblStripDepartmentElement INNER "
    "JOIN tblStripDepartment ON tblStripDepartment.StripDepartmentUUID = "
    "tblStripDepartmentElement.StripDepartmentUUID INNER JOIN tblStripBoardDayStrip ON "
    "tblStripBoardDayStrip.StripUUID = tblStripDepartment.StripUUID INNER JOIN tblElement ON "
    "tblElement.ElementUUID = tblStripDepartmentElement.ElementUUID WHERE "
    "tblStripBoardDayStrip.StripBoardDayUUID = ? AND tblStripDepartmentElement.DeletedFlag = 0 AND "
    "tblStripDepartment.DeletedFlag = 0 AND tblStripBoardDayStrip.DeletedFlag = 0 AND "
    "tblElement.DeletedFlag = 0");
// Read with their rows (retainRecordsFromRows): each element's row once, looked up by key from
// the board's bookings, rather than once per booking in the join and again by key after it.
const FinderText kOnBoardForDepartment(
    "SELECT ElementUUID FROM tblElement WHERE DeletedFlag = 0 AND ElementUUID IN (SELECT "
    "tblStripDepartmentElement.ElementUUID FROM tblStripDepartmentElement INNER JOIN "
    "tblStripDepartment ON tblStripDepartment.StripDepartmentUUID = "
    "tblStripDepartmentElement.StripDepartmentUUID INNER JOIN tblStripBoardDayStrip ON "
    "tblStripBoardDayStrip.StripUUID = tblStripDepartment.StripUUID INNER JOIN tblStripBoardDay ON "
    "tblStripBoardDay.StripBoardDayUUID = tblStripBoardDayStrip.StripBoardDayUUID WHERE "
    "tblStripBoardDay.StripBoardUUID = ? AND tblStripDepartment.DepartmentUUID = ? AND "
    "tblStripDepartmentElement.DeletedFlag = 0 AND tblStripDepartment.DeletedFlag = 0 AND "
    "tblStripBoardDayStrip.DeletedFlag = 0 AND tblStripBoardDay.DeletedFlag = 0)");
// The joins run from the scene's strip scenes: no index leads from an element's bookings to a
// scene, so SQLite must not start from the bookings (CROSS JOIN keeps the order).
const FinderText kStripSceneForScene(
    "SELECT DISTINCT tblStripDepartmentElement.ElementUUID FROM tblStripScene CROSS JOIN "
    "tblStripDepartment ON tblStripDepartment.StripUUID = tblStripScene.StripUUID CROSS JOIN "
    "tblStripDepartmentElement ON tblStripDepartmentElement.StripDepartmentUUID = "
    "tblStripDepartment.StripDepartmentUUID CROSS JOIN tblElement ON tblElement.ElementUUID = "
    "tblStripDepartmentElement.ElementUUID WHERE tblStripScene.SceneUUID = ? AND "
    "tblStripDepartmentElement.DeletedFlag = 0 AND tblStripDepartment.DeletedFlag = 0 AND "
    "tblStripScene.DeletedFlag = 0 AND tblElement.DeletedFlag = 0");
// Only one direction is tested: elements that this one links to are left out, while elements that
// link to it still appear. The first condition leaves out the element itself, so it is not listed
// as a target for its own link.
const FinderText kNotLinkedTo(
    "SELECT ElementUUID FROM tblElement WHERE ElementUUID <> ? AND DeletedFlag = 0 AND ElementUUID "
    "NOT IN (SELECT LinkedElementUUID FROM tblElementLink WHERE LinkedFromElementUUID = ? AND "
    "DeletedFlag = 0) ORDER BY Title");
// DepartmentUUID must equal the bound value here, without the empty-value branch of
// kGlobalOrOwned, so a department's list holds no global elements.
const FinderText kNotLinkedToForDepartment(
    "SELECT ElementUUID FROM tblElement WHERE ElementUUID <> ? AND DepartmentUUID = ? AND "
    "DeletedFlag = 0 AND ElementUUID NOT IN (SELECT LinkedElementUUID FROM tblElementLink WHERE "
    "LinkedFromElementUUID = ? AND DeletedFlag = 0) ORDER BY Title");
// This finder and the next test the flag for exactly 1 and exactly 0, so an element whose KitFlag
// is NULL is in neither list.
const FinderText kElementInKit(
    "SELECT ElementUUID FROM tblElement WHERE KitFlag = 1 AND DeletedFlag = 0");
const FinderText kElementNotInKit(
    "SELECT ElementUUID FROM tblElement WHERE KitFlag = 0 AND DeletedFlag = 0");
const FinderText kRecurringElements(
    "SELECT ElementUUID FROM tblElement WHERE RecurringFlag = 1 AND DeletedFlag = 0");
// An empty strip UUID switches the exclusion off, which is why the strip has two placeholders. An
// element booked on strips A and B is still found when A is excluded, because its booking on B
// remains. The booking's own DepartmentUUID must be empty or the owner's. CROSS JOIN makes SQLite
// start from the department's strip departments.
const FinderText kBookedInDepartmentElsewhere(
    "SELECT DISTINCT tblStripDepartmentElement.ElementUUID FROM tblStripDepartment CROSS JOIN "
    "tblStripDepartmentElement ON tblStripDepartmentElement.StripDepartmentUUID = "
    "tblStripDepartment.StripDepartmentUUID CROSS JOIN tblElement ON tblElement.ElementUUID = "
    "tblStripDepartmentElement.ElementUUID WHERE tblStripDepartment.DepartmentUUID = ? AND (? = "
    "'' OR tblStripDepartment.StripUUID <> ?) AND (tblStripDepartmentElement.DepartmentUUID = '' "
    "OR tblStripDepartmentElement.DepartmentUUID = ?) AND tblStripDepartmentElement.DeletedFlag = "
    "0 AND tblStripDepartment.DeletedFlag = 0 AND tblElement.DeletedFlag = 0");
// Without DISTINCT this gives one key for each booking, so an element booked on three other strips
// comes three times.
const FinderText kBookingsElsewhere(
    "SELECT tblStripDepartmentElement.ElementUUID FROM tblStripDepartmentElement INNER JOIN "
    "tblStripDepartment ON tblStripDepartment.StripDepartmentUUID = "
    "tblStripDepartmentElement.StripDepartmentUUID INNER JOIN tblElement ON tblElement.ElementUUID "
    "= tblStripDepartmentElement.ElementUUID WHERE tblStripDepartment.StripUUID <> ? AND "
    "tblStripDepartmentElement.DeletedFlag = 0 AND tblStripDepartment.DeletedFlag = 0 AND "
    "tblElement.DeletedFlag = 0");
// There is no DeletedFlag condition, so the titles of soft-deleted elements count too.
const FinderText kCountElementTitle(
    "SELECT COUNT(ElementUUID) FROM tblElement WHERE UPPER(Title) = ?");
// The sum runs over bookings placed on the board, not over elements: 2 units at a cost of 50,
// booked on three of the board's strips, add 300. Elements with KitFlag 1 add nothing.
const FinderText kTotalCost(
    "SELECT SUM(tblElement.CostUnits * tblElement.Cost) FROM tblElement INNER JOIN "
    "tblStripDepartmentElement ON tblStripDepartmentElement.ElementUUID = tblElement.ElementUUID "
    "INNER JOIN tblStripDepartment ON tblStripDepartment.StripDepartmentUUID = "
    "tblStripDepartmentElement.StripDepartmentUUID INNER JOIN tblStripBoardDayStrip ON "
    "tblStripBoardDayStrip.StripUUID = tblStripDepartment.StripUUID INNER JOIN tblStripBoardDay ON "
    "tblStripBoardDay.StripBoardDayUUID = tblStripBoardDayStrip.StripBoardDayUUID WHERE "
    "tblStripBoardDay.StripBoardUUID = ? AND tblElement.KitFlag = 0 AND tblElement.DeletedFlag = 0 "
    "AND tblStripDepartmentElement.DeletedFlag = 0 AND tblStripDepartment.DeletedFlag = 0 AND "
    "tblStripBoardDayStrip.DeletedFlag = 0 AND tblStripBoardDay.DeletedFlag = 0");
// The bookings are many: each element of the file asks its index whether one is live.
const FinderText kCountElementBookings(
    "SELECT COUNT(StripDepartmentElementUUID) FROM tblStripDepartmentElement WHERE ElementUUID = ? "
    "AND DeletedFlag = 0");
const FinderText kCountElementSetRows(
    "SELECT COUNT(SceneLocationElementDepartmentUUID) FROM tblSceneLocationElementDepartment WHERE "
    "ElementUUID = ? AND DeletedFlag = 0");
const FinderText kCountElementCharacterRows(
    "SELECT COUNT(CharacterElementDepartmentUUID) FROM tblCharacterElementDepartment WHERE "
    "ElementUUID = ? AND DeletedFlag = 0");
// The same three uses as the counts above, for all elements at once; a new kind of use has to go
// into both, or elementUUIDsInUse and elementInUseForElementUUID would disagree. UNION drops
// duplicates, so an element that is booked and also on a set comes once.
const FinderText kElementsInUse(
    "SELECT e.ElementUUID FROM tblElement e WHERE EXISTS (SELECT 1 FROM tblStripDepartmentElement "
    "b WHERE b.ElementUUID = e.ElementUUID AND b.DeletedFlag = 0) UNION SELECT ElementUUID FROM "
    "tblSceneLocationElementDepartment WHERE DeletedFlag = 0 UNION SELECT ElementUUID FROM "
    "tblCharacterElementDepartment WHERE DeletedFlag = 0");

// The live elements of the query's keys in query order, fetched without a use; sorted by title.
RecordList<Element> elementsByTitle(Production& production, const FinderText& finder,
                                    const QVariantList& values) {
    RecordList<Element> elements;
    // A failed query is treated as one without keys, and a key whose record cannot be fetched is
    // skipped, so the result may be shorter than the key list. Repeated keys are kept.
    for (const QString& key : textsForQuery(production, finder, values).value_or(QStringList())) {
        if (auto element = getRecordForUUID<Element>(production, key)) {
            elements.push_back(std::move(element));
        }
    }
    // Sorting goes through sortByTitle rather than SQL, so case does not count: "apple" comes
    // before "Lamp", and "lamp" ties with "Lamp".
    mergeSort(elements, [](const ElementPtr& later, const ElementPtr& earlier) {
        return sortByTitle(*later, *earlier) < 0;
    });
    return elements;
}

}  // namespace

void retainElementsGlobalOrOwnedByDepartmentUUID(Production& production, RecordList<Element>& list,
                                                 const QString& departmentUUID) {
    retainRecords(production, list, Query(kGlobalOrOwned, {departmentUUID}));
}

void retainElementsGlobalOrOwnedByDepartmentUUIDNotInStripUUID(Production& production,
                                                               RecordList<Element>& list,
                                                               const QString& departmentUUID,
                                                               const QString& stripUUID) {
    retainRecords(production, list, Query(kGlobalOrOwnedNotInStrip, {departmentUUID, stripUUID}));
}

void retainElementsGlobalOrOwnedByDepartmentUUIDForDepartmentUUID(
    Production& production, RecordList<Element>& list, const QString& ownerDepartmentUUID,
    const QString& departmentUUID) {
    // The values are bound in the reverse order of the parameters, as the query asks for the
    // default department first. Both are plain strings, so a swap would compile and find the wrong
    // elements.
    retainRecords(production, list,
                  Query(kGlobalOrOwnedForDepartment, {departmentUUID, ownerDepartmentUUID}));
}

void retainElementsNotInAnyDepartmentGlobalOrOwnedByDepartmentUUID(Production& production,
                                                                   RecordList<Element>& list,
                                                                   const QString& departmentUUID) {
    // The query's IS NOT NULL matters: in SQL, NOT IN against a list that holds a NULL is never
    // true, so one default-department row without an element would empty this result.
    retainRecords(production, list, Query(kGlobalOrOwnedInNoDepartment, {departmentUUID}));
}

// Reads pairs and elements with two queries and joins them in memory, which saves a query for each
// department. An element with default departments A and B stands in both of their lists; one
// without a default department goes to inNoDepartment.
ElementsByDefaultDepartment retainElementsByDefaultDepartmentGlobalOrOwnedByDepartmentUUID(
    Production& production, RecordList<Element>& list, const QString& ownerDepartmentUUID) {
    ElementsByDefaultDepartment sorted;
    const auto pairs =
        rowsForQuery(production, kGlobalOrOwnedDepartmentPairs, {ownerDepartmentUUID});
    // The pairs are read before the list is touched, so on failure the caller's list is as it was
    // and the result is empty.
    if (!pairs) {
        qCWarning(lcKestrinDatabase).noquote() << QStringLiteral("Error retainElements:'%1'")
                                                      .arg(sqliteMessage(production.database()));
        return sorted;
    }
    // The caller's list may hold records already, and this marks where the new ones begin. With 3
    // records before and 5 added, the last loop looks at indexes 3 to 7 only.
    const size_t start = list.size();
    retainElementsGlobalOrOwnedByDepartmentUUID(production, list, ownerDepartmentUUID);
    QHash<QString, ElementPtr> byUUID;
    for (const auto& element : list) {
        byUUID.insert(element->key(), element);
    }
    QSet<QString> inSome;
    for (const QStringList& pair : *pairs) {
        // A pair whose element is not in the list gives a null pointer and is skipped, so the
        // sorted lists share the records that the caller's list holds.
        if (const auto element = byUUID.value(pair.value(1))) {
            sorted.departments[pair.value(0)].push_back(element);
            inSome.insert(element->key());
        }
    }
    // Walking the list rather than the hash keeps these elements in list order, as a QHash has no
    // fixed order.
    for (size_t index = start; index < list.size(); ++index) {
        if (!inSome.contains(list[index]->key())) {
            sorted.inNoDepartment.push_back(list[index]);
        }
    }
    return sorted;
}

// The department is the one the element is booked for on the strip, not the element's owner or
// default department.
void retainDistinctElementsForDepartmentUUIDForStripBoardDayUUID(Production& production,
                                                                 RecordList<Element>& list,
                                                                 const QString& departmentUUID,
                                                                 const QString& stripBoardDayUUID) {
    retainRecords(production, list,
                  Query(kOnDayForDepartmentForCallSheet, {departmentUUID, stripBoardDayUUID}));
}

void retainDistinctElementsForStripBoardDayUUID(Production& production, RecordList<Element>& list,
                                                const QString& stripBoardDayUUID) {
    retainRecords(production, list, Query(kElementsOnDay, {stripBoardDayUUID}));
}

void retainDistinctElementsForStripBoardUUIDForDepartmentUUID(Production& production,
                                                              RecordList<Element>& list,
                                                              const QString& stripBoardUUID,
                                                              const QString& departmentUUID) {
    // The board is bound first and the department second, following the subquery's WHERE clause.
    retainRecordsFromRows(production, list, kOnBoardForDepartment,
                          {stripBoardUUID, departmentUUID});
}

void retainElementsForSceneUUID(Production& production, RecordList<Element>& list,
                                const QString& sceneUUID) {
    // A scene can have several strips, and an element booked on two of them still comes once,
    // through the query's DISTINCT.
    retainRecords(production, list, Query(kStripSceneForScene, {sceneUUID}));
}

void retainElementsNotLinkedToElementUUID(Production& production, RecordList<Element>& list,
                                          const QString& elementUUID) {
    // The UUID is bound twice: once to leave out the element itself, once as the source of the
    // links.
    retainRecords(production, list, Query(kNotLinkedTo, {elementUUID, elementUUID}));
}

void retainElementsNotLinkedToElementUUIDForDepartmentUUID(Production& production,
                                                           RecordList<Element>& list,
                                                           const QString& elementUUID,
                                                           const QString& departmentUUID) {
    retainRecords(production, list,
                  Query(kNotLinkedToForDepartment, {elementUUID, departmentUUID, elementUUID}));
}

void retainElementsInKit(Production& production, RecordList<Element>& list) {
    retainRecords(production, list, Query(kElementInKit));
}

void retainElementsNotInKit(Production& production, RecordList<Element>& list) {
    retainRecords(production, list, Query(kElementNotInKit));
}

void retainRecurringElements(Production& production, RecordList<Element>& list) {
    retainRecords(production, list, Query(kRecurringElements));
}

RecordList<Element> getElementsLinkedToDepartmentUUIDExcludingStripUUIDOwnedByDepartmentUUID(
    Production& production, const QString& departmentUUID, const QString& stripUUID,
    const QString& ownerDepartmentUUID) {
    // stripUUID fills both the test for an empty value and the exclusion; the two must get the
    // same value.
    return elementsByTitle(production, kBookedInDepartmentElsewhere,
                           {departmentUUID, stripUUID, stripUUID, ownerDepartmentUUID});
}

RecordList<Element> getElementsExcludingStripUUID(Production& production,
                                                  const QString& stripUUID) {
    return elementsByTitle(production, kBookingsElsewhere, {stripUUID});
}

bool elementTitleExists(Production& production, const QString& title) {
    return countIsPositive(production, kCountElementTitle, {title.toUpper()});
}

float totalCostOfElementsForStripBoardUUID(Production& production, const QString& stripBoardUUID) {
    Statement statement;
    // A failed prepare gives 0, the same result as a board without costs.
    if (!statement.prepare(production.database(), kTotalCost.sql())) {
        return 0.0f;
    }
    statement.bindText(1, stripBoardUUID);
    if (statement.step() != SQLITE_ROW) {
        return 0.0f;
    }
    // A SUM without GROUP BY gives one row even when nothing matches. Its value is then NULL,
    // which SQLite converts to 0.0, so an empty board needs no case of its own.
    return static_cast<float>(statement.columnDouble(0));
}

bool elementInUseForElementUUID(Production& production, const QString& elementUUID) {
    // The counts are asked in turn and the first positive one ends the loop, so a booked element
    // costs a single query.
    for (const FinderText* count :
         {&kCountElementBookings, &kCountElementSetRows, &kCountElementCharacterRows}) {
        if (countIsPositiveOrInUse(production, *count, {elementUUID})) {
            return true;
        }
    }
    return false;
}

std::optional<QSet<QString>> elementUUIDsInUse(Production& production) {
    const auto uuids = textsForQuery(production, kElementsInUse);
    // A failed read gives nullopt and must be kept apart from an empty set, which says that no
    // element is in use.
    if (!uuids) {
        qCWarning(lcKestrinDatabase).noquote()
            << QStringLiteral("Error: %1").arg(sqliteMessage(production.database()));
        return std::nullopt;
    }
    return QSet<QString>(uuids->begin(), uuids->end());
}

// Orders productions, not elements; the argument types choose between this and the sortByTitle of
// element_record.h. Titles that differ only in case compare as equal.
int sortByTitle(const Production& receiver, const Production& other) {
    return compareCaseInsensitive(receiver.title(), other.title());
}

}  // namespace kestrin
