// What the strip editor writes when the user confirms an edit that touches several records:
// scenes added to or taken from the strip, a new phase or strip type, characters with their
// element rows, characters put into the strip's scenes, crew booked or let go, a copy made off any
// board, a move to the boneyard. Each runs in the caller's unit of work: a failure dooms the unit,
// whose rollback puts the strip back as the file holds it; the change notifications go out once the
// unit commits.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/records/character.h"
#include "kestrin/records/participant.h"
#include "kestrin/records/scene.h"
#include "kestrin/records/strip.h"
#include "kestrin/records/strip_board_strip_department_participant.h"
#include "kestrin/records/strip_extra.h"
#include "kestrin/records/strip_scene.h"
#include "kestrin/records/strip_script_part.h"

#include <QString>
#include <QStringList>

namespace kestrin {

// What a new strip of a scene is made with.
struct NewStripValues {
    QString title;
    QString phaseUUID;  // "" when no phase is chosen
    QString departmentGroupUUID;
    QString intExtUUID;
    QString dayNightUUID;
    QString sceneLocationUUID;
    bool isPartial = false;
    QString description;
    QString notes;
    qint64 estimatedSetupMinutes = 0;
    qint64 durationMinutes = 0;
    qint64 estimatedBreakdownMinutes = 0;
    qint64 stripEighths = 0;
    QString continuityDay;
};

// The new strip of the scene: a main strip unless the user is neither the file owner nor a
// schedule owner (then of the user's permissions department), the scene's only main strip renamed
// "<number> pt1" first when titled with the bare number; its link to the scene (returned, joining
// no cache); the scene's characters as its cast (a full strip), or the picked parts with their
// ranges, each speaking character once (a partial strip); the departments of its strip type. The
// parts take the strip's key, given back on rollback. stripAddedForScene follows the commit.
// None when a write failed.
StripScenePtr addSceneStrip(Production& production, const Scene& scene,
                            const NewStripValues& values,
                            const RecordList<StripScriptPart>& pickedParts, const Participant& user,
                            UnitOfWork& work);

// Adds the scenes in order: each gets the next part number of its scene; the title grows by
// ", <number>" or ", <number> pt<n+1>" when the scene has n main strips, and a scene's one other
// main strip titled with the bare number becomes "<number> pt1". A strip without scenes takes its
// heading (INT/EXT, set, day/night) from the first scene.
bool addScenesToStrip(Production& production, const StripPtr& strip,
                      const RecordList<Scene>& scenes, UnitOfWork& work);
// The title a strip takes when it is linked to a further scene: "<title>, <number>", or
// "<title>, <number> pt" when `partPattern` (the strip's title held "pt" before the first link).
QString titleLinkedToScene(const QString& title, const QString& sceneNumber, bool partPattern);
// Links the strip to each scene (the next part number of the scene's links) and titles it;
// StripChanges::stripTitleChanged follows the commit.
bool linkStripToScenes(Production& production, const StripPtr& strip,
                       const RecordList<Scene>& scenes, UnitOfWork& work);
// Takes the scenes off the strip (its title and heading stay).
bool removeScenesFromStrip(Production& production, const StripPtr& strip,
                           const QStringList& sceneUUIDs, UnitOfWork& work);

// The strip moves to the phase and leaves every stripboard.
bool changeStripPhase(Production& production, const StripPtr& strip, const QString& phaseUUID,
                      UnitOfWork& work);
// The strip's departments become the group's: kept ones keep their elements and lose their crew,
// the others go with their elements and crew, missing ones are added; on each active board of
// the strip the members of the board's unit in each department are booked, only those holding
// one of the group's roles when it has any (the file owner counting as head when a member).
bool changeStripType(Production& production, const StripPtr& strip,
                     const QString& departmentGroupUUID, const Participant* user, UnitOfWork& work);

// Characters put on the strip, each with the element rows of its standing elements on the
// strip's departments that do not hold them yet (owned by the user).
bool addCharactersToStrip(Production& production, const StripPtr& strip,
                          const RecordList<Character>& characters, const Participant& user,
                          UnitOfWork& work);
// Whether any of the characters is missing from any of the scenes.
bool charactersMissingFromScenes(Production& production, const RecordList<Scene>& scenes,
                                 const RecordList<Character>& characters);
// Puts the characters that are missing into each scene as non-speaking.
bool addCharactersToScenes(Production& production, const RecordList<Scene>& scenes,
                           const RecordList<Character>& characters, UnitOfWork& work);

// A new extra of each strip with the type, required number, preparation minutes and notes of the
// extra given.
bool copyStripExtraToStrips(Production& production, const StripExtra& extra,
                            const RecordList<Strip>& strips, UnitOfWork& work);

// The strip's highlights become the parts given (their ranges in each part's selections): the
// stored ones are deleted and the given ones written anew.
bool saveStripHighlights(Production& production, const StripPtr& strip,
                         const RecordList<StripScriptPart>& parts, UnitOfWork& work);

// Takes the shown highlights off the strip: the stored ones among them are deleted with their
// ranges under one new delete group, those not stored yet are simply dropped. Nothing is
// announced: leaving the modify mode does that.
bool removeStripHighlights(Production& production, const RecordList<StripScriptPart>& shown,
                           UnitOfWork& work);

// A copy of the strip on no board (a further part of its scenes); none when it failed.
StripPtr copyStripOffBoard(Production& production, const Strip& strip, UnitOfWork& work);
// Books the participants for the strip's department on the board.
bool bookStripCrew(Production& production, const StripPtr& strip, const QString& stripBoardUUID,
                   const QString& stripDepartmentUUID, const QStringList& participantUUIDs,
                   UnitOfWork& work);
// Soft-deletes the strip's bookings (empty delete group).
bool deleteStripCrewBookings(Production& production, const StripPtr& strip,
                             const RecordList<StripBoardStripDepartmentParticipant>& bookings,
                             UnitOfWork& work);

}  // namespace kestrin
