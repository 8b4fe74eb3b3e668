#include "kestrin/continuity/camera_line_part_repository.h"

namespace kestrin {

namespace {

const FinderText kCameraLinePartsForScriptPart(
    "SELECT CameraLinePartUUID FROM tblCameraLinePart WHERE ScriptPartUUIDStart = ? AND "
    "DeletedFlag = 0");

}  // namespace

void retainCameraLinePartsForScriptPartUUID(Production& production,
                                            RecordList<CameraLinePart>& list,
                                            const QString& scriptPartUUID) {
    retainRecords(production, list, Query(kCameraLinePartsForScriptPart, {scriptPartUUID}));
}

}  // namespace kestrin
