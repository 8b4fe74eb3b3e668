// Complete clip rows built from a real file with the continuity tables: which shots, takes and
// clips give rows of which kind, the first take of a shot without one, the uses the rows hold, the
// facing-pages order, and what reads them (a day's slate proposal, a scene's first shoot day).

#include "kestrin/continuity/clip_list_queries.h"
#include "kestrin/continuity/day_slate_proposal.h"
#include "kestrin/continuity/shot_repository.h"
#include "kestrin/continuity/shot_scene_repository.h"
#include "kestrin/continuity/shot_start_order.h"
#include "kestrin/continuity/take_repository.h"
#include "kestrin/core/repository.h"
#include "kestrin/scenes/scene_shooting_start.h"
#include "kestrin/settings/production_setting_keys.h"
#include "kestrin/settings/production_settings.h"

#include "continuity_rows.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

using tarvo::test::ContinuityFile;

// What a row is: "clip-x", "tcs:<take camera setting>" or "take:<take>".
QString rowName(const CompleteClip& row) {
    // The most specific part names the row: its clip if it has one, then its take camera setting,
    // then its take. A row without even a take gives the bare prefix, so a wrong row shows up in a
    // comparison instead of crashing the test.
    if (row.clip) {
        return row.clip->clipUUID();
    }
    if (row.takeCameraSetting) {
        return QStringLiteral("tcs:") + row.takeCameraSetting->takeCameraSettingUUID();
    }
    return QStringLiteral("take:") + (row.take ? row.take->takeUUID() : QString());
}

QStringList rowNames(const CompleteClips& rows) {
    // Names keep the order of the rows, so comparing two lists checks order and repeats as well as
    // content.
    QStringList names;
    for (const CompleteClipPtr& row : rows) {
        names << rowName(*row);
    }
    return names;
}

// The fixture gives each test a file with two camera types, A sorted before B, and two shoot days.
// Shots, takes and clips are left to the tests. Rows hold uses of the records they show, so
// whatever a test retains it must also release.
class ClipRows : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(file.isOpen());
        file.cameraType("type-a", "A", 1);
        file.cameraType("type-b", "B", 2);
        file.day("day-1");
        file.day("day-2");
    }

    // Builds the rows of the given kind of call and gives them back at once, answering their
    // names.
    QStringList namesOfDay(const char* day, const char* word, bool incomplete, qint64 circle) {
        CompleteClips rows;
        retainCompleteClipsForStripBoardDayUUID(file.production(), rows, QString::fromLatin1(day),
                                                QString::fromLatin1(word), incomplete, circle);
        // The names are taken before the release, because they are read from records that the rows
        // hold.
        const QStringList names = rowNames(rows);
        releaseCompleteClips(file.production(), rows, false);
        return names;
    }

    void setFacingPagesSortMode(int mode) {
        // The mode goes into the fifth of the fields parted by bars, the one the sorting reads;
        // the others keep fixed values.
        const QString value =
            QStringLiteral(
                "SCRIPT FACING PAGE|0|0|1|%1|0|1|1|0|1|1|1|1|1|1|1|1|1|1|0|1|0|0|0|0|0|0|1")
                .arg(mode);
        file.setting(OSKELARReportOptionsFacingPages, value);
    }

    ContinuityFile file;
};

