// The clip list queries: complete clip rows built for a set of shots (given, of scenes, of a shoot
// day, of one shot, or every shot), the facing-pages order, and giving the rows' records back.
//
// A shot with an empty slate text gives no rows; the type word, compared upper-cased, takes every
// kind of shot when empty, "SHOT" regular and retake shots, "WILD TRACK" wild tracks, and no shot
// for any other word. Circle mode 0 takes every live clip, 1 the clips whose status is "Circle" or
// "Hold", any other none; only mode 0 with includeIncompleteClips gives the rows of takes without
// take camera settings and of take camera settings without clips. Rows come shot by shot in the
// given order, then take by take, setting by setting and clip by clip as the file holds them.
//
// A shot that passes the word and has no live take is given a first take (number 1, of the
// production's regular take type), inserted in one unit of work for the whole build; when that
// unit fails (reported, nothing kept), those shots give no rows.

#pragma once

#include "kestrin/continuity/complete_clip.h"
#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"

#include <QString>
#include <QStringList>

namespace kestrin {

// Appends the rows of the shots; each record a row holds counts one use for it, given back by
// releaseCompleteClips.
void retainCompleteClipsForShots(Production& production, CompleteClips& rows,
                                 const RecordList<Shot>& shots, const QString& shotType,
                                 bool includeIncompleteClips, qint64 circleTakesOnly);
// The live shots of the day (an empty key: those without a day).
void retainCompleteClipsForStripBoardDayUUID(Production& production, CompleteClips& rows,
                                             const QString& stripBoardDayUUID,
                                             const QString& shotType, bool includeIncompleteClips,
                                             qint64 circleTakesOnly);
// The shots linked to each scene in turn, a shot shared by scenes once at its first scene, but
// the excluded one (none when empty); circle mode 0.
void retainCompleteClipsForSceneUUIDs(Production& production, CompleteClips& rows,
                                      const QStringList& sceneUUIDs, const QString& shotType,
                                      const QString& excludingShotUUID,
                                      bool includeIncompleteClips);
// The live shot of the key, whatever its type; circle mode 0.
void retainCompleteClipsForShotUUID(Production& production, CompleteClips& rows,
                                    const QString& shotUUID, bool includeIncompleteClips);
// The shots of the episode on days before the report group (retainShotsForShotTypeBeforeReportGroup
// with the same word), of any unit or of the unit's stripboards.
void retainCompleteClipsBeforeReportGroup(Production& production, CompleteClips& rows,
                                          const QString& shotType, bool includeIncompleteClips,
                                          qint64 circleTakesOnly, qint64 reportGroup,
                                          const QString& episodeUUID);
void retainCompleteClipsBeforeReportGroupOfUnit(Production& production, CompleteClips& rows,
                                                const QString& shotType,
                                                bool includeIncompleteClips, qint64 circleTakesOnly,
                                                qint64 reportGroup, const QString& episodeUUID,
                                                const QString& unitUUID);
// Every row of each shot with a live clip on the roll (its clips on other rolls too), each shot
// once, in the order its first clip on the roll comes; circle mode 0.
void retainCompleteClipsForCameraRollUUID(Production& production, CompleteClips& rows,
                                          const QString& cameraRollUUID,
                                          bool includeIncompleteClips);
// Every live shot.
void retainAllCompleteClips(Production& production, CompleteClips& rows, const QString& shotType,
                            bool includeIncompleteClips, qint64 circleTakesOnly);

// The facing-pages order, in place: groups of rows whose shots share slate text and episode,
// ordered by the start of each group's first row as the rows came; within a group the fifth field
// of the setting OSKELARReportOptionsFacingPages chooses sortForLogReport (0, also when the field
// is missing), sortForLogReportByCamera (1) or the order the rows came (any other value).
void sortClipsForFaceSheet(Production& production, CompleteClips& rows);

// Gives back every use the rows hold (each record leaving its cache when alsoDeleting); the
// caller empties or drops the list.
void releaseCompleteClips(Production& production, const CompleteClips& rows, bool alsoDeleting);

}  // namespace kestrin
