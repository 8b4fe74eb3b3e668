// New strips from existing ones, and the titles of a scene spread over several main strips: the
// parts are titled "<scene number> pt<n>", a scene with one main strip shows the bare number.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/records/strip.h"

#include <QString>

namespace kestrin {

// Copies every column of the source but the key, DeletedFlag and CalendarAppID through the
// setters, so each value that differs turns dirty. The title is copied unchanged.
void copyStrip(Strip& receiver, const Strip& source);

// A copy of the strip with its characters, script parts and selections, departments with their
// elements (and, given a board, that board's crew), notes and attachments with their files; no
// extras, additional crew, shots or placements. A scene strip of one scene becomes the scene's
// next part (the sole first main strip turning part 1), of several scenes the scene numbers
// joined by ", "; a non-scene strip is titled "<title> Copy"; a banner is copied alone. One
// transaction; the copy is the caller's, not cached. None for an unknown strip or a failed write.
StripPtr newStripFromStripUUIDInStripBoardUUID(Production& production, const QString& stripUUID,
                                               const QString& stripBoardUUID);
// The same without renaming the scene's first strip.
StripPtr newStripPartedForSceneFromStripUUIDInStripBoardUUID(Production& production,
                                                             const QString& stripUUID,
                                                             const QString& stripBoardUUID);
// With exactly one live main strip of the scene: titles it "<number> pt1" (asPart, when titled
// with the bare number) or back to the bare number (not asPart, when its title starts with it),
// saves it, and once saved emits StripChanges::stripChanged with its key, changed or not.
void resetTitleForFirstStripForSceneUUIDAsPart(Production& production, const QString& sceneUUID,
                                               bool asPart);
// The same in the caller's unit of work, which puts the strip back on rollback and announces it
// after commit. Gives whether the unit is still whole.
bool resetTitleForFirstStripForSceneUUIDAsPart(Production& production, const QString& sceneUUID,
                                               bool asPart, UnitOfWork& work);
// Inserts a strip department for each department of the strip's department group (twice on a
// second call). Gives whether every insert was written.
bool addStripDepartmentsForStrip(Production& production, const Strip& strip);
// Sets the script day on each live strip of the scene (any department) whose ContinuityDay is
// empty. Gives whether every strip was written.
[[nodiscard]] bool updateScriptDayInStripsWithBlankScriptDayForSceneUUID(Production& production,
                                                                         const QString& scriptDay,
                                                                         const QString& sceneUUID);

}  // namespace kestrin