TEST_F(ClipRows, RowsOfEveryKindComeShotByShotTakeByTakeAsTheFileHoldsThem) {
    // This shot gives one row of each kind: a clip, a take camera setting without clips, and a
    // take without settings.
    file.shot({"shot-1", "12", "Regular", "day-1"});
    file.camera("camera-a", "shot-1", "type-a", "slate-1");
    file.camera("camera-b", "shot-1", "type-b", "slate-1");
    file.slate("slate-1", "shot-1", "12");
    // The helper names its rows after the first argument, so a1 makes take-a1, tcs-a1 and clip-a1,
    // which later lines refer to.
    file.filmedTake("a1", "shot-1", 1, "camera-a", "2026-03-02 09:00:00");
    file.cameraSetting("setting-b1", "camera-b");
    file.takeCameraSetting("tcs-b1", "take-a1", "setting-b1");  // no clips
    file.take("take-2", "shot-1", 2);                           // no take camera settings
    file.shot({"shot-2", "13", "Retake", "day-1"});
    file.filmedTake("c1", "shot-2", 1, "camera-a", "2026-03-02 10:00:00");
    // These clips differ in status and in the deleted flag, so the circle filter below can be told
    // apart from the plain listing.
    file.clip("clip-c1-circle", "tcs-c1", "2026-03-02 10:05:00", "Circle");
    file.clip("clip-c1-hold", "tcs-c1", "2026-03-02 10:06:00", "Hold");
    file.clip("clip-c1-lower", "tcs-c1", "2026-03-02 10:07:00", "circle");
    file.clip("clip-c1-deleted", "tcs-c1", "2026-03-02 10:08:00", "Circle", "", 1);
    // A clip of a take camera setting whose camera setting is missing gives no row.
    file.takeCameraSetting("tcs-lost", "take-c1", "setting-missing");
    file.clip("clip-lost", "tcs-lost", "2026-03-02 10:09:00");

    // The rows follow shots, then takes, then cameras, with the incomplete rows standing where
    // their clips would have been. The deleted clip gives no row, and clip-c1-lower is listed
    // because no circle filter is on.
    EXPECT_EQ(namesOfDay("day-1", "SHOT", true, 0),
              (QStringList{QStringLiteral("clip-a1"), QStringLiteral("tcs:tcs-b1"),
                           QStringLiteral("take:take-2"), QStringLiteral("clip-c1"),
                           QStringLiteral("clip-c1-circle"), QStringLiteral("clip-c1-hold"),
                           QStringLiteral("clip-c1-lower")}));
    // Without incomplete rows the two placeholders of shot-1 drop out and the clips keep their
    // order. The word is given in lower case this time and selects the same shots.
    EXPECT_EQ(namesOfDay("day-1", "shot", false, 0),
              (QStringList{QStringLiteral("clip-a1"), QStringLiteral("clip-c1"),
                           QStringLiteral("clip-c1-circle"), QStringLiteral("clip-c1-hold"),
                           QStringLiteral("clip-c1-lower")}));
    // Circle mode 1 takes "Circle" and "Hold" exactly and no incomplete rows; 2 takes nothing.
    EXPECT_EQ(namesOfDay("day-1", "SHOT", true, 1),
              (QStringList{QStringLiteral("clip-c1-circle"), QStringLiteral("clip-c1-hold")}));
    EXPECT_TRUE(namesOfDay("day-1", "SHOT", true, 2).isEmpty());
}

