/*
 * Finds, orders, compares and copies the parts of camera lines. Both public sorts go through one
 * helper, which first reads the page order of the start paragraphs and then merge sorts on those
 * values, so that comparing two parts runs no query. The finder that cleans a line tests each part
 * against the caller's list and sorts that whole list at the end, while the other finders hand the
 * rows on as they were read. The scene test only counts rows and builds no records.
 */
#include "kestrin/continuity/camera_line_part_repository.h"

#include "kestrin/core/merge_sort.h"
#include "kestrin/core/statement.h"
#include "kestrin/core/value_queries.h"
#include "kestrin/platform/logging.h"
#include "kestrin/records/script_part.h"
#include "kestrin/records/take.h"

#include <QHash>
#include <algorithm>
#include <optional>

namespace kestrin {

namespace {

const FinderText kCameraLinePartsForScriptPart(
    "SELECT CameraLinePartUUID FROM tblCameraLinePart WHERE ScriptPartUUIDStart = ? AND "
    "DeletedFlag = 0");
const FinderText kCameraLinePartsForLine(
    "SELECT CameraLinePartUUID FROM tblCameraLinePart WHERE CameraLineUUID = ? AND "
    "DeletedFlag = 0");
// Deleted parts count too: a scene whose lines were drawn and then deleted still has some, so a
// new import leaves it as it is.
const FinderText kCameraLinePartCountForScene(
    "SELECT COUNT(CameraLinePartUUID) FROM tblCameraLinePart WHERE SceneUUID = ?");

// The page order of each start paragraph the parts name, read once; a paragraph without a live
// row has none.
QHash<QString, std::optional<qint64>> startPageOrders(Production& production,
                                                      const RecordList<CameraLinePart>& parts) {
    // A paragraph that was looked up and not found is stored too, as an empty optional, so the
    // next part that names it does not read it again.
    QHash<QString, std::optional<qint64>> orders;
    for (const auto& part : parts) {
        const QString& key = part->scriptPartUUIDStart();
        if (!orders.contains(key)) {
            const auto paragraph = getRecordForUUID<ScriptPart>(production, key);
            orders.insert(key,
                          paragraph ? std::optional<qint64>(paragraph->pageOrder()) : std::nullopt);
        }
    }
    return orders;
}

// Whether `later` belongs before `earlier`, by paragraph, percentage and LineType. Parts whose
// paragraph is missing never move ahead, nor let another move ahead of them.
bool startsBeforeInScript(const CameraLinePart& later, const CameraLinePart& earlier,
                          const QHash<QString, std::optional<qint64>>& orders) {
    const std::optional<qint64> laterOrder = orders.value(later.scriptPartUUIDStart());
    const std::optional<qint64> earlierOrder = orders.value(earlier.scriptPartUUIDStart());
    if (!laterOrder || !earlierOrder) {
        return false;
    }
    // This tests the paragraph keys, not the page orders: two different paragraphs with the same
    // page order answer false in both directions, and percentage and LineType decide only within
    // one paragraph.
    if (later.scriptPartUUIDStart() != earlier.scriptPartUUIDStart()) {
        return *laterOrder < *earlierOrder;
    }
    if (later.scriptPartPercentage() != earlier.scriptPartPercentage()) {
        return later.scriptPartPercentage() < earlier.scriptPartPercentage();
    }
    return later.lineType() < earlier.lineType();
}

void sortParts(Production& production, RecordList<CameraLinePart>& parts, bool byYStart) {
    const auto orders = startPageOrders(production, parts);
    // The comparison is strict, so parts equal in every key answer false both ways. With byYStart,
    // parts at 80 and 120 are ordered by height alone, and two parts at 120 go on to paragraph,
    // percentage and LineType.
    mergeSort(parts, [&](const CameraLinePartPtr& later, const CameraLinePartPtr& earlier) {
        if (byYStart && later->yStart() != earlier->yStart()) {
            return later->yStart() < earlier->yStart();
        }
        return startsBeforeInScript(*later, *earlier, orders);
    });
}

}  // namespace

// The values are compared exactly, without a tolerance: parts at YStart 100 and 101 are two
// starts, even when all else is equal.
bool sameDrawnStart(const CameraLinePart& first, const CameraLinePart& second) {
    return first.yStart() == second.yStart() &&
           first.scriptPartUUIDStart() == second.scriptPartUUIDStart() &&
           first.scriptPartPercentage() == second.scriptPartPercentage() &&
           first.lineType() == second.lineType();
}

void sortByYStart(Production& production, RecordList<CameraLinePart>& parts) {
    sortParts(production, parts, true);
}

void sortByScriptPartPageOrderPercentage(Production& production,
                                         RecordList<CameraLinePart>& parts) {
    sortParts(production, parts, false);
}

// The columns are copied one by one, so a column added to the record must be added here as well,
// or copies lose it. The key is copied too: a copy stored beside its source needs a new one first.
CameraLinePartPtr copyCameraLinePart(const CameraLinePart& part) {
    auto copy = std::make_shared<CameraLinePart>();
    copy->setCameraLinePartUUID(part.cameraLinePartUUID());
    copy->setCameraLineUUID(part.cameraLineUUID());
    copy->setSceneUUID(part.sceneUUID());
    copy->setYStart(part.yStart());
    copy->setScriptPartUUIDStart(part.scriptPartUUIDStart());
    copy->setScriptPartPercentage(part.scriptPartPercentage());
    copy->setLineType(part.lineType());
    copy->setExtendedFromSceneUUID(part.extendedFromSceneUUID());
    copy->setExtendedIntoSceneUUID(part.extendedIntoSceneUUID());
    copy->setTakeUUID(part.takeUUID());
    copy->setLinkScriptPartUUID(part.linkScriptPartUUID());
    copy->setLinkAtY(part.linkAtY());
    copy->setLinkAtX(part.linkAtX());
    return copy;
}

qint64 takeNumberOfCameraLinePart(Production& production, const CameraLinePart& part) {
    const auto take = getRecordForUUID<Take>(production, part.takeUUID());
    return take ? take->takeNumber() : 0;
}

void retainCameraLinePartsForScriptPartUUID(Production& production,
                                            RecordList<CameraLinePart>& list,
                                            const QString& scriptPartUUID) {
    retainRecords(production, list, Query(kCameraLinePartsForScriptPart, {scriptPartUUID}));
}

void retainCameraLinePartsForCameraLineUUID(Production& production,
                                            RecordList<CameraLinePart>& list,
                                            const QString& cameraLineUUID) {
    // The rows are held in a list of their own first, so that a duplicate can be deleted while it
    // is retained without ever entering the caller's list.
    RetainedRecords<CameraLinePart> found(production,
                                          Query(kCameraLinePartsForLine, {cameraLineUUID}));
    for (const auto& part : found) {
        // Parts the caller's list held before the call count as well, whichever line they belong
        // to. Of several new parts with one start the first one read stays, and the query sets no
        // order among them.
        const bool duplicate = std::any_of(list.begin(), list.end(), [&](const auto& held) {
            return sameDrawnStart(*held, *part);
        });
        // A duplicate stays out of the list whether or not its delete succeeds.
        if (duplicate) {
            (void)part->deleteFromDatabaseWithGroupUUID(QString());
            continue;
        }
        // This is the use of the caller's list. It must be counted before `found` gives back its
        // own below, or the part could lose its last use and leave the cache while the caller
        // holds it.
        part->setUserCount(part->userCount() + 1);
        list.push_back(part);
    }
    found.release(false);
    // The whole list is sorted, so parts that were in it before the call may move too.
    sortByYStart(production, list);
}

void retainEveryCameraLinePartOfLine(Production& production, RecordList<CameraLinePart>& list,
                                     const QString& cameraLineUUID) {
    retainRecords(production, list, Query(kCameraLinePartsForLine, {cameraLineUUID}));
}

bool anyCameraLinesForSceneUUID(Production& production, const QString& sceneUUID) {
    // The continuity tables are made only for continuity work: a file without them has no camera
    // lines, which is no error.
    if (isMissingContinuityTable(production, CameraLinePart::tableDef())) {
        return false;
    }
    const auto count = integerForQuery(production, kCameraLinePartCountForScene, {sceneUUID});
    // An empty optional is a count that failed, not a count of 0. Both answer false, but only the
    // failure is logged.
    if (!count) {
        qCWarning(lcKestrinDatabase).noquote()
            << QStringLiteral("Error: %1").arg(sqliteMessage(production.database()));
        return false;
    }
    return *count > 0;
}

}  // namespace kestrin
