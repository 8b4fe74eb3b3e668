/*
 * Builds the rows of clip lists, each joining a shot with its take, camera, clip and related
 * records. The finders only gather shots and pass them to retainCompleteClipsForShots, which reads
 * the children level by level, one statement each, and then builds the rows in memory. That step
 * can also write to the file, as a shot without a live take is given a first one. Each row counts
 * its own use of every record it holds, and releaseCompleteClips gives exactly those uses back.
 * The face sheet sort moves whole groups of rows and changes no counts.
 */
#include "kestrin/continuity/clip_list_queries.h"

#include "kestrin/continuity/continuity_type_lookups.h"
#include "kestrin/continuity/shot_repository.h"
#include "kestrin/continuity/shot_scene_repository.h"
#include "kestrin/core/keyed_sort.h"
#include "kestrin/core/row_retain.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/records/camera_type.h"
#include "kestrin/settings/production_setting_keys.h"
#include "kestrin/settings/production_settings.h"

#include <QHash>
#include <QSet>

namespace kestrin {

namespace {

// Each list of children is read for all parents in one statement, not one per parent.
const FinderText kTakesOfShots(
    "SELECT TakeUUID FROM tblTake WHERE ShotUUID IN (SELECT value FROM json_each(?)) AND "
    "DeletedFlag = 0");
const FinderText kSettingsOfTakes(
    "SELECT TakeCameraSettingUUID FROM tblTakeCameraSetting WHERE TakeUUID IN (SELECT value FROM "
    "json_each(?)) AND DeletedFlag = 0");
const FinderText kClipsOfSettings(
    "SELECT ClipUUID FROM tblClip WHERE TakeCameraSettingUUID IN (SELECT value FROM json_each(?)) "
    "AND DeletedFlag = 0");
const FinderText kLinksOfShots(
    "SELECT ShotSceneUUID FROM tblShotScene WHERE ShotUUID IN (SELECT value FROM json_each(?)) AND "
    "DeletedFlag = 0");

// The shots of the live clips on a roll whose take camera setting and take are live, in the
// order of the clips.
const FinderText kShotsOfRoll(
    "SELECT tblTake.ShotUUID FROM tblClip JOIN tblTakeCameraSetting ON "
    "tblTakeCameraSetting.TakeCameraSettingUUID = tblClip.TakeCameraSettingUUID JOIN tblTake ON "
    "tblTake.TakeUUID = tblTakeCameraSetting.TakeUUID WHERE tblClip.CameraRollUUID = ? AND "
    "tblClip.DeletedFlag = 0 AND tblTakeCameraSetting.DeletedFlag = 0 AND tblTake.DeletedFlag = 0 "
    "ORDER BY tblClip.rowid");

// Case is ignored on both sides. An empty word takes every shot, "Shot" takes regular shots and
// retakes, and "Wild Track" takes wild tracks. Any other word takes nothing, even one that equals
// the shot's own type: "Retake" finds no retakes.
bool shotWordTakes(const QString& word, const Shot& shot) {
    const QString upperWord = word.toUpper();
    if (upperWord.isEmpty()) {
        return true;
    }
    const QString type = shot.shotType().toUpper();
    if (upperWord == QLatin1String("SHOT")) {
        return type == QLatin1String("REGULAR") || type == QLatin1String("RETAKE");
    }
    return upperWord == QLatin1String("WILD TRACK") && type == QLatin1String("WILD TRACK");
}

// Mode 0 takes every clip, mode 1 those marked "Circle" or "Hold", and any other mode none. The
// status is compared with its case, unlike the shot word.
bool circleModeTakes(qint64 circleTakesOnly, const Clip& clip) {
    if (circleTakesOnly == 0) {
        return true;
    }
    return circleTakesOnly == 1 && (clip.clipStatus() == QLatin1String("Circle") ||
                                    clip.clipStatus() == QLatin1String("Hold"));
}

// The children of a list of parents, read in one statement: retained while the build runs, and
// found by their parent's key in the order the file gave them.
template <class R>
class ChildrenByParent {
public:
    ChildrenByParent(Production& production, const FinderText& finder, const QStringList& parents,
                     const QString& (R::*parentKey)() const)
        : m_records(production) {
        // Without parents no statement is run, and every lookup then gives the empty list.
        if (!parents.isEmpty()) {
            // All parent keys are bound as one JSON text that json_each takes apart in the
            // statement, so their number does not meet SQLite's limit on bound parameters.
            retainRecordsFromRows(production, m_records.list(), finder,
                                  {repository_detail::jsonArrayOfTexts(parents)});
        }
        for (const auto& record : m_records) {
            // The hash counts no uses of its own; `m_records` holds them, so the records stay
            // retained as long as this object lives.
            m_byParent[((*record).*parentKey)()].push_back(record);
        }
    }
    const RecordList<R>& of(const QString& parent) const {
        // The function returns a reference, so a parent without children needs an empty list that
        // outlives the call. References into the hash stay valid because it is not changed after
        // the constructor.
        static const RecordList<R> kNone;
        const auto found = m_byParent.constFind(parent);
        return found == m_byParent.constEnd() ? kNone : *found;
    }
    const RetainedRecords<R>& all() const { return m_records; }

private:
    RetainedRecords<R> m_records;
    QHash<QString, RecordList<R>> m_byParent;
};

// Records found by key, read in one statement and retained while the build runs.
template <class R>
class RecordsByKey {
public:
    RecordsByKey(Production& production, const QStringList& keys) : m_records(production) {
        retainRecordsForKeys(production, m_records.list(), keys);
        for (const auto& record : m_records) {
            m_byKey.insert(record->key(), record);
        }
    }
    // A key that was not read gives null, which ends up as an empty field in the row.
    std::shared_ptr<R> find(const QString& key) const { return m_byKey.value(key); }

private:
    RetainedRecords<R> m_records;
    QHash<QString, std::shared_ptr<R>> m_byKey;
};

// Repeated keys are kept; they make no difference inside the IN lists these keys are used for.
template <class R>
QStringList keysOfRecords(const RecordList<R>& records) {
    QStringList keys;
    keys.reserve(static_cast<qsizetype>(records.size()));
    for (const auto& record : records) {
        keys << record->key();
    }
    return keys;
}

// Counts one use of the record for a row that holds it.
template <class R>
const std::shared_ptr<R>& held(const std::shared_ptr<R>& record) {
    // Null passes through uncounted, so a row's optional fields can be filled the same way. The
    // result refers to the argument: when that is a temporary, as from `find`, it must be copied
    // within the same statement.
    if (record) {
        record->setUserCount(record->userCount() + 1);
    }
    return record;
}

// Gives the shots that have no live take a first take, in one unit of work; the new takes are
// cached with one use each for `firstTakes`. None when the unit fails.
void insertFirstTakes(Production& production, const RecordList<Shot>& shotsWithoutTakes,
                      RecordList<Take>& firstTakes) {
    if (shotsWithoutTakes.empty()) {
        return;
    }
    const QString takeType = defaultTakeTypeUUID(production);
    UnitOfWork work(production);
    // The new takes are kept apart until the commit has succeeded, so a failed unit leaves both
    // the cache and the caller's list without them.
    RecordList<Take> inserted;
    for (const ShotPtr& shot : shotsWithoutTakes) {
        auto take = std::make_shared<Take>();
        take->setShotUUID(shot->shotUUID());
        take->setTakeTypeUUID(takeType);
        take->setTakeNumber(1);
        if (!work.insert(take, true)) {
            break;
        }
        inserted.push_back(take);
    }
    if (!work.commit()) {
        return;
    }
    // The rows are in the file by now, so the cache and `firstTakes` can follow.
    for (const TakePtr& take : inserted) {
        addInsertedRecord(production, take);
        firstTakes.push_back(take);
    }
}

}  // namespace

void retainCompleteClipsForShots(Production& production, CompleteClips& rows,
                                 const RecordList<Shot>& shots, const QString& shotType,
                                 bool includeIncompleteClips, qint64 circleTakesOnly) {
    RecordList<Shot> taken;
    for (const ShotPtr& shot : shots) {
        // Shots that are null, have no slates or do not fit the word drop out before anything is
        // read or written, so none of them is given a first take.
        if (shot && !shot->slates().isEmpty() && shotWordTakes(shotType, *shot)) {
            taken.push_back(shot);
        }
    }
    if (taken.empty()) {
        return;
    }
    const QStringList shotKeys = keysOfRecords(taken);
    const ChildrenByParent<Take> takes(production, kTakesOfShots, shotKeys, &Take::shotUUID);
    RecordList<Shot> withoutTakes;
    for (const ShotPtr& shot : taken) {
        // The caller's list may name a shot twice. Without the second test such a shot would be
        // given two first takes.
        if (takes.of(shot->shotUUID()).empty() &&
            !listContainsUUID(withoutTakes, shot->shotUUID())) {
            withoutTakes.push_back(shot);
        }
    }
    // Holds the uses the new takes were cached with until the function ends; by then each row has
    // counted its own.
    RetainedRecords<Take> firstTakes(production);
    insertFirstTakes(production, withoutTakes, firstTakes.list());
    QHash<QString, TakePtr> firstTakeOfShot;
    for (const TakePtr& take : firstTakes) {
        firstTakeOfShot.insert(take->shotUUID(), take);
    }

    // `takes` was read before the first takes were inserted and does not contain them, so their
    // keys are added here.
    const ChildrenByParent<TakeCameraSetting> settings(
        production, kSettingsOfTakes,
        keysOfRecords(takes.all().list()) + keysOfRecords(firstTakes.list()),
        &TakeCameraSetting::takeUUID);
    const ChildrenByParent<Clip> clips(production, kClipsOfSettings,
                                       keysOfRecords(settings.all().list()),
                                       &Clip::takeCameraSettingUUID);
    // From here each level gets its keys from the one read before it: take setting, camera
    // setting, camera, slate. The order of these declarations can't be changed, as each lambda
    // looks into the level above.
    const RecordsByKey<CameraSetting> cameraSettings(
        production, distinctKeysOf(settings.all().list(), &TakeCameraSetting::cameraSettingUUID));
    const auto cameraSettingOf = [&cameraSettings](const TakeCameraSetting& setting) {
        return cameraSettings.find(setting.cameraSettingUUID());
    };
    // A take setting whose camera setting is not found gives an empty key here, and a null camera
    // and slate in its row.
    const RecordsByKey<Camera> cameras(
        production, distinctKeysOf(settings.all().list(), [&](const TakeCameraSetting& setting) {
            const CameraSettingPtr cameraSetting = cameraSettingOf(setting);
            return cameraSetting ? cameraSetting->cameraUUID() : QString();
        }));
    const auto cameraOf = [&](const CameraSettingPtr& cameraSetting) {
        return cameraSetting ? cameras.find(cameraSetting->cameraUUID()) : nullptr;
    };
    const RecordsByKey<Slate> slates(
        production, distinctKeysOf(settings.all().list(), [&](const TakeCameraSetting& setting) {
            const CameraPtr camera = cameraOf(cameraSettingOf(setting));
            return camera ? camera->slateUUID() : QString();
        }));
    const RecordsByKey<CameraRoll> rolls(production,
                                         distinctKeysOf(clips.all().list(), &Clip::cameraRollUUID));
    const RecordsByKey<StripBoardDay> days(production,
                                           distinctKeysOf(taken, &Shot::stripBoardDayUUID));
    ChildrenByParent<ShotScene> links(production, kLinksOfShots, shotKeys, &ShotScene::shotUUID);

    // Rows come out in the order of the given shots, then by take, setting and clip as the file
    // gave them. A take with clips A and B on one setting and no clip on a second gives two rows,
    // and a third when incomplete rows are wanted.
    for (const ShotPtr& shot : taken) {
        // The links of one shot share its start: ShotOrder alone orders them.
        RecordList<ShotScene> shotLinks = links.of(shot->shotUUID());
        // A copy is sorted, once per shot, and every row of the shot then gets its links in this
        // order.
        sortByKeys(
            shotLinks,
            [](const ShotScenePtr& link) {
                return ShotSceneStart{{}, link->shotOrder()};
            },
            &compareShotSceneStarts);
        const StripBoardDayPtr day = days.find(shot->stripBoardDayUUID());
        // Every call counts another use of the shot, take, day and links, so a shot shown in three
        // rows has three uses from them.
        const auto newRow = [&](const TakePtr& take) {
            auto row = std::make_shared<CompleteClip>();
            row->production = &production;
            row->shot = held(shot);
            row->take = held(take);
            row->shootDay = held(day);
            for (const ShotScenePtr& link : shotLinks) {
                row->shotScenes.push_back(held(link));
            }
            return row;
        };
        RecordList<Take> shotTakes = takes.of(shot->shotUUID());
        // `shotTakes` is a copy, so the first take can be added to it. If the insert failed there
        // is none, and the shot gives no rows.
        if (shotTakes.empty()) {
            if (const TakePtr first = firstTakeOfShot.value(shot->shotUUID())) {
                shotTakes.push_back(first);
            }
        }
        // A circle mode other than 0 turns incomplete rows off even when the caller asks for them:
        // without a clip there is no status to test.
        const bool incomplete = includeIncompleteClips && circleTakesOnly == 0;
        for (const TakePtr& take : shotTakes) {
            const RecordList<TakeCameraSetting>& takeSettings = settings.of(take->takeUUID());
            // A take without a live setting has nothing below it, so its row holds only the shot,
            // take, day and links.
            if (takeSettings.empty()) {
                if (incomplete) {
                    rows.push_back(newRow(take));
                }
                continue;
            }
            for (const TakeCameraSettingPtr& setting : takeSettings) {
                const CameraSettingPtr cameraSetting = cameraSettingOf(*setting);
                const CameraPtr camera = cameraOf(cameraSetting);
                const SlatePtr slate = camera ? slates.find(camera->slateUUID()) : nullptr;
                // Kept apart from `newRow` because a row for a bare take has none of these four.
                // The camera setting, camera and slate may be null.
                const auto fill = [&](CompleteClip& row) {
                    row.takeCameraSetting = held(setting);
                    row.cameraSetting = held(cameraSetting);
                    row.camera = held(camera);
                    row.slate = held(slate);
                };
                const RecordList<Clip>& settingClips = clips.of(setting->takeCameraSettingUUID());
                // Only a setting with no live clip at all counts as incomplete. One whose clips
                // are all passed over below gives no row.
                if (settingClips.empty()) {
                    if (incomplete) {
                        auto row = newRow(take);
                        fill(*row);
                        rows.push_back(row);
                    }
                    continue;
                }
                for (const ClipPtr& clip : settingClips) {
                    // A clip is listed only when its camera setting was found, while an incomplete
                    // row above does without one. Camera, slate and roll may still be null beside
                    // a clip.
                    if (!circleModeTakes(circleTakesOnly, *clip) || !cameraSetting) {
                        continue;
                    }
                    auto row = newRow(take);
                    fill(*row);
                    row->clip = held(clip);
                    row->cameraRoll = held(rolls.find(clip->cameraRollUUID()));
                    rows.push_back(row);
                }
            }
        }
    }
}

void retainCompleteClipsForStripBoardDayUUID(Production& production, CompleteClips& rows,
                                             const QString& stripBoardDayUUID,
                                             const QString& shotType, bool includeIncompleteClips,
                                             qint64 circleTakesOnly) {
    // `shots` gives back its uses when the function returns. The rows have counted their own by
    // then, so the shots they hold stay cached.
    RetainedRecords<Shot> shots(production);
    retainShotsForStripBoardDayUUID(production, shots.list(), stripBoardDayUUID);
    retainCompleteClipsForShots(production, rows, shots.list(), shotType, includeIncompleteClips,
                                circleTakesOnly);
}

void retainCompleteClipsForSceneUUIDs(Production& production, CompleteClips& rows,
                                      const QStringList& sceneUUIDs, const QString& shotType,
                                      const QString& excludingShotUUID,
                                      bool includeIncompleteClips) {
    RetainedRecords<Shot> shots(production);
    for (const QString& sceneUUID : sceneUUIDs) {
        retainShotsForSceneUUID(production, shots.list(), sceneUUID);
    }
    // `kept` counts no uses; `shots` keeps the records retained until the rows are built.
    RecordList<Shot> kept;
    for (const ShotPtr& shot : shots) {
        // An empty key excludes nothing.
        if (excludingShotUUID.isEmpty() || shot->shotUUID() != excludingShotUUID) {
            kept.push_back(shot);
        }
    }
    retainCompleteClipsForShots(production, rows, kept, shotType, includeIncompleteClips, 0);
}

void retainCompleteClipsForShotUUID(Production& production, CompleteClips& rows,
                                    const QString& shotUUID, bool includeIncompleteClips) {
    // Retained, not only fetched: the rows count their uses of the cached shot.
    const RetainedRecords<Shot> shot(production, queryForKey(Shot::tableDef(), shotUUID));
    // The empty word takes every shot type and 0 sets no circle filter, but a shot without slates
    // still gives no rows. A key that is not found leaves the list empty and `rows` unchanged.
    retainCompleteClipsForShots(production, rows, shot.list(), QString(), includeIncompleteClips,
                                0);
}

void retainCompleteClipsBeforeReportGroup(Production& production, CompleteClips& rows,
                                          const QString& shotType, bool includeIncompleteClips,
                                          qint64 circleTakesOnly, qint64 reportGroup,
                                          const QString& episodeUUID) {
    // The shot type goes to the finder and is tested again when the rows are built, so a shot has
    // to pass both.
    RetainedRecords<Shot> shots(production);
    retainShotsForShotTypeBeforeReportGroup(production, shots.list(), shotType, episodeUUID,
                                            reportGroup);
    retainCompleteClipsForShots(production, rows, shots.list(), shotType, includeIncompleteClips,
                                circleTakesOnly);
}

void retainCompleteClipsBeforeReportGroupOfUnit(Production& production, CompleteClips& rows,
                                                const QString& shotType,
                                                bool includeIncompleteClips, qint64 circleTakesOnly,
                                                qint64 reportGroup, const QString& episodeUUID,
                                                const QString& unitUUID) {
    // The same double test of the shot type applies here; the unit narrows only the finder.
    RetainedRecords<Shot> shots(production);
    retainShotsForShotTypeBeforeReportGroupOfUnit(production, shots.list(), shotType, episodeUUID,
                                                  reportGroup, unitUUID);
    retainCompleteClipsForShots(production, rows, shots.list(), shotType, includeIncompleteClips,
                                circleTakesOnly);
}

void retainCompleteClipsForCameraRollUUID(Production& production, CompleteClips& rows,
                                          const QString& cameraRollUUID,
                                          bool includeIncompleteClips) {
    // The shots of the roll's clips, each once, in the order of its first clip.
    RetainedRecords<Shot> shots(production);
    shots.retain(Query(kShotsOfRoll, {cameraRollUUID}));
    // The roll chooses the shots, not the clips. A shot with clips on rolls A and B that is asked
    // for by roll A gives rows for the clips on both, so a caller that wants one roll must filter
    // the rows.
    retainCompleteClipsForShots(production, rows, shots.list(), QString(), includeIncompleteClips,
                                0);
}

void retainAllCompleteClips(Production& production, CompleteClips& rows, const QString& shotType,
                            bool includeIncompleteClips, qint64 circleTakesOnly) {
    RetainedRecords<Shot> shots(production);
    // This takes in every shot of the production, so one call may insert a first take for each
    // shot that has slates, fits the word and has no live take.
    shots.retainAll();
    retainCompleteClipsForShots(production, rows, shots.list(), shotType, includeIncompleteClips,
                                circleTakesOnly);
}

namespace {

// The fifth field of the facing-pages setting; 0 when it has fewer fields.
qint64 facingPagesSortMode(Production& production) {
    const QStringList fields =
        settingValueForKey(production, QString::fromLatin1(OSKELARReportOptionsFacingPages))
            .split(QLatin1Char('|'));
    static constexpr qsizetype kSortModeField = 4;
    // For "a|b|c|d|1" the field at index 4 is "1" and the mode is 1. Text that is not a number
    // gives 0 as well, since toLongLong answers 0 when it fails.
    return fields.size() > kSortModeField ? fields.at(kSortModeField).trimmed().toLongLong() : 0;
}

}  // namespace

void sortClipsForFaceSheet(Production& production, CompleteClips& rows) {
    if (rows.empty()) {
        return;
    }
    // The camera types of the rows stay cached while the keys are read: one statement for all.
    const RetainedRecords<CameraType> types = holdCameraTypesOfRows(production, rows);

    struct Group {
        CompleteClips rows;
        // The start key of the first row put into the group, which alone decides where the group
        // goes.
        ClipRowKey leaderKey;
    };
    // The vector keeps the groups in order of first appearance and the hash only finds them. Both
    // point to the same Group, so a row added through one is seen through the other.
    std::vector<std::shared_ptr<Group>> groups;
    QHash<QPair<QString, QString>, std::shared_ptr<Group>> groupOfShot;
    for (const CompleteClipPtr& row : rows) {
        // Different shots with the same slates and episode fall into one group. Rows without a
        // shot share the group of empty keys.
        const QPair<QString, QString> key =
            row->shot ? qMakePair(row->shot->slates(), row->shot->episodeUUID())
                      : qMakePair(QString(), QString());
        auto found = groupOfShot.value(key);
        if (!found) {
            found = std::make_shared<Group>();
            found->leaderKey = clipRowKey(*row);
            groupOfShot.insert(key, found);
            groups.push_back(found);
        }
        found->rows.push_back(row);
    }
    // Whole groups are moved, never single rows. Two groups whose leaders compare as equal answer
    // false both ways.
    mergeSort(groups,
              [](const std::shared_ptr<Group>& later, const std::shared_ptr<Group>& earlier) {
                  return compareClipStarts(later->leaderKey, earlier->leaderKey) < 0;
              });
    const qint64 mode = facingPagesSortMode(production);
    CompleteClips ordered;
    ordered.reserve(rows.size());
    for (const auto& group : groups) {
        // Any mode other than 0 and 1 leaves the rows of a group in the order they came in. Both
        // sorts count on the camera types held by `types` above.
        if (mode == 0) {
            sortRowsByKeyWithTypesHeld(group->rows, &compareForLogReport);
        } else if (mode == 1) {
            sortRowsByKeyWithTypesHeld(group->rows, &compareForLogReportByCamera);
        }
        ordered.insert(ordered.end(), group->rows.begin(), group->rows.end());
    }
    rows = std::move(ordered);
}

void releaseCompleteClips(Production& production, const CompleteClips& rows, bool alsoDeleting) {
    RecordList<Shot> shots;
    RecordList<Take> takes;
    RecordList<TakeCameraSetting> takeCameraSettings;
    RecordList<Camera> cameras;
    RecordList<CameraSetting> cameraSettings;
    RecordList<Clip> clips;
    RecordList<Slate> slates;
    RecordList<CameraRoll> cameraRolls;
    RecordList<StripBoardDay> days;
    RecordList<ShotScene> links;
    // Repeats are kept on purpose: a shot held by five rows is gathered five times and gives back
    // five uses, the mirror of `held`. Null fields were never counted and are skipped.
    const auto gather = [](auto& list, const auto& record) {
        if (record) {
            list.push_back(record);
        }
    };
    for (const CompleteClipPtr& row : rows) {
        gather(shots, row->shot);
        gather(takes, row->take);
        gather(takeCameraSettings, row->takeCameraSetting);
        gather(cameras, row->camera);
        gather(cameraSettings, row->cameraSetting);
        gather(clips, row->clip);
        gather(slates, row->slate);
        gather(cameraRolls, row->cameraRoll);
        gather(days, row->shootDay);
        links.insert(links.end(), row->shotScenes.begin(), row->shotScenes.end());
    }
    // The rows still hold their pointers afterwards but no longer any uses, so the same rows must
    // not be released twice. The flag goes to every kind, including records that other rows may
    // share, such as days and rolls.
    releaseRecords(production, shots, alsoDeleting);
    releaseRecords(production, takes, alsoDeleting);
    releaseRecords(production, takeCameraSettings, alsoDeleting);
    releaseRecords(production, cameras, alsoDeleting);
    releaseRecords(production, cameraSettings, alsoDeleting);
    releaseRecords(production, clips, alsoDeleting);
    releaseRecords(production, slates, alsoDeleting);
    releaseRecords(production, cameraRolls, alsoDeleting);
    releaseRecords(production, days, alsoDeleting);
    releaseRecords(production, links, alsoDeleting);
}

}  // namespace kestrin