TEST_F(ClipRows, TheTypeWordSelectsShotsUpperCased) {
    // The stored type is in lower case here and still has to match.
    file.shot({"regular", "1", "regular", "day-1"});
    file.shot({"wild", "1001", "Wild Track", "day-1"});
    file.shot({"empty-slate", "", "Regular", "day-1"});
    file.filmedTake("r", "regular", 1, "camera-a", "2026-03-02 09:00:00");
    file.filmedTake("w", "wild", 1, "camera-a", "2026-03-02 09:10:00");
    file.filmedTake("e", "empty-slate", 1, "camera-a", "2026-03-02 09:20:00");
    struct Case {
        const char* word;
        QStringList rows;
    };
    // The empty word takes both types. Shot selects the regular type and wild track its own type,
    // whatever the case, but REGULAR is not a word that selects regular shots. The shot with an
    // empty slate appears in no case, although it has a clip.
    const Case cases[] = {
        {"", {QStringLiteral("clip-r"), QStringLiteral("clip-w")}},
        {"Shot", {QStringLiteral("clip-r")}},
        {"wild track", {QStringLiteral("clip-w")}},
        {"REGULAR", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(namesOfDay("day-1", c.word, true, 0), c.rows) << c.word;
    }
}

TEST_F(ClipRows, AShotWithoutTakesGetsAFirstTakeOfTheRegularTypeOnce) {
    // The take type for a made take comes from this setting, so it has to be in place before the
    // first listing.
    file.setting(OSKELARRegularTakeTypeUUID, QStringLiteral("regular-type"));
    file.shot({"bare", "12", "Regular", "day-1"});
    file.shot({"no-slate", "", "Regular", "day-1"});
    // Even with no incomplete rows asked for: the take is made, and with no settings gives no row.
    EXPECT_TRUE(namesOfDay("day-1", "SHOT", false, 0).isEmpty());
    // Asking for the rows wrote to the file: the bare shot now has take number 1 of the configured
    // type.
    EXPECT_EQ(file.queryInteger("SELECT COUNT(*) FROM tblTake WHERE ShotUUID = 'bare' AND "
                                "TakeNumber = 1 AND TakeTypeUUID = 'regular-type'"),
              1);
    // A shot without a slate gets no take, just as it gives no rows.
    EXPECT_EQ(file.queryInteger("SELECT COUNT(*) FROM tblTake WHERE ShotUUID = 'no-slate'"), 0);
    // The second call finds the take that the first one made and shows it as an incomplete row.
    // Its key was generated, so the test can check just the prefix.
    const QStringList again = namesOfDay("day-1", "SHOT", true, 0);
    ASSERT_EQ(again.size(), 1);
    EXPECT_TRUE(again.front().startsWith(QStringLiteral("take:")));
    // Still one take in the whole file, so listing the day again did not make another.
    EXPECT_EQ(file.queryInteger("SELECT COUNT(*) FROM tblTake"), 1);
}

TEST_F(ClipRows, RowsHoldOneUseOfEachRecordPerRowAndGiveThemBack) {
    file.shot({"shot-1", "12", "Regular", "day-1"});
    file.camera("camera-a", "shot-1", "type-a", "slate-1");
    file.slate("slate-1", "shot-1", "12");
    file.shotScene("link-1", "shot-1", "scene-1", 1);
    file.filmedTake("a", "shot-1", 1, "camera-a", "2026-03-02 09:00:00");
    file.clip("clip-a2", "tcs-a", "2026-03-02 09:05:00");
    Production& production = file.production();
    CompleteClips rows;
    // The same shot twice gives each row twice.
    retainCompleteClipsForShotUUID(production, rows, QStringLiteral("shot-1"), true);
    retainCompleteClipsForShotUUID(production, rows, QStringLiteral("shot-1"), true);
    // Two clips listed by two calls make four rows. The second call adds to the list and does not
    // replace it.
    ASSERT_EQ(rows.size(), 4u);
    const CompleteClip& row = *rows.front();
    ASSERT_TRUE(row.camera && row.slate && row.cameraSetting && row.takeCameraSetting &&
                row.shootDay);
    EXPECT_EQ(row.shootDay->stripBoardDayUUID(), QStringLiteral("day-1"));
    ASSERT_EQ(row.shotScenes.size(), 1u);
    // Each row holds its own use, so the shot, the camera and the scene link, which appear in all
    // four rows, have four uses. The clip appears in just two rows, one per call, and has two.
    EXPECT_EQ(row.shot->userCount(), 4);
    EXPECT_EQ(row.camera->userCount(), 4);
    EXPECT_EQ(row.clip->userCount(), 2);
    EXPECT_EQ(row.shotScenes.front()->userCount(), 4);
    releaseCompleteClips(production, rows, false);
    for (const char* key : {"shot-1"}) {
        // The row is still in the file, so a null answer means that the record has left the cache
        // along with its last use.
        EXPECT_FALSE(recordForUUID<Shot>(production, QString::fromLatin1(key)));
    }
    EXPECT_FALSE(recordForUUID<Camera>(production, QStringLiteral("camera-a")));
    EXPECT_FALSE(recordForUUID<Clip>(production, QStringLiteral("clip-a")));
    EXPECT_FALSE(recordForUUID<ShotScene>(production, QStringLiteral("link-1")));
    EXPECT_FALSE(recordForUUID<StripBoardDay>(production, QStringLiteral("day-1")));
}

TEST_F(ClipRows, ARollGivesTheWholeShotsOfItsClipsEachOnce) {
    file.shot({"on-roll", "12", "Regular", "day-1"});
    file.shot({"off-roll", "13", "Regular", "day-1"});
    file.shot({"deleted-clip", "14", "Regular", "day-1"});
    // The clip made by this helper is not on roll-1, while the two added below are on it.
    file.filmedTake("a", "on-roll", 1, "camera-a", "2026-03-02 09:00:00");
    file.clip("clip-a-roll", "tcs-a", "2026-03-02 09:01:00", "Active", "roll-1");
    file.clip("clip-a-roll-again", "tcs-a", "2026-03-02 09:02:00", "Active", "roll-1");
    file.filmedTake("b", "off-roll", 1, "camera-a", "2026-03-02 10:00:00");
    file.filmedTake("c", "deleted-clip", 1, "camera-a", "2026-03-02 11:00:00");
    file.clip("clip-c-roll", "tcs-c", "2026-03-02 11:01:00", "Active", "roll-1", 1);
    CompleteClips rows;
    retainCompleteClipsForCameraRollUUID(file.production(), rows, QStringLiteral("roll-1"), true);
    // A roll selects shots, not clips: clip-a is listed because its shot has other clips on the
    // roll. Two matching clips bring the shot in once, and a deleted clip on the roll brings in
    // none.
    EXPECT_EQ(rowNames(rows), (QStringList{QStringLiteral("clip-a"), QStringLiteral("clip-a-roll"),
                                           QStringLiteral("clip-a-roll-again")}));
    releaseCompleteClips(file.production(), rows, false);
}

TEST_F(ClipRows, ScenesListTheShotsSceneNumbersWithEpisodesWhenThereAreTwo) {
    // The new file's own episode is set aside: one live episode shows no episode numbers.
    file.execute("UPDATE tblEpisode SET DeletedFlag = 1");
    file.execute("INSERT INTO tblEpisode (EpisodeUUID, EpisodeNumber) VALUES ('episode-1', '101')");
    // A scene's episode is found through its script revision, so this link is what later puts 101
    // behind the scene numbers.
    file.execute(
        "INSERT INTO tblScriptRevision (ScriptRevisionUUID, EpisodeUUID) VALUES "
        "('revision-1', 'episode-1')");
    file.execute(
        "INSERT INTO tblScene (SceneUUID, ScriptRevisionUUID, SceneNumber, DeletedFlag) VALUES "
        "('scene-12', 'revision-1', '12', 0), ('scene-12a', 'revision-1', '12A', 0), "
        "('scene-gone', 'revision-1', '13', 1)");
    file.shot({"shot-1", "12", "Regular", "day-1"});
    // The links are inserted out of order, with positions 2, 3 and 1, so the listing must follow
    // the position and not the row order. The link at position 3 leads to a deleted scene, which
    // is left out.
    file.shotScene("second", "shot-1", "scene-12a", 2);
    file.shotScene("gone", "shot-1", "scene-gone", 3);
    file.shotScene("first", "shot-1", "scene-12", 1);
    file.filmedTake("a", "shot-1", 1, "camera-a", "2026-03-02 09:00:00");
    CompleteClips rows;
    retainCompleteClipsForShotUUID(file.production(), rows, QStringLiteral("shot-1"), true);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(scenes(*rows.front()).toStdString(), "12, 12A");
    file.execute("INSERT INTO tblEpisode (EpisodeUUID, EpisodeNumber) VALUES ('episode-2', '102')");
    // The rows were not built again after the second episode was added, so the text is worked out
    // on each call and not kept in the row.
    EXPECT_EQ(scenes(*rows.front()).toStdString(), "12 (101), 12A (101)");
    releaseCompleteClips(file.production(), rows, false);
    // A row without a shot or scene links gives empty text.
    EXPECT_EQ(scenes(CompleteClip()), QString());
}

TEST_F(ClipRows, FacingPagesGroupBySlateAndEpisodeInTheOrderOfEachGroupsFirstRow) {
    // Slate 12 of episode 1 starts at 10:00 with its first row; slate 12 of episode 2 at 09:00.
    file.shot({"s12-e1", "12", "Regular", "day-1", "episode-1"});
    file.shot({"s12-e1-again", "12", "Retake", "day-1", "episode-1"});
    file.shot({"s12-e2", "12", "Regular", "day-1", "episode-2"});
    file.camera("camera-a", "s12-e1", "type-a");
    file.camera("camera-b", "s12-e1", "type-b");
    // These three takes start at 10:00, 10:30 and 10:40, but their take numbers run 2, 1, 1 and
    // their cameras A, B, A. Each sort mode therefore gives a different order.
    file.filmedTake("e1-t2", "s12-e1", 2, "camera-a", "2026-03-02 10:00:00");
    file.filmedTake("e1-t1b", "s12-e1", 1, "camera-b", "2026-03-02 10:30:00");
    file.filmedTake("e1-t1a", "s12-e1", 1, "camera-a", "2026-03-02 10:40:00");
    // This clip starts earliest of all, at 08:00, yet its group still comes after episode 2. A
    // group is placed by the first row it received, the one at 10:00, and not by its earliest
    // start.
    file.filmedTake("again", "s12-e1-again", 1, "camera-a", "2026-03-02 08:00:00");
    file.filmedTake("e2", "s12-e2", 1, "camera-a", "2026-03-02 09:00:00");
    struct Case {
        int mode;
        QStringList rows;
    };
    // In the first mode, again and e1-t1a are both take 1 on camera type A, so their starts of
    // 08:00 and 10:40 decide between them. In the second mode e1-t2 moves ahead of e1-t1b, because
    // type A comes before B whatever the take.
    const Case cases[] = {
        // By take, then camera type, then start.
        {0,
         {QStringLiteral("clip-e2"), QStringLiteral("clip-again"), QStringLiteral("clip-e1-t1a"),
          QStringLiteral("clip-e1-t1b"), QStringLiteral("clip-e1-t2")}},
        // By camera type, then take.
        {1,
         {QStringLiteral("clip-e2"), QStringLiteral("clip-again"), QStringLiteral("clip-e1-t1a"),
          QStringLiteral("clip-e1-t2"), QStringLiteral("clip-e1-t1b")}},
        // The group's rows as they came.
        {2,
         {QStringLiteral("clip-e2"), QStringLiteral("clip-e1-t2"), QStringLiteral("clip-e1-t1b"),
          QStringLiteral("clip-e1-t1a"), QStringLiteral("clip-again")}},
    };
    for (const Case& c : cases) {
        setFacingPagesSortMode(c.mode);
        CompleteClips rows;
        // The rows are built anew for each mode, since the sort reorders the list in place and the
        // third mode depends on the order in which the rows came.
        retainCompleteClipsForStripBoardDayUUID(file.production(), rows, QStringLiteral("day-1"),
                                                QString(), true, 0);
        sortClipsForFaceSheet(file.production(), rows);
        EXPECT_EQ(rowNames(rows), c.rows) << c.mode;
        releaseCompleteClips(file.production(), rows, false);
    }
    // Without the setting's fifth field the first order is used.
    file.setting(OSKELARReportOptionsFacingPages, QStringLiteral("SCRIPT|0"));
    CompleteClips rows;
    retainCompleteClipsForStripBoardDayUUID(file.production(), rows, QStringLiteral("day-1"),
                                            QString(), true, 0);
    sortClipsForFaceSheet(file.production(), rows);
    EXPECT_EQ(rowNames(rows), cases[0].rows);
    releaseCompleteClips(file.production(), rows, false);
}

TEST_F(ClipRows, TheDaysProposalFollowsTheShotWhoseClipStartsLast) {
    // The numbering method is read from the settings at each question, which is why the test can
    // switch it between calls.
    file.setting(OSKELARSlateNumberingMethod, QStringLiteral("1"));
    const QString day = QStringLiteral("day-1");
    const QString episode = QStringLiteral("episode-1");
    // A day without shots starts at 1.
    EXPECT_EQ(nextSlateForShootDay(file.production(), day, episode), QStringLiteral("1"));
    file.shot({"wild", "1001", "Wild Track", "day-1", "episode-1"});
    file.filmedTake("w", "wild", 1, "camera-a", "2026-03-02 18:00:00");
    // The wild track is the latest clip of the day but is not followed; otherwise the proposal
    // would build on 1001.
    EXPECT_EQ(nextSlateForShootDay(file.production(), day, episode), QStringLiteral("1"));

    file.shot({"late", "7", "Regular", "day-1", "episode-1"});
    file.shot({"early", "9", "Regular", "day-1", "episode-1"});
    file.shot({"other-episode", "20", "Regular", "day-1", "episode-2"});
    // The start time decides, not the slate number: slate 7 at 15:00 wins over slate 9 at 09:00.
    // The clip at 16:00 is later still but belongs to the other episode.
    file.filmedTake("late", "late", 1, "camera-a", "2026-03-02 15:00:00");
    file.filmedTake("early", "early", 1, "camera-a", "2026-03-02 09:00:00");
    file.filmedTake("other", "other-episode", 1, "camera-a", "2026-03-02 16:00:00");
    EXPECT_EQ(nextSlateForShootDay(file.production(), day, episode), QStringLiteral("7A"));
    // 7A in use in the episode is skipped.
    file.shot({"used", "7A", "Regular", "day-2", "episode-1"});
    EXPECT_EQ(nextSlateForShootDay(file.production(), day, episode), QStringLiteral("7B"));

    file.setting(OSKELARSlateNumberingMethod, QStringLiteral("2"));
    // No shot was made on day-9, so this is the first slate of a day under the second method.
    EXPECT_EQ(nextSlateForShootDay(file.production(), QStringLiteral("day-9"), episode),
              QStringLiteral("1/1"));
    file.setting(OSKELARSlateNumberingMethod, QStringLiteral("3"));
    // The third method goes one above 20, a slate of the other episode, so it does not stop at the
    // episode asked for. The 1001 of the wild track is not counted.
    EXPECT_EQ(nextSlateForShootDay(file.production(), day, episode), QStringLiteral("21"));
    file.setting(OSKELARSlateNumberingMethod, QStringLiteral("4"));
    // With 4 as the method there is no proposal, and the answer is empty.
    EXPECT_EQ(nextSlateForShootDay(file.production(), day, episode), QString());
}

TEST_F(ClipRows, ASceneStartedOnTheDayOfItsFirstRowInFacingPagesOrder) {
    file.shot({"on-day-2", "5", "Regular", "day-2"});
    file.shot({"on-day-1", "6", "Regular", "day-1"});
    // The shots exist but are not linked to the scene yet, so there is no start day.
    EXPECT_EQ(stripBoardDayShootingStartedUUID(file.production(), QStringLiteral("scene-1")),
              QString());
    file.shotScene("l1", "on-day-2", "scene-1", 1);
    file.shotScene("l2", "on-day-1", "scene-1", 1);
    // The clip on day-2 starts on the first of March, a day before the one on day-1. The answer
    // must follow the clips' starts and not the names of the days.
    file.filmedTake("d2", "on-day-2", 1, "camera-a", "2026-03-01 09:00:00");
    file.filmedTake("d1", "on-day-1", 1, "camera-a", "2026-03-02 09:00:00");
    EXPECT_EQ(stripBoardDayShootingStartedUUID(file.production(), QStringLiteral("scene-1")),
              QStringLiteral("day-2"));
    EXPECT_EQ(stripBoardDayShootingStartedUUID(file.production(), QStringLiteral("scene-9")),
              QString());
}

TEST_F(ClipRows, OnAFileWithoutTheTablesTheRowsAreNoneAndNothingIsLogged) {
    // The fixture's own file has the tables, so this test opens a second one and asks its
    // questions of that.
    tarvo::test::ProductionFile bare;
    ASSERT_TRUE(bare.isOpen());
    tarvo::test::LogCapture log;
    CompleteClips rows;
    retainAllCompleteClips(bare.production(), rows, QString(), true, 0);
    retainCompleteClipsForStripBoardDayUUID(bare.production(), rows, QStringLiteral("day-1"),
                                            QString(), true, 0);
    EXPECT_TRUE(rows.empty());
    // Without tables the proposal falls back to the first slate, the same answer as for a day
    // without shots.
    EXPECT_EQ(nextSlateForShootDay(bare.production(), QStringLiteral("day-1"), QString()),
              QStringLiteral("1"));
    EXPECT_EQ(stripBoardDayShootingStartedUUID(bare.production(), QStringLiteral("scene-1")),
              QString());
    Production& production = bare.production();
    RetainedRecords<Shot> shots(production);
    // Both shot calls add to the same list, so the one check for emptiness below covers the two of
    // them.
    retainShotsForShotTypeBeforeReportGroup(production, shots.list(), QStringLiteral("SHOT"),
                                            QStringLiteral("episode-1"), 9);
    retainShotsForShotTypeInEpisode(production, shots.list(), QStringLiteral("Regular"),
                                    QStringLiteral("episode-1"));
    EXPECT_TRUE(shots.empty());
    EXPECT_FALSE(anyShotsForStripBoardDayUUID(production, QString()));
    EXPECT_EQ(totalShotsAndWildTracks(production), 0);
    // A missing start is told apart from a date by an answer that tests as false.
    EXPECT_FALSE(startDateTimeForShotUUID(production, QStringLiteral("shot-1")));
    EXPECT_TRUE(allTakesForScene(production, QStringLiteral("scene-1")).empty());
    EXPECT_FALSE(takeUUIDHasCircle(production, QStringLiteral("take-1")));
    RetainedRecords<ShotScene> links(production);
    retainShotScenesForSceneUUID(production, links.list(), QStringLiteral("scene-1"));
    EXPECT_TRUE(links.empty());
    // Checked last, so that a line logged by any call above, such as a failed query on a missing
    // table, makes the test fail and is shown in its message.
    EXPECT_TRUE(log.lines().isEmpty()) << log.lines().join(QLatin1Char('\n')).toStdString();
}

}  // namespace
}  // namespace kestrin
