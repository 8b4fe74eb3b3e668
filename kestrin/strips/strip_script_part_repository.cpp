/*
 * Reads and soft-deletes the links between strips and script paragraphs, along with the text
 * selections that hang below each link. The finders pair a fixed query text with one key and add
 * the records it yields to the caller's list. Lookups by scene first load the scene's strip links
 * and then ask one question per strip. Both deletes go through one helper that takes a part's
 * selections along with the part, and they run in a transaction that is committed only when every
 * step was written. The copy functions change the receiver in memory and leave saving to the
 * caller.
 */
#include "kestrin/strips/strip_script_part_repository.h"
#include "kestrin/core/repository.h"

#include "kestrin/core/statement.h"
#include "kestrin/core/transaction.h"
#include "kestrin/core/value_queries.h"
#include "kestrin/platform/logging.h"
#include "kestrin/strips/strip_scene_repository.h"

namespace kestrin {

namespace {

const FinderText kPartsForStrip(
    "SELECT StripScriptPartUUID FROM tblStripScriptPart WHERE StripUUID = ? AND DeletedFlag = 0");
const FinderText kPartsForScriptPart(
    "SELECT StripScriptPartUUID FROM tblStripScriptPart WHERE ScriptPartUUID = ? AND "
    "DeletedFlag = 0");
// Together with kPartsForStrip this splits a strip's links by flag: of three links with one
// deleted, that query yields two keys and this one yields the third.
const FinderText kDeletedPartsForStrip(
    "SELECT StripScriptPartUUID FROM tblStripScriptPart WHERE StripUUID = ? AND DeletedFlag = 1");
// Neither DeletedFlag is tested: a strip whose last link is deleted adds nothing.
const FinderText kLastPartOfStrip(
    "SELECT tblStripScriptPart.StripScriptPartUUID FROM tblStripScriptPart INNER JOIN "
    "tblScriptPart ON tblStripScriptPart.ScriptPartUUID = tblScriptPart.ScriptPartUUID WHERE "
    "tblStripScriptPart.StripUUID = ? ORDER BY tblScriptPart.PageOrder DESC LIMIT 1");
// COUNT gives a row even when nothing matches, so a strip without parts reads as 0 and not as a
// missing value.
const FinderText kCountPartsForStrip(
    "SELECT COUNT(StripScriptPartUUID) FROM tblStripScriptPart WHERE StripUUID = ? AND "
    "DeletedFlag = 0");
const FinderText kSelectionsForPart(
    "SELECT StripScriptPartSelectionUUID FROM tblStripScriptPartSelection WHERE "
    "StripScriptPartUUID = ? AND DeletedFlag = 0");
const FinderText kDeletedSelectionsForPart(
    "SELECT StripScriptPartSelectionUUID FROM tblStripScriptPartSelection WHERE "
    "StripScriptPartUUID = ? AND DeletedFlag = 1");

// The part's live selections, then the part itself, under the group.
bool deletePartWithSelections(Production& production, StripScriptPart& part,
                              const QString& deleteGroupUUID) {
    RetainedRecords<StripScriptPartSelection> selections(production);
    // Just the live selections are loaded, so selections deleted earlier are not written again and
    // keep the group they were deleted under.
    retainStripScriptPartSelectionsForStripScriptPartUUID(production, selections.list(),
                                                          part.key());
    const bool selectionsDeleted = deleteRecordsWithGroupUUID(selections, deleteGroupUUID);
    // The part's delete stands before the &&, so it is tried even when a selection could not be
    // deleted. Either failure makes the result false, and the callers then roll back both.
    return part.deleteFromDatabaseWithGroupUUID(deleteGroupUUID) && selectionsDeleted;
}

}  // namespace

void retainStripScriptPartsForStripUUID(Production& production, RecordList<StripScriptPart>& list,
                                        const QString& stripUUID) {
    retainRecords(production, list, Query(kPartsForStrip, {stripUUID}));
}

void retainStripScriptPartsForScriptPartUUID(Production& production,
                                             RecordList<StripScriptPart>& list,
                                             const QString& scriptPartUUID) {
    retainRecords(production, list, Query(kPartsForScriptPart, {scriptPartUUID}));
}

void retainDeletedStripScriptPartsForStripUUID(Production& production,
                                               RecordList<StripScriptPart>& list,
                                               const QString& stripUUID) {
    retainDeletedRecords(production, list, Query(kDeletedPartsForStrip, {stripUUID}));
}

void retainLastStripScriptPartsForStripsLinkedToSceneUUID(Production& production,
                                                          RecordList<StripScriptPart>& list,
                                                          const QString& sceneUUID) {
    RetainedRecords<StripScene> links(production);
    retainStripScenesForSceneUUID(production, links.list(), sceneUUID);
    for (const auto& link : links) {
        // Takes the link with the highest PageOrder: for paragraphs at 3, 8 and 12 it is the one
        // at 12. If that link is deleted, the one at 8 does not step in. The inner join also
        // passes over links whose paragraph row does not exist.
        const std::optional<QString> last =
            textForQuery(production, kLastPartOfStrip, {link->stripUUID()});
        // A strip without any joined paragraph gives no key, and the remaining strips of the scene
        // are still looked at.
        if (!last || last->isEmpty()) {
            continue;
        }
        retainRecords(production, list, queryForKey(StripScriptPart::tableDef(), *last));
    }
    flushUnretainedRecords<StripScriptPart>(production);
}

void retainStripsWithNoStripScriptPartsForSceneUUID(Production& production, RecordList<Strip>& list,
                                                    const QString& sceneUUID) {
    RetainedRecords<StripScene> links(production);
    retainStripScenesForSceneUUID(production, links.list(), sceneUUID);
    for (const auto& link : links) {
        if (anyStripScriptPartsForStripUUID(production, link->stripUUID())) {
            continue;
        }
        // A strip link can outlast its strip. A lookup that finds nothing is left out, so the list
        // never receives a null from here.
        if (auto strip = retainRecordForUUID<Strip>(production, link->stripUUID())) {
            list.push_back(strip);
        }
    }
}

bool anyStripScriptPartsForStripUUID(Production& production, const QString& stripUUID) {
    const std::optional<qint64> count =
        integerForQuery(production, kCountPartsForStrip, {stripUUID});
    // No value means the query itself failed, which is different from a count of 0. It is logged,
    // as the returned false looks the same to the caller.
    if (!count) {
        qCWarning(lcKestrinDatabase).noquote()
            << QStringLiteral("Error retainStripScriptParts:'%1'")
                   .arg(sqliteMessage(production.database()));
        return false;
    }
    return *count > 0;
}

bool deleteStripScriptPartsForStripUUID(Production& production, const QString& stripUUID) {
    Transaction transaction(production.database());
    RetainedRecords<StripScriptPart> parts(production);
    retainStripScriptPartsForStripUUID(production, parts.list(), stripUUID);
    // Starting from isOpen() means nothing is deleted when the transaction could not be opened. In
    // the loop the && stops further deletes after the first failure.
    bool written = transaction.isOpen();
    for (const auto& part : parts) {
        written = written && deletePartWithSelections(production, *part, QString());
    }
    // Comes ahead of both exits, so the records are released in the same way after a rollback as
    // after a commit.
    parts.release(true);
    if (!written) {
        transaction.rollback();
        return false;
    }
    return transaction.commit();
}

bool deleteStripScriptPartUUID(Production& production, const QString& stripScriptPartUUID,
                               const QString& deleteGroupUUID) {
    Transaction transaction(production.database());
    bool written = transaction.isOpen();
    if (auto part = retainRecordForUUID<StripScriptPart>(production, stripScriptPartUUID)) {
        // Wraps the single record in a holder, so it can be released with the same flag as a whole
        // list.
        RetainedRecords<StripScriptPart> held(production, RecordList<StripScriptPart>{part});
        written = written && deletePartWithSelections(production, *part, deleteGroupUUID);
        held.release(true);
    } else {
        // A part that is gone may still have live selections: those go alone.
        RetainedRecords<StripScriptPartSelection> selections(production);
        retainStripScriptPartSelectionsForStripScriptPartUUID(production, selections.list(),
                                                              stripScriptPartUUID);
        written = deleteRecordsWithGroupUUID(selections, deleteGroupUUID) && written;
    }
    if (!written) {
        transaction.rollback();
        return false;
    }
    return transaction.commit();
}

void initSpecialtyObjects(StripScriptPart& part) {
    part.setScriptPartSelections({});
}

// The receiver keeps its own key, so it stays a separate row. The source's selections are not
// copied and have to be carried over one by one.
bool copyFromStripScriptPart(StripScriptPart& receiver, const StripScriptPart& source) {
    receiver.setStripUUID(source.stripUUID());
    receiver.setScriptPartUUID(source.scriptPartUUID());
    return true;
}

bool copyFromStripScriptPartSelection(StripScriptPartSelection& receiver,
                                      const StripScriptPartSelection& source) {
    // This still names the source's part. A caller that copies selections to a new part must set
    // the new part's key afterwards.
    receiver.setStripScriptPartUUID(source.stripScriptPartUUID());
    // Location, length and text are taken as they stand and are not checked against the paragraph,
    // so they belong together: changing one calls for the other two.
    receiver.setRangeLocation(source.rangeLocation());
    receiver.setRangeLength(source.rangeLength());
    receiver.setSelectedText(source.selectedText());
    return true;
}

void retainStripScriptPartSelectionsForStripScriptPartUUID(
    Production& production, RecordList<StripScriptPartSelection>& list,
    const QString& stripScriptPartUUID) {
    retainRecords(production, list, Query(kSelectionsForPart, {stripScriptPartUUID}));
}

void retainDeletedStripScriptPartSelectionsForStripScriptPartUUID(
    Production& production, RecordList<StripScriptPartSelection>& list,
    const QString& stripScriptPartUUID) {
    retainDeletedRecords(production, list, Query(kDeletedSelectionsForPart, {stripScriptPartUUID}));
}

}  // namespace kestrin
