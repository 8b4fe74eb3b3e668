#include "kestrin/continuity/camera_line_part_repository.h"

#include "kestrin/core/statement.h"
#include "kestrin/core/value_queries.h"
#include "kestrin/platform/logging.h"

namespace kestrin {

namespace {

const FinderText kCameraLinePartsForScriptPart(
    "SELECT CameraLinePartUUID FROM tblCameraLinePart WHERE ScriptPartUUIDStart = ? AND "
    "DeletedFlag = 0");
const FinderText kCameraLinePartCountForScene(
    "SELECT COUNT(*) FROM tblCameraLinePart WHERE SceneUUID = ? AND DeletedFlag = 0");

}  // namespace

void retainCameraLinePartsForScriptPartUUID(Production& production,
                                            RecordList<CameraLinePart>& list,
                                            const QString& scriptPartUUID) {
    retainRecords(production, list, Query(kCameraLinePartsForScriptPart, {scriptPartUUID}));
}

bool anyCameraLinesForSceneUUID(Production& production, const QString& sceneUUID) {
    // The continuity tables are made only for continuity work: a file without them has no camera
    // lines, which is no error.
    if (isMissingContinuityTable(production, CameraLinePart::tableDef())) {
        return false;
    }
    const auto count = integerForQuery(production, kCameraLinePartCountForScene, {sceneUUID});
    if (!count) {
        qCWarning(lcKestrinDatabase).noquote()
            << QStringLiteral("Error: %1").arg(sqliteMessage(production.database()));
        return false;
    }
    return *count > 0;
}

}  // namespace kestrin
