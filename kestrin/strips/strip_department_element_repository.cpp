/*
 * Reads the element rows of strip department sections through fixed SQL texts, and copies one
 * row's fields onto another. A finder binds its arguments to the question marks of its text by
 * position and passes both to a shared retain helper together with the caller's list. The call
 * sheet text also selects the columns that a row callback hands on without records. The single-row
 * getters run the same texts as the matching list finders and keep the last result. Nothing is
 * kept here between calls.
 */
#include "kestrin/strips/strip_department_element_repository.h"

#include "kestrin/core/row_retain.h"
#include "kestrin/core/statement.h"
#include "kestrin/core/value_queries.h"

namespace kestrin {

namespace {

// Tests the row's own DeletedFlag and not that of its section; the texts that join
// tblStripDepartment test both. Like the other texts given to retainRecordsFromRows, it selects
// the key straight from one table without a join.
const FinderText kStripDepartmentElementRowsOfSection(
    "SELECT StripDepartmentElementUUID FROM tblStripDepartmentElement WHERE "
    "StripDepartmentUUID = ? AND DeletedFlag = 0");
// An aggregate without GROUP BY gives one row even when nothing matches, so an empty section reads
// as 0 and not as a missing result.
const FinderText kCountRowsOfSection(
    "SELECT COUNT(StripDepartmentElementUUID) FROM tblStripDepartmentElement WHERE "
    "StripDepartmentUUID = ? AND DeletedFlag = 0");
// Can match several rows, for example the same element for two characters. There is no ORDER BY,
// so which of them comes last, and so which one the single-row getter returns, is left to the
// order SQLite reads them in.
const FinderText kRowsOfSectionForElement(
    "SELECT StripDepartmentElementUUID FROM tblStripDepartmentElement WHERE StripDepartmentUUID = "
    "? AND ElementUUID = ? AND DeletedFlag = 0");
// In SQL a NULL equals nothing, so a row whose CharacterUUID is NULL is never matched here,
// whatever is bound.
const FinderText kRowsOfSectionForElementAndCharacter(
    "SELECT StripDepartmentElementUUID FROM tblStripDepartmentElement WHERE StripDepartmentUUID = "
    "? AND ElementUUID = ? AND CharacterUUID = ? AND DeletedFlag = 0");
// DepartmentUUID is the element row's own column, the owner. The joined texts below test
// tblStripDepartment.DepartmentUUID, the department of the section, so the two filters can pick
// different rows for the same key.
const FinderText kRowsOfSectionOwnedBy(
    "SELECT StripDepartmentElementUUID FROM tblStripDepartmentElement WHERE StripDepartmentUUID = "
    "? AND DepartmentUUID = ? AND DeletedFlag = 0");
// The rows of any number of sections that go on call sheets, section by section, each section's
// in table order: what a section's finder retains and what a call sheet prints, read by one text.
// The order is the index's own, so no sort is made.
const FinderText kCallSheetRowsOfSections(
    "SELECT StripDepartmentElementUUID, StripDepartmentUUID, ElementUUID, Notes, DepartmentUUID "
    "FROM tblStripDepartmentElement WHERE StripDepartmentUUID IN (SELECT value FROM json_each(?)) "
    "AND IncludeOnCallSheetFlag = 1 AND DeletedFlag = 0 ORDER BY StripDepartmentUUID, rowid");
const FinderText kStripDepartmentElementDeletedRowsOfSection(
    "SELECT StripDepartmentElementUUID FROM tblStripDepartmentElement WHERE StripDepartmentUUID = "
    "? AND DeletedFlag = 1");
// Has no join, so it takes rows of strips' and scenes' sections alike and doesn't test whether the
// section is deleted.
const FinderText kRowsOfElement(
    "SELECT StripDepartmentElementUUID FROM tblStripDepartmentElement WHERE ElementUUID = ? AND "
    "DeletedFlag = 0");
// The same rows in the same order, their sections and notes.
const FinderText kStripDepartmentElementRepositoryRowsOfStrip(
    "SELECT tblStripDepartmentElement.StripDepartmentElementUUID FROM "
    "tblStripDepartmentElement INNER JOIN tblStripDepartment ON "
    "tblStripDepartment.StripDepartmentUUID = tblStripDepartmentElement.StripDepartmentUUID "
    "WHERE tblStripDepartment.StripUUID = ? AND "
    "tblStripDepartmentElement.DeletedFlag = 0 AND tblStripDepartment.DeletedFlag = 0");
// These start from the sections (CROSS JOIN keeps the order): the rows have no index by
// department, element or scene.
const FinderText kRowsOfDepartment(
    "SELECT tblStripDepartmentElement.StripDepartmentElementUUID FROM tblStripDepartment CROSS "
    "JOIN tblStripDepartmentElement ON tblStripDepartmentElement.StripDepartmentUUID = "
    "tblStripDepartment.StripDepartmentUUID WHERE tblStripDepartment.DepartmentUUID = ? AND "
    "tblStripDepartmentElement.DeletedFlag = 0 AND tblStripDepartment.DeletedFlag = 0");
const FinderText kRowsOfDepartmentForElement(
    "SELECT tblStripDepartmentElement.StripDepartmentElementUUID FROM tblStripDepartment CROSS "
    "JOIN tblStripDepartmentElement ON tblStripDepartmentElement.StripDepartmentUUID = "
    "tblStripDepartment.StripDepartmentUUID WHERE tblStripDepartment.DepartmentUUID = ? AND "
    "tblStripDepartmentElement.ElementUUID = ? AND tblStripDepartmentElement.DeletedFlag = 0 AND "
    "tblStripDepartment.DeletedFlag = 0");
const FinderText kRowsOfStripDepartmentForElement(
    "SELECT tblStripDepartmentElement.StripDepartmentElementUUID FROM "
    "tblStripDepartmentElement INNER JOIN tblStripDepartment ON "
    "tblStripDepartment.StripDepartmentUUID = tblStripDepartmentElement.StripDepartmentUUID "
    "WHERE tblStripDepartment.StripUUID = ? AND tblStripDepartment.DepartmentUUID = ? AND "
    "tblStripDepartmentElement.ElementUUID = ? AND "
    "tblStripDepartmentElement.DeletedFlag = 0 AND tblStripDepartment.DeletedFlag = 0");
// The placeholders stand as element, then scene, though the read starts at tblStripScene. The join
// goes through tblStripScene.StripUUID, so a section whose StripUUID holds the scene's own key
// isn't reached that way. There is no DISTINCT: a strip with two live tblStripScene rows for the
// scene yields its matching element rows twice.
const FinderText kRowsOfElementForScene(
    "SELECT tblStripDepartmentElement.StripDepartmentElementUUID FROM tblStripScene CROSS JOIN "
    "tblStripDepartment ON tblStripDepartment.StripUUID = tblStripScene.StripUUID CROSS JOIN "
    "tblStripDepartmentElement ON tblStripDepartmentElement.StripDepartmentUUID = "
    "tblStripDepartment.StripDepartmentUUID WHERE tblStripDepartmentElement.ElementUUID = ? AND "
    "tblStripScene.SceneUUID = ? AND tblStripScene.DeletedFlag = 0 AND "
    "tblStripDepartmentElement.DeletedFlag = 0 AND tblStripDepartment.DeletedFlag = 0");
// A row comes once per live placement, so a strip standing twice on the day gives its matching
// rows twice. The placement's DeletedFlag keeps out strips taken off the day; the day's own record
// isn't read.
const FinderText kRowsOfElementOnDay(
    "SELECT tblStripDepartmentElement.StripDepartmentElementUUID FROM "
    "tblStripDepartmentElement INNER JOIN tblStripDepartment ON "
    "tblStripDepartment.StripDepartmentUUID = tblStripDepartmentElement.StripDepartmentUUID "
    "INNER JOIN tblStripBoardDayStrip ON tblStripBoardDayStrip.StripUUID = "
    "tblStripDepartment.StripUUID WHERE tblStripDepartmentElement.ElementUUID = ? AND "
    "tblStripBoardDayStrip.StripBoardDayUUID = ? AND tblStripBoardDayStrip.DeletedFlag = 0 "
    "AND "
    "tblStripDepartmentElement.DeletedFlag = 0 AND tblStripDepartment.DeletedFlag = 0");
const FinderText kRowsOfDepartmentForElementOnDay(
    "SELECT tblStripDepartmentElement.StripDepartmentElementUUID FROM "
    "tblStripDepartmentElement INNER JOIN tblStripDepartment ON "
    "tblStripDepartment.StripDepartmentUUID = tblStripDepartmentElement.StripDepartmentUUID "
    "INNER JOIN tblStripBoardDayStrip ON tblStripBoardDayStrip.StripUUID = "
    "tblStripDepartment.StripUUID WHERE tblStripDepartment.DepartmentUUID = ? AND "
    "tblStripDepartmentElement.ElementUUID = ? AND tblStripBoardDayStrip.StripBoardDayUUID = ? "
    "AND tblStripBoardDayStrip.DeletedFlag = 0 AND "
    "tblStripDepartmentElement.DeletedFlag = 0 AND tblStripDepartment.DeletedFlag = 0");

// The last row of the query, not held for the caller.
StripDepartmentElementPtr lastRowOfQuery(Production& production, const Query& query) {
    // Holds the found records until the function returns; the result is built before `found` is
    // destroyed. The whole result is read although one record is wanted, and back() is reached
    // only when the list isn't empty. With rows A, B, C the caller gets C.
    RetainedRecords<StripDepartmentElement> found(production, query);
    return found.empty() ? nullptr : found.list().back();
}

}  // namespace

// The cascade that deletes a section collects its element rows through this finder, so a narrower
// filter here would leave live rows behind under a deleted section.
void retainStripDepartmentElementsForStripDepartmentUUID(Production& production,
                                                         RecordList<StripDepartmentElement>& list,
                                                         const QString& stripDepartmentUUID) {
    retainRecordsFromRows(production, list, kStripDepartmentElementRowsOfSection,
                          {stripDepartmentUUID});
}

void retainStripDepartmentElementsForStripDepartmentUUIDForElementUUID(
    Production& production, RecordList<StripDepartmentElement>& list,
    const QString& stripDepartmentUUID, const QString& elementUUID) {
    retainRecords(production, list,
                  Query(kRowsOfSectionForElement, {stripDepartmentUUID, elementUUID}));
}

void retainStripDepartmentElementsForStripDepartmentUUIDForElementUUIDCharacterUUID(
    Production& production, RecordList<StripDepartmentElement>& list,
    const QString& stripDepartmentUUID, const QString& elementUUID, const QString& characterUUID) {
    retainRecords(production, list,
                  Query(kRowsOfSectionForElementAndCharacter,
                        {stripDepartmentUUID, elementUUID, characterUUID}));
}

void retainStripDepartmentElementsForStripDepartmentUUIDOwnedByDepartmentUUID(
    Production& production, RecordList<StripDepartmentElement>& list,
    const QString& stripDepartmentUUID, const QString& ownerDepartmentUUID) {
    retainRecordsFromRows(production, list, kRowsOfSectionOwnedBy,
                          {stripDepartmentUUID, ownerDepartmentUUID});
}

void retainStripDepartmentElementsForCallSheetForStripDepartmentUUID(
    Production& production, RecordList<StripDepartmentElement>& list,
    const QString& stripDepartmentUUID) {
    // The text takes a JSON array, so the single key is wrapped into an array of one. Sharing the
    // text with forEachCallSheetElementRowOfSections keeps the record list and the printed rows on
    // the same filter and order; a change to it affects both.
    retainRecords(production, list,
                  Query(kCallSheetRowsOfSections,
                        {repository_detail::jsonArrayOfTexts({stripDepartmentUUID})}));
}

// Sends the whole section list as one JSON parameter, so one text serves any number of sections.
// Rows come in order of section key, not of the list: for sections B, A the rows of A come first.
// IN tests membership, so a key listed twice doesn't repeat its rows.
bool forEachCallSheetElementRowOfSections(
    Production& production, const QStringList& stripDepartmentUUIDs,
    const std::function<void(const CallSheetElementRow& row)>& each) {
    return forEachRowOfQuery(
        production, kCallSheetRowsOfSections,
        {repository_detail::jsonArrayOfTexts(stripDepartmentUUIDs)}, [&](const Statement& row) {
            // Columns count from 0, and column 0 is the row key, which isn't handed on. Columns 1
            // to 4 fill CallSheetElementRow by position, and its fields are all strings, so
            // reordering the SELECT list or the struct alone would mix them up without a compile
            // error. The row is a temporary that ends with the call: a callback must copy what it
            // keeps.
            each({row.columnText(1), row.columnText(2), row.columnText(3), row.columnText(4)});
        });
}

void retainDeletedStripDepartmentElementsForStripDepartmentUUID(
    Production& production, RecordList<StripDepartmentElement>& list,
    const QString& stripDepartmentUUID) {
    retainDeletedRecords(production, list,
                         Query(kStripDepartmentElementDeletedRowsOfSection, {stripDepartmentUUID}));
}

StripDepartmentElementPtr getStripDepartmentElementForStripDepartmentUUIDForElementUUID(
    Production& production, const QString& stripDepartmentUUID, const QString& elementUUID) {
    return lastRowOfQuery(production,
                          Query(kRowsOfSectionForElement, {stripDepartmentUUID, elementUUID}));
}

StripDepartmentElementPtr
getStripDepartmentElementForStripDepartmentUUIDForElementUUIDCharacterUUID(
    Production& production, const QString& stripDepartmentUUID, const QString& elementUUID,
    const QString& characterUUID) {
    return lastRowOfQuery(production, Query(kRowsOfSectionForElementAndCharacter,
                                            {stripDepartmentUUID, elementUUID, characterUUID}));
}

bool anyElementsForStripDepartmentUUID(Production& production, const QString& stripDepartmentUUID) {
    // A count of 3 gives true. A missing value becomes 0, so false can mean a failed read as well
    // as an empty section.
    return integerForQuery(production, kCountRowsOfSection, {stripDepartmentUUID}).value_or(0) > 0;
}

void retainStripDepartmentElementsForElementUUID(Production& production,
                                                 RecordList<StripDepartmentElement>& list,
                                                 const QString& elementUUID) {
    retainRecords(production, list, Query(kRowsOfElement, {elementUUID}));
}

// Selects the same rows as retainStripDepartmentElementsForStripUUIDBySection, but through a join
// that promises no grouping; use the other one where a section's rows must stay together.
void retainStripDepartmentElementsForStripUUID(Production& production,
                                               RecordList<StripDepartmentElement>& list,
                                               const QString& stripUUID) {
    retainRecords(production, list,
                  Query(kStripDepartmentElementRepositoryRowsOfStrip, {stripUUID}));
}

void retainStripDepartmentElementsForDepartmentUUID(Production& production,
                                                    RecordList<StripDepartmentElement>& list,
                                                    const QString& departmentUUID) {
    retainRecords(production, list, Query(kRowsOfDepartment, {departmentUUID}));
}

void retainStripDepartmentElementsForDepartmentUUIDForElementUUID(
    Production& production, RecordList<StripDepartmentElement>& list, const QString& departmentUUID,
    const QString& elementUUID) {
    retainRecords(production, list,
                  Query(kRowsOfDepartmentForElement, {departmentUUID, elementUUID}));
}

void retainStripDepartmentElementsForStripUUIDForDepartmentUUIDForElementUUID(
    Production& production, RecordList<StripDepartmentElement>& list, const QString& stripUUID,
    const QString& departmentUUID, const QString& elementUUID) {
    retainRecords(
        production, list,
        Query(kRowsOfStripDepartmentForElement, {stripUUID, departmentUUID, elementUUID}));
}

void retainStripDepartmentElementsForElementUUIDForSceneUUID(
    Production& production, RecordList<StripDepartmentElement>& list, const QString& elementUUID,
    const QString& sceneUUID) {
    retainRecords(production, list, Query(kRowsOfElementForScene, {elementUUID, sceneUUID}));
}

void retainStripDepartmentElementsForElementUUIDForStripBoardDayUUID(
    Production& production, RecordList<StripDepartmentElement>& list, const QString& elementUUID,
    const QString& stripBoardDayUUID) {
    retainRecords(production, list, Query(kRowsOfElementOnDay, {elementUUID, stripBoardDayUUID}));
}

void retainStripDepartmentElementsForDepartmentUUIDForElementUUIDForStripBoardDayUUID(
    Production& production, RecordList<StripDepartmentElement>& list, const QString& departmentUUID,
    const QString& elementUUID, const QString& stripBoardDayUUID) {
    retainRecords(
        production, list,
        Query(kRowsOfDepartmentForElementOnDay, {departmentUUID, elementUUID, stripBoardDayUUID}));
}

// Copying StripDepartmentUUID places the receiver in the source's section; a caller that copies
// into another section has to set that key again afterwards. There is no save call here, and the
// result is true in every case, so it tells nothing about failure.
bool copyFromStripDepartmentElement(StripDepartmentElement& receiver,
                                    const StripDepartmentElement& source) {
    receiver.setStripDepartmentUUID(source.stripDepartmentUUID());
    receiver.setElementUUID(source.elementUUID());
    receiver.setNotes(source.notes());
    receiver.setCharacterUUID(source.characterUUID());
    receiver.setDepartmentUUID(source.departmentUUID());
    receiver.setStripDepartmentElementOwnerUUID(source.stripDepartmentElementOwnerUUID());
    return true;
}

namespace {

// The rows of the strip's live sections, through the index by section as a section finder reads
// them: grouped by section, each section's rows in row order, with no sorting. Read with their
// rows in one statement (the key is read from the table itself).
const FinderText kStripDepartmentRowsOfStripBySection(
    "SELECT e.StripDepartmentElementUUID FROM tblStripDepartmentElement e WHERE "
    "e.StripDepartmentUUID IN (SELECT StripDepartmentUUID FROM tblStripDepartment WHERE "
    "StripUUID = ? AND DeletedFlag = 0) AND e.DeletedFlag = 0");
// The strip's placeholder stands inside the subquery and so comes before the owner's: the
// arguments are strip, then owner. The IN test can't multiply rows as a join could.
const FinderText kRowsOfStripBySectionOwnedBy(
    "SELECT e.StripDepartmentElementUUID FROM tblStripDepartmentElement e WHERE "
    "e.StripDepartmentUUID IN (SELECT StripDepartmentUUID FROM tblStripDepartment WHERE "
    "StripUUID = ? AND DeletedFlag = 0) AND e.DeletedFlag = 0 AND e.DepartmentUUID = ?");

}  // namespace

void retainStripDepartmentElementsForStripUUIDBySection(Production& production,
                                                        RecordList<StripDepartmentElement>& list,
                                                        const QString& stripUUID) {
    // One statement takes the place of a section finder call per section. The subquery leaves out
    // deleted sections even if their element rows are still live.
    retainRecordsFromRows(production, list, kStripDepartmentRowsOfStripBySection, {stripUUID});
}

void retainStripDepartmentElementsForStripUUIDBySectionOwnedByDepartmentUUID(
    Production& production, RecordList<StripDepartmentElement>& list, const QString& stripUUID,
    const QString& ownerDepartmentUUID) {
    retainRecordsFromRows(production, list, kRowsOfStripBySectionOwnedBy,
                          {stripUUID, ownerDepartmentUUID});
}

}  // namespace kestrin
