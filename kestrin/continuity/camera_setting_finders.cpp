/*
 * Finds a camera's settings and the take links of a setting, tells whether a take has keeper
 * clips, and picks the setting a new take starts from. The keeper test keeps a memo on the
 * production: it asks the file take by take at first, then answers from two sets read for all
 * takes, and drops everything when the file's write stamp changes. The last-setting finder walks
 * the settings from newest to oldest and keeps a use only on the one it returns.
 */
#include "kestrin/continuity/camera_setting_finders.h"

#include "kestrin/core/file_write_stamp.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/core/value_queries.h"

#include <QSet>
#include <optional>

namespace kestrin {

namespace {

const FinderText kSettingsOfCamera(
    "SELECT CameraSettingUUID FROM tblCameraSetting WHERE CameraUUID = ? AND DeletedFlag = 0");
const FinderText kTakeLinksOfSetting(
    "SELECT TakeCameraSettingUUID FROM tblTakeCameraSetting WHERE CameraSettingUUID = ? AND "
    "DeletedFlag = 0");
const FinderText kSettingUsedByOtherTake(
    "SELECT COUNT(TakeCameraSettingUUID) FROM tblTakeCameraSetting WHERE CameraSettingUUID = ? "
    "AND TakeUUID <> ?");
const FinderText kTakeHasLinks(
    "SELECT COUNT(*) FROM tblTakeCameraSetting WHERE TakeUUID = ? AND DeletedFlag = 0");
// EXISTS gives 0 or 1, which the caller tests like a count, and SQLite can stop at the first
// matching clip.
const FinderText kTakeHasKeeperClips(
    "SELECT EXISTS (SELECT 1 FROM tblTakeCameraSetting JOIN tblClip ON "
    "tblClip.TakeCameraSettingUUID = tblTakeCameraSetting.TakeCameraSettingUUID WHERE "
    "tblTakeCameraSetting.TakeUUID = ? AND tblTakeCameraSetting.DeletedFlag = 0 AND "
    "tblClip.DeletedFlag = 0 AND tblClip.ClipStatus IN ('Circle', 'Active', 'Hold'))");
const FinderText kSettingHasTakeLinks(
    "SELECT COUNT(TakeCameraSettingUUID) FROM tblTakeCameraSetting WHERE CameraSettingUUID = ? "
    "AND DeletedFlag = 0");
// The keeper test for every take at once: the takes with a live link, and those of them with a
// keeper clip.
const FinderText kTakesWithLinks(
    "SELECT DISTINCT TakeUUID FROM tblTakeCameraSetting WHERE DeletedFlag = 0");
const FinderText kTakesWithKeeperClips(
    "SELECT DISTINCT tblTakeCameraSetting.TakeUUID FROM tblTakeCameraSetting JOIN tblClip ON "
    "tblClip.TakeCameraSettingUUID = tblTakeCameraSetting.TakeCameraSettingUUID WHERE "
    "tblTakeCameraSetting.DeletedFlag = 0 AND tblClip.DeletedFlag = 0 AND tblClip.ClipStatus IN "
    "('Circle', 'Active', 'Hold')");

// Takes are asked one by one (every take of a slate list or a coverage): past this many questions
// with nothing written to the file in between, the answers of every take are read at once.
constexpr int kQuestionsBeforeEveryTakeIsRead = 64;

// The takes with a live link, and those of them with a live keeper clip. A take in neither set has
// no live link, which passes the keeper test.
struct KeeperTakes {
    QSet<QString> linked;
    QSet<QString> withKeepers;
};

// What the keeper test has read of the file, held while the file's write stamp stays.
struct KeeperTakesMemo {
    FileWriteStamp stamp;
    int questions = 0;
    // Set before the read is made, so a read that fails is not tried again for each later take;
    // the queries for one take answer until the stamp changes.
    bool everyTakeTried = false;
    std::optional<KeeperTakes> everyTake;
};

std::optional<KeeperTakes> readKeeperTakes(Production& production) {
    const std::optional<QStringList> linked = textsForQuery(production, kTakesWithLinks);
    const std::optional<QStringList> withKeepers = textsForQuery(production, kTakesWithKeeperClips);
    // Both sets or none: with an empty `withKeepers` in place of a failed read, every linked take
    // would seem to have no keeper clip.
    if (!linked || !withKeepers) {
        return std::nullopt;
    }
    return KeeperTakes{QSet<QString>(linked->begin(), linked->end()),
                       QSet<QString>(withKeepers->begin(), withKeepers->end())};
}

}  // namespace

void retainCameraSettingsForCameraUUID(Production& production, RecordList<CameraSetting>& list,
                                       const QString& cameraUUID) {
    retainRecords(production, list, Query(kSettingsOfCamera, {cameraUUID}));
}

void retainTakeCameraSettingsForCameraSettingUUID(Production& production,
                                                  RecordList<TakeCameraSetting>& list,
                                                  const QString& cameraSettingUUID) {
    retainRecords(production, list, Query(kTakeLinksOfSetting, {cameraSettingUUID}));
}

bool takeCameraSettingUsedInTakeOtherThan(Production& production, const QString& cameraSettingUUID,
                                          const QString& takeUUID) {
    return countIsPositiveOrInUse(production, kSettingUsedByOtherTake,
                                  {cameraSettingUUID, takeUUID});
}

bool anyKeeperClipsForTakeUUID(Production& production, const QString& takeUUID) {
    KeeperTakesMemo& memo = production.memo<KeeperTakesMemo>();
    const FileWriteStamp now = fileWriteStamp(production);
    // The question count starts again too, so a loop that writes between its questions stays with
    // the queries for one take.
    if (!(now == memo.stamp)) {
        memo = KeeperTakesMemo();
        memo.stamp = now;
    }
    // The order of the conditions matters: the count goes up only while the first two hold. The
    // 65th question is the first to pass 64 and makes the read for every take.
    if (now.read && !memo.everyTakeTried && ++memo.questions > kQuestionsBeforeEveryTakeIsRead) {
        memo.everyTakeTried = true;
        memo.everyTake = readKeeperTakes(production);
    }
    if (memo.everyTake) {
        // The same rule as the two queries below: a take without a live link answers true, a
        // linked one needs a keeper clip.
        return !memo.everyTake->linked.contains(takeUUID) ||
               memo.everyTake->withKeepers.contains(takeUUID);
    }
    const std::optional<qint64> links = integerForQuery(production, kTakeHasLinks, {takeUUID});
    if (!links || *links == 0) {
        return true;
    }
    return countIsPositive(production, kTakeHasKeeperClips, {takeUUID});
}

void copyCameraSetting(CameraSetting& receiver, const CameraSetting& source) {
    const auto& columns = CameraSetting::tableDef().classColumns;
    // Starting at the camera column skips what stands before it in the class columns. The loop
    // therefore rests on their order, and a column added after the camera is copied without a
    // change here.
    for (int column = CameraSetting::kCameraUUID; column < static_cast<int>(columns.size());
         ++column) {
        // Every column type other than Integer goes through the text accessors.
        if (columns[column].type == ColumnType::Integer) {
            receiver.setIntegerAt(column, source.integerAt(column));
        } else {
            receiver.setTextAt(column, source.textAt(column));
        }
    }
}

// Two stored settings never share a rowid, so no answer for equality is needed; a setting compared
// with itself gives 1.
int sortByRowID(const CameraSetting& first, const CameraSetting& second) {
    return first.rowID() < second.rowID() ? -1 : 1;
}

void releaseCameraSetting(Production& production, const CameraSettingPtr& setting,
                          bool alsoDeleting) {
    releaseRecords(production, RecordList<CameraSetting>{setting}, alsoDeleting);
}

CameraSettingPtr retainLastCameraSettingForCamera(Production& production, const Camera& camera) {
    RetainedRecords<CameraSetting> settings(production);
    retainCameraSettingsForCameraUUID(production, settings.list(), camera.cameraUUID());
    if (settings.empty()) {
        return nullptr;
    }
    // Oldest first, so the back of the list is the newest setting, which stays chosen when every
    // setting has a live take link.
    sortWithComparison(settings.list(), &sortByRowID);
    CameraSettingPtr chosen = settings.list().back();
    // With rowids 3, 7 and 9, where only 9 has a live link, the walk passes 9 and stops at 7; row
    // 3 is not asked about.
    for (auto setting = settings.list().rbegin(); setting != settings.list().rend(); ++setting) {
        // A count that can't be taken counts as no take: the setting may still be chosen.
        if (!countIsPositive(production, kSettingHasTakeLinks, {(*setting)->cameraSettingUUID()})) {
            chosen = *setting;
            break;
        }
    }
    // This is the caller's use, counted before `settings` goes out of scope and gives back its
    // own.
    chosen->setUserCount(chosen->userCount() + 1);
    return chosen;
}

}  // namespace kestrin
