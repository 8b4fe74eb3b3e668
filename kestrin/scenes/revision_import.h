// Support for importing a new script revision: whether a parsed scene becomes a new version of its
// scene, how many printed lines a paragraph takes, and moving the work users attached to a scene's
// old paragraphs (strip selections, breakdown element selections) onto its new paragraphs.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/character_in_scene.h"
#include "kestrin/records/scene.h"
#include "kestrin/records/script_part.h"

#include <QString>
#include <optional>

namespace kestrin {

// Whether the parsed scene (not inserted; its ScriptRevisionUUID names the revision being
// imported) is to become a new version of the current version with its number in the same
// episode. Page numbers of matching paragraphs are saved into the current version; a new version
// takes the current version's slug, story day, day/night, eighths, questions and (when it has
// none) act, and the current version's non-speaking character links are appended to
// charactersInScene. While the revision cache holds a single revision every scene is added.
bool sceneShouldBeAdded(Production& production, Scene& parsedScene,
                        const RecordList<ScriptPart>& newScriptParts,
                        RecordList<CharacterInScene>& charactersInScene);
// The lines a text takes in a column of that width in points, wrapped at blanks as Courier 12
// (7.2 points a character), a word longer than a line broken between characters; a line feed
// starts a line. A width below one character counts as one character.
qint64 monospacedLineCount(const QString& text, double width);
// The text a paragraph is measured as: a dialogue's cue, set in by eleven spaces as the printed
// page does, on its own line above the speech.
QString monospacedMeasuredText(qint64 partType, const QString& character, const QString& text);
// The printed lines of a paragraph in Courier 12 (a dialogue counting its cue line), plus one.
qint64 determineScriptPartLines(Production& production, const ScriptPart& part);
// Points the strip's paragraph links and their selections, and the element selections of the
// previous version's paragraphs, at the new paragraphs (inserted already). Gives the report for
// the user, one line each (empty when there was nothing to report); none when a write failed
// (nothing is changed then).
std::optional<QString> moveStripScriptSelectionsToNewSceneForStripUUID(
    Production& production, const QString& stripUUID, const QString& previousSceneUUID,
    const RecordList<ScriptPart>& newScriptParts);

}  // namespace kestrin
