// Camera line parts: the pieces of a camera coverage line, one per scene it crosses. Their drawing
// order, their copy and take number, the finders by the script paragraph they start at and by
// their line (which leaves out and deletes a line's duplicate parts), and the test whether a scene
// version has any (a scene with camera lines is not replaced by an import).

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/camera_line_part.h"

#include <QString>

namespace kestrin {

// Whether the two parts start at the same place with the same kind of line (YStart, start
// paragraph, percentage and LineType): the second of a line is a duplicate.
bool sameDrawnStart(const CameraLinePart& first, const CameraLinePart& second);

// Sorts the parts by YStart; parts starting at one height by their start paragraphs' page order,
// within one paragraph by percentage, then by LineType. Each paragraph is read once; a part whose
// paragraph is not found, and parts equal in every key, keep no fixed order.
void sortByYStart(Production& production, RecordList<CameraLinePart>& parts);
// The same order without the YStart key.
void sortByScriptPartPageOrderPercentage(Production& production, RecordList<CameraLinePart>& parts);

// A new part with the part's key and every drawn column, live and in no production; the caller
// inserts it when it wants it stored.
CameraLinePartPtr copyCameraLinePart(const CameraLinePart& part);
// The take number of the part's live take; 0 without a take key or a live take.
qint64 takeNumberOfCameraLinePart(Production& production, const CameraLinePart& part);

// The live parts whose ScriptPartUUIDStart is the paragraph.
void retainCameraLinePartsForScriptPartUUID(Production& production,
                                            RecordList<CameraLinePart>& list,
                                            const QString& scriptPartUUID);
// The line's live parts in drawing order, one use each. A part that starts where one the list
// holds starts is a duplicate: it is soft-deleted (no delete group) and not added.
void retainCameraLinePartsForCameraLineUUID(Production& production,
                                            RecordList<CameraLinePart>& list,
                                            const QString& cameraLineUUID);
// Every live part of the line, duplicates included, unordered: what a delete of the line removes.
void retainEveryCameraLinePartOfLine(Production& production, RecordList<CameraLinePart>& list,
                                     const QString& cameraLineUUID);
// Whether one or more camera line parts name the scene version, deleted ones included (the import
// keeps a scene whose lines were drawn and then deleted); no without the continuity tables, and
// no (logged) when the count can't be taken.
bool anyCameraLinesForSceneUUID(Production& production, const QString& sceneUUID);

}  // namespace kestrin
