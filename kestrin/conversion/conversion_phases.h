// The phases of a project conversion, in the order the conversion runs them. Each reads its old
// tables through runPhase and writes through the run's unit of work; each does nothing once the
// run has failed.

#pragma once

#include "kestrin/conversion/conversion_run.h"
#include "kestrin/schema/scheduling_database_tables.h"

namespace kestrin {

// What a continuity host gives a new production and this system's set-up does not: the
// continuity settings (each only when missing).
void seedContinuityHost(ConversionRun& run);
// Makes the creator's participant the current user and the main unit's script supervisor; fails
// the run without one.
void bindConvertingUser(ConversionRun& run, const CreatorIdentity& creator);

// The project's own pick-list entries, its settings row and its script revisions.
void convertListsSettingsAndRevisions(ConversionRun& run);
// A note of the converting user on the scene with its scene note of the type; false when either
// insert failed.
bool insertSceneNote(ConversionRun& run, const QString& sceneUUID, const QString& text,
                     qint64 sceneNoteType, qint64 sortOrder, const QString& where);

// Scenes with their notes, INT/EXT and DAY/NIGHT values and breakdown departments.
void convertScenes(ConversionRun& run);
// Script parts, characters with their actors, and characters in scenes.
void convertScriptPartsAndCharacters(ConversionRun& run);
// Scene credits and scene locations.
void convertSceneCreditsAndLocations(ConversionRun& run);
// The script elements' formats.
void convertScriptElements(ConversionRun& run);
// The per-department character notes of scenes: breakdown elements and scene notes.
void convertSceneCharacterNotes(ConversionRun& run);
// Units, then the shoot days with their calendars, stripboards and days off.
void convertUnitsAndShootDays(ConversionRun& run);
// Shots, slates, shot scenes and takes.
void convertShotsAndTakes(ConversionRun& run);
// Cameras with their lines and settings, the settings of takes, and clips.
void convertCamerasAndClips(ConversionRun& run);
// Dialogue changes, action notes and their takes.
void convertDialogueChangesAndActionNotes(ConversionRun& run);
// Camera rolls.
void convertCameraRolls(ConversionRun& run);
// Eighths changes and the scene arrows and lines with their takes.
void convertEighthsChangesAndDrawings(ConversionRun& run);
// Take photos with their images, and the scratch pad.
void convertTakePhotosAndScratchPad(ConversionRun& run);
// Participants, the production company and the report groups of the report choices.
void convertParticipants(ConversionRun& run);

}  // namespace kestrin
