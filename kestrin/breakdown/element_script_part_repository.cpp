/*
 * Each query binds its one UUID to the placeholder and passes over rows whose DeletedFlag is not
 * 0; the two retain finders select only keys and leave filling the list to retainRecords, while
 * the test reads a single count.
 */
#include "kestrin/breakdown/element_script_part_repository.h"

#include "kestrin/core/statement.h"
#include "kestrin/core/value_queries.h"
#include "kestrin/platform/logging.h"

namespace kestrin {

namespace {

const FinderText kElementScriptPartsForElement(
    "SELECT ElementScriptPartUUID FROM tblElementScriptPart WHERE ElementUUID = ? AND DeletedFlag "
    "= 0");
const FinderText kElementScriptPartsForScriptPart(
    "SELECT ElementScriptPartUUID FROM tblElementScriptPart WHERE ScriptPartUUID = ? AND "
    "DeletedFlag = 0");
// COUNT without GROUP BY gives one row even when nothing matches, so an element without selections
// yields 0, not an empty result.
const FinderText kCountForElement(
    "SELECT COUNT(ElementScriptPartUUID) FROM tblElementScriptPart WHERE ElementUUID = ? AND "
    "DeletedFlag = 0");

}  // namespace

void retainElementScriptPartsForElementUUID(Production& production,
                                            RecordList<ElementScriptPart>& list,
                                            const QString& elementUUID) {
    retainRecords(production, list, Query(kElementScriptPartsForElement, {elementUUID}));
}

void retainElementScriptPartsForScriptPartUUID(Production& production,
                                               RecordList<ElementScriptPart>& list,
                                               const QString& scriptPartUUID) {
    retainRecords(production, list, Query(kElementScriptPartsForScriptPart, {scriptPartUUID}));
}

bool anyElementScriptPartsForElementUUID(Production& production, const QString& elementUUID) {
    const std::optional<qint64> count =
        integerForQuery(production, kCountForElement, {elementUUID});
    // This tests whether there is a count, not its value: a count of 0 goes on to the last return
    // and logs nothing.
    if (!count) {
        qCWarning(lcKestrinDatabase).noquote()
            << QStringLiteral("Error retainElementScriptParts:'%1'")
                   .arg(sqliteMessage(production.database()));
        // Callers can't tell this from a count of 0; elementInUseForElementUUID takes the other
        // side and answers yes on failure.
        return false;
    }
    return *count > 0;
}

}  // namespace kestrin
