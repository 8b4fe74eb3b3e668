/*
 * Orders the takes of a shot or scene by number and answers questions about them. The look-ups by
 * shot share retainTakesByNumber, whose uses must be given back: the first and last finders do it
 * by hand after copying what they return, and the scene list does it through RetainedRecords. The
 * circle test goes from the take through its camera settings to their clips and stops at the first
 * circled one.
 */
#include "kestrin/continuity/take_repository.h"

#include "kestrin/continuity/shot_repository.h"
#include "kestrin/continuity/shot_start_order.h"
#include "kestrin/continuity/take_clip_finders.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/core/repository.h"
#include "kestrin/settings/production_setting_keys.h"
#include "kestrin/settings/production_settings.h"

namespace kestrin {

namespace {

const FinderText kTakesOfShotsInEpisode(
    "SELECT tblTake.TakeUUID FROM tblTake JOIN tblShot ON tblShot.ShotUUID = tblTake.ShotUUID "
    "WHERE tblShot.EpisodeUUID = ? AND tblTake.DeletedFlag = 0 AND tblShot.DeletedFlag = 0");

// The shot's live takes by take number, retained; the caller gives them back.
RecordList<Take> retainTakesByNumber(Production& production, const QString& shotUUID) {
    RecordList<Take> takes;
    retainTakesForShotUUID(production, takes, shotUUID);
    sortWithComparison(takes, &sortByTakeNumber);
    return takes;
}

}  // namespace

QString displayTakeNumber(Production& production, const Take& take) {
    const QString regular =
        settingValueForKey(production, QString::fromLatin1(OSKELARRegularTakeTypeUUID));
    const QString number = QString::number(take.takeNumber());
    return take.takeTypeUUID() == regular ? number : number + QStringLiteral(" PU");
}

int sortByTakeNumber(const Take& receiver, const Take& other) {
    // Two takes of equal number answer 1 whichever is the receiver, so this comparison settles no
    // order between them.
    return receiver.takeNumber() < other.takeNumber() ? -1 : 1;
}

TakePtr firstTakeForShotUUID(Production& production, const QString& shotUUID) {
    const RecordList<Take> takes = retainTakesByNumber(production, shotUUID);
    // The copy is taken before the release, so the caller's pointer doesn't depend on the list.
    TakePtr first = takes.empty() ? nullptr : takes.front();
    releaseRecords(production, takes, false);
    return first;
}

QString lastTakeUUIDForShotUUID(Production& production, const QString& shotUUID) {
    const RecordList<Take> takes = retainTakesByNumber(production, shotUUID);
    const QString last = takes.empty() ? QString() : takes.back()->takeUUID();
    releaseRecords(production, takes, false);
    return last;
}

void retainTakesForShotsInEpisodeUUID(Production& production, RecordList<Take>& list,
                                      const QString& episodeUUID) {
    retainRecords(production, list, Query(kTakesOfShotsInEpisode, {episodeUUID}));
}

RecordList<Take> allTakesForScene(Production& production, const QString& sceneUUID) {
    RetainedRecords<Shot> shots(production);
    retainShotsForSceneUUID(production, shots.list(), sceneUUID);
    // The shots are put in order first, since the result is just each shot's takes joined one
    // after another.
    sortShotsByStartDateTime(production, shots.list());
    RecordList<Take> all;
    for (const ShotPtr& shot : shots) {
        // The uses go back at the end of each turn of the loop; the pointers copied into the
        // result stay there without one.
        const RetainedRecords<Take> takes(production,
                                          retainTakesByNumber(production, shot->shotUUID()));
        all.insert(all.end(), takes.begin(), takes.end());
    }
    return all;
}

bool takeUUIDHasCircle(Production& production, const QString& takeUUID) {
    // A file without the continuity tables has no take to be circled.
    if (isMissingContinuityTable(production, TakeCameraSetting::tableDef())) {
        return false;
    }
    RetainedRecords<TakeCameraSetting> settings(production);
    retainTakeCameraSettingsForTakeUUID(production, settings.list(), takeUUID);
    if (settings.empty()) {
        return true;
    }
    // One holder serves all the settings and gives the clips back on both the early and the last
    // return.
    RetainedRecords<Clip> clips(production);
    for (const TakeCameraSettingPtr& setting : settings) {
        retainClipsForTakeCameraSettingUUID(production, clips.list(),
                                            setting->takeCameraSettingUUID());
        for (const ClipPtr& clip : clips) {
            if (clip->clipStatus() == QLatin1String("Circle")) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace kestrin
