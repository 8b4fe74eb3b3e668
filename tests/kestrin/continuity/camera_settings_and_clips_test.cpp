// Camera settings and clips on a real file: a new record's starting values, the stored forms of a
// clip's date-times, the row id a record carries from its load or its insert, a camera's last
// setting, the copy of a setting, the keeper test of a take and the
// highest clip number of a camera type.

#include "kestrin/continuity/camera_setting_finders.h"
#include "kestrin/continuity/take_clip_finders.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/transaction.h"
#include "kestrin/records/camera_type.h"
#include "kestrin/records/dialog_change.h"
#include "kestrin/records/master_camera_type.h"
#include "kestrin/records/oskelar_report.h"

#include "continuity_rows.h"
#include "support/files/refused_writes.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <utility>
#include <vector>

namespace kestrin {
namespace {

using tarvo::test::ContinuityFile;

// The fixture opens a file with the continuity tables and gives the tests two helpers, one that
// inserts a setting through its record and one that asks for a camera's last setting and gives it
// straight back. Tests mostly write rows through the file's own helpers, then load records or ask
// the finders, so that stored rows and cached records can be compared. Several tests break a table
// on purpose as their last step, because the questions before it still need that table.
class CameraSettingsAndClips : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(file.isOpen()); }
    Production& production() { return file.production(); }

    CameraSettingPtr insertSetting(const char* camera) {
        auto setting = std::make_shared<CameraSetting>();
        setting->setCameraUUID(QString::fromLatin1(camera));
        // A failed insert is reported but does not stop the helper, which still returns the
        // record. A test that needs the record among the cached ones adds it with
        // addInsertedRecord itself.
        EXPECT_TRUE(setting->insertIntoDatabase(production(), true));
        return setting;
    }
    QString lastSettingOf(const char* cameraKey) {
        // The camera exists in memory with just its key set; the lookup needs no row in tblCamera.
        Camera camera;
        camera.setCameraUUID(QString::fromLatin1(cameraKey));
        const CameraSettingPtr last = retainLastCameraSettingForCamera(production(), camera);
        if (!last) {
            // The null string stands for no setting, so callers can compare the answer directly
            // with QString().
            return QString();
        }
        // The key is read before the use is given back, so the answer does not depend on how long
        // the record lives after that.
        const QString key = last->key();
        releaseCameraSetting(production(), last, false);
        return key;
    }

    ContinuityFile file;
};

TEST_F(CameraSettingsAndClips, NewRecordsStartCleanWithTheirCatalogueValues) {
    const Clip clip;
    EXPECT_EQ(clip.clipStatus(), QStringLiteral("Active"));
    // Starting values must not mark the record as changed, or a fresh record would look as if it
    // had edits to save.
    EXPECT_FALSE(clip.isDirty());
    const CameraType camera;
    const MasterCameraType masterCamera;
    EXPECT_EQ(camera.lineColor(), QStringLiteral("0|0|0|255"));
    EXPECT_EQ(masterCamera.lineColor(), QStringLiteral("0|0|0|255"));
    EXPECT_FALSE(camera.isDirty());
    EXPECT_FALSE(masterCamera.isDirty());
    const DialogChange change;
    EXPECT_EQ(change.includeOnLinedScriptFlag(), 1);
}

TEST_F(CameraSettingsAndClips, AClipStoresItsDateTimesInTheirStoredFormsAndItsStatusAsIs) {
    auto started = std::make_shared<Clip>();
    // The setter takes the month first, while the row below holds the year first. The end is left
    // unset on purpose to show what is stored for a missing date-time.
    ASSERT_TRUE(started->setStartDateTime(QStringLiteral("03/14/2021 09:05:00")));
    ASSERT_TRUE(started->insertIntoDatabase(production(), true));
    // Joining the columns checks them in one query, and it also shows that none of them is NULL,
    // because in SQLite joining text with NULL gives NULL.
    EXPECT_EQ(file.queryText("SELECT StartDateTime || '|' || EndDateTime || '|' || ClipStatus "
                             "FROM tblClip WHERE ClipUUID = ?",
                             {started->key()}),
              QStringLiteral("2021-03-14 09:05:00|0001-01-01 00:00:00|Active"));
    // Reading back reverses both forms: the start returns with the month first, and the year 0001
    // that stands for no end returns as empty text. Converting on load must not leave the record
    // dirty.
    const ClipPtr loaded = loadRecord<Clip>(production(), started->key());
    EXPECT_EQ(loaded->startDateTime(), QStringLiteral("03/14/2021 09:05:00"));
    EXPECT_EQ(loaded->endDateTime(), QString());
    EXPECT_FALSE(loaded->isDirty());
}

TEST_F(CameraSettingsAndClips, ARefusedClipSaveIsPutBackAndALaterSaveWritesIt) {
    file.clip("clip", "link", "");
    const ClipPtr clip = loadRecord<Clip>(production(), QStringLiteral("clip"));
    // The trigger aborts updates of tblClip, so setting the comment succeeds in memory and the
    // failure shows first at the save.
    tarvo::test::forEachRefusedWrite(
        file,
        "CREATE TRIGGER refuse BEFORE UPDATE ON tblClip BEGIN SELECT RAISE(ABORT, 'refused'); END",
        [&] {
            ASSERT_TRUE(clip->setComments(QStringLiteral("soft focus")));
            EXPECT_FALSE(clip->save());
            // Saved alone, a refused write puts the record back as the file holds it.
            EXPECT_FALSE(clip->isDirty());
            EXPECT_EQ(clip->comments(), QString());
        });
    // The text has to be set again, because the refused save put the comments back to empty and
    // left nothing to write.
    ASSERT_TRUE(clip->setComments(QStringLiteral("soft focus")));
    EXPECT_TRUE(clip->save());
    EXPECT_FALSE(clip->isDirty());
    EXPECT_EQ(file.queryText("SELECT Comments FROM tblClip"), QStringLiteral("soft focus"));
}

TEST_F(CameraSettingsAndClips, ARecordCarriesItsRowIDFromItsLoadAndFromItsInsert) {
    // Two rows are inserted so that the one loaded below is not the first in the table; a record
    // that carried the same fixed id each time would not match.
    file.cameraSetting("first", "camera");
    file.cameraSetting("second", "camera");
    const qint64 stored =
        file.queryInteger("SELECT rowid FROM tblCameraSetting WHERE CameraSettingUUID = 'second'");
    EXPECT_EQ(loadRecord<CameraSetting>(production(), QStringLiteral("second"))->rowID(), stored);
    // A record that was neither loaded nor inserted has row id 0.
    EXPECT_EQ(CameraSetting().rowID(), 0);
    const CameraSettingPtr inserted = insertSetting("camera");
    // SQLite by default gives a new row an id above the largest in the table, so the inserted
    // record must carry more than the id of the second row.
    EXPECT_GT(inserted->rowID(), stored);
    // The same check on a record type from outside the continuity tables.
    file.execute("INSERT INTO tblOskelarReport (OskelarReportUUID) VALUES ('report')");
    EXPECT_EQ(loadRecord<OskelarReport>(production(), QStringLiteral("report"))->rowID(),
              file.queryInteger("SELECT rowid FROM tblOskelarReport"));
}

TEST_F(CameraSettingsAndClips, ACamerasLastSettingIsItsNewestUnusedElseItsNewest) {
    EXPECT_EQ(lastSettingOf("camera"), QString());
    // The order of these inserts decides which setting is the newest, so they must not be
    // rearranged.
    file.cameraSetting("oldest", "camera");
    file.cameraSetting("older", "camera");
    file.cameraSetting("newest", "camera");
    file.cameraSetting("other-camera", "elsewhere");
    // Inserted last for the same camera, this row would be the answer if deleted settings were
    // considered.
    file.execute(
        "INSERT INTO tblCameraSetting (CameraSettingUUID, CameraUUID, DeletedFlag) VALUES "
        "('deleted', 'camera', 1)");
    // The newest setting is now used by a take, so the answer moves back one step to older, the
    // newest that is still unused.
    file.takeCameraSetting("uses-newest", "take-1", "newest");
    EXPECT_EQ(lastSettingOf("camera"), QStringLiteral("older"));
    // Only a deleted link names it: not used.
    file.takeCameraSetting("gone", "take-2", "older", 1);
    EXPECT_EQ(lastSettingOf("camera"), QStringLiteral("older"));
    // With newest, older and oldest each linked to a take, no unused setting is left and the
    // answer falls back to the newest one, used or not.
    file.takeCameraSetting("uses-older", "take-2", "older");
    file.takeCameraSetting("uses-oldest", "take-3", "oldest");
    EXPECT_EQ(lastSettingOf("camera"), QStringLiteral("newest"));

    // A setting inserted moments ago, and cached, is the newest.
    const CameraSettingPtr fresh = insertSetting("camera");
    addInsertedRecord(production(), fresh);
    // Once linked, the fresh setting is used like the others, so it is found by the fallback to
    // the newest. The temporary byte array lives until the call ends, which keeps the pointer
    // valid.
    file.takeCameraSetting("uses-fresh", "take-4", fresh->key().toLatin1().constData());
    EXPECT_EQ(lastSettingOf("camera"), fresh->key());
    // One use remains from adding the inserted record; lastSettingOf gave its own use back.
    EXPECT_EQ(fresh->userCount(), 1);

    // Asked twice without giving back: one record, two uses, cached once.
    Camera camera;
    camera.setCameraUUID(QStringLiteral("camera"));
    const CameraSettingPtr first = retainLastCameraSettingForCamera(production(), camera);
    const CameraSettingPtr second = retainLastCameraSettingForCamera(production(), camera);
    EXPECT_EQ(first, second);
    // One use from the insert and one from each of the two calls make three. Both pointers name
    // the same record, so the two releases below bring it back to one.
    EXPECT_EQ(first->userCount(), 3);
    releaseCameraSetting(production(), first, false);
    releaseCameraSetting(production(), second, false);
    EXPECT_EQ(fresh->userCount(), 1);
}

// Any link of the setting to another take is a use, a soft-deleted link or take too; with no take
// named, any link at all.
TEST_F(CameraSettingsAndClips, ASettingIsUsedByAnotherTakeThroughAnyOfItsLinks) {
    file.take("this", "shot", 1);
    file.take("other", "shot", 2);
    file.take("deleted-take", "shot", 3, "", 1);
    // This setting gets no link at all, unlike the one named alone, which is linked to the take in
    // question.
    file.cameraSetting("unlinked", "camera");
    const struct {
        const char* setting;
        const char* otherTake;  // the take of the setting's second link, "" for none
        int linkDeleted;
        bool used;
    } cases[] = {
        {"alone", "", 0, false},
        {"shared", "other", 0, true},
        {"deleted-link", "other", 1, true},
        {"of-deleted-take", "deleted-take", 0, true},
    };
    for (const auto& each : cases) {
        file.cameraSetting(each.setting, "camera");
        // Link keys are built from the setting's name, so the case shared writes shared-this and
        // shared-other and the cases do not collide.
        file.takeCameraSetting((QByteArray(each.setting) + "-this").constData(), "this",
                               each.setting);
        if (*each.otherTake) {
            file.takeCameraSetting((QByteArray(each.setting) + "-other").constData(),
                                   each.otherTake, each.setting, each.linkDeleted);
        }
        EXPECT_EQ(takeCameraSettingUsedInTakeOtherThan(
                      production(), QString::fromLatin1(each.setting), QStringLiteral("this")),
                  each.used)
            << each.setting;
    }
    // No link means no use, whichever take is excluded.
    EXPECT_FALSE(takeCameraSettingUsedInTakeOtherThan(production(), QStringLiteral("unlinked"),
                                                      QStringLiteral("this")));
    // With an empty take key nothing is excluded, so the link to the take named this counts and
    // the answer turns from false to true.
    EXPECT_TRUE(
        takeCameraSettingUsedInTakeOtherThan(production(), QStringLiteral("alone"), QString()));
    EXPECT_FALSE(
        takeCameraSettingUsedInTakeOtherThan(production(), QStringLiteral("unlinked"), QString()));
    // A count that can't be read keeps the setting: it answers used.
    file.execute("DROP TABLE tblTakeCameraSetting");
    // The table is dropped last, since the questions above need it. Answering used on failure
    // keeps a caller from treating a setting as free when its links could not be read.
    EXPECT_TRUE(takeCameraSettingUsedInTakeOtherThan(production(), QStringLiteral("shared"),
                                                     QStringLiteral("this")));
}

TEST_F(CameraSettingsAndClips, ACopiedSettingTakesEveryValueButItsKeyAndDeletedFlag) {
    // Source and target agree in lens and camera but differ in the VFX flag, the filter and the
    // deleted flag. That lets the checks tell copied values from kept ones, and changed fields
    // from fields that were merely set again.
    file.execute(
        "INSERT INTO tblCameraSetting (CameraSettingUUID, CameraUUID, Lens, VFXFlag, Filter, "
        "DeletedFlag) VALUES ('source', 'camera', '50mm', 1, 'ND3', 1), ('target', 'camera', "
        "'50mm', 0, '', 0)");
    const CameraSettingPtr source =
        loadRecord<CameraSetting>(production(), QStringLiteral("source"));
    const CameraSettingPtr target =
        loadRecord<CameraSetting>(production(), QStringLiteral("target"));
    // Noted before the copy, because the target must go on naming its own row and not the
    // source's.
    const qint64 rowID = target->rowID();
    copyCameraSetting(*target, *source);
    EXPECT_EQ(target->key(), QStringLiteral("target"));
    EXPECT_EQ(target->deletedFlag(), 0);
    EXPECT_EQ(target->rowID(), rowID);
    EXPECT_EQ(target->vFXFlag(), 1);
    EXPECT_EQ(target->filter(), QStringLiteral("ND3"));
    // Copying 50mm over 50mm leaves the lens clean, while the filter goes from empty to ND3 and
    // becomes dirty. A later save therefore has just the real differences to write.
    EXPECT_FALSE(target->lensIsDirty());
    EXPECT_TRUE(target->filterIsDirty());
    EXPECT_FALSE(target->cameraUUIDIsDirty());
}

TEST_F(CameraSettingsAndClips, ATakeHasAKeeperUnlessItsLiveClipsAreNoneOfTheThreeExactly) {
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, int>> clips;  // status, deleted
        bool withSetting;
        bool keeper;
    };
    // A take without a setting link answers yes, but a link without clips answers no. One Hold is
    // enough beside an NG. The match is exact: circle in lower case and Active with a trailing
    // blank do not count, nor does a deleted Circle.
    const Case cases[] = {
        {"no-setting", {}, false, true},
        {"no-clips", {}, true, false},
        {"hold", {{"NG", 0}, {"Hold", 0}}, true, true},
        {"lower-case", {{"circle", 0}}, true, false},
        {"deleted-circle", {{"Circle", 1}}, true, false},
        {"trailing-blank", {{"Active ", 0}}, true, false},
    };
    for (const Case& c : cases) {
        const QByteArray take = QByteArray("take-") + c.name;
        const QByteArray link = QByteArray("link-") + c.name;
        file.take(take.constData(), "shot", 1);
        if (c.withSetting) {
            file.takeCameraSetting(link.constData(), take.constData(), "setting");
        }
        // The number restarts for each case, but the clip keys stay unique because they begin with
        // the link's name, as in link-hold-1 and link-hold-2.
        int number = 0;
        for (const auto& [status, deleted] : c.clips) {
            const QByteArray clip = link + '-' + QByteArray::number(++number);
            file.clip(clip.constData(), link.constData(), "", status, "", deleted);
        }
        EXPECT_EQ(anyKeeperClipsForTakeUUID(production(), QString::fromLatin1(take)), c.keeper)
            << c.name;
    }
}

// Links that can't be read count as none, so the take has a keeper; clips that can't be read
// count as none, so a take with a live link has none.
TEST_F(CameraSettingsAndClips, AKeeperTestThatCannotReadItsLinksSaysYesAndItsClipsNo) {
    file.take("take", "shot", 1);
    file.takeCameraSetting("link", "take", "setting");
    file.clip("clip", "link", "", "Circle", "", 0);
    // The yes is made certain first, so the no that follows can come from nothing but the renamed
    // clip table.
    ASSERT_TRUE(anyKeeperClipsForTakeUUID(production(), QStringLiteral("take")));
    // The clips go first while the links can still be read. If the links went first, the answer
    // would already be yes and the failure to read clips would not show.
    file.execute("ALTER TABLE tblClip RENAME TO tblClipGone");
    EXPECT_FALSE(anyKeeperClipsForTakeUUID(production(), QStringLiteral("take")));
    // With both tables gone the missing links decide, and the answer turns back to yes.
    file.execute("ALTER TABLE tblTakeCameraSetting RENAME TO tblTakeCameraSettingGone");
    EXPECT_TRUE(anyKeeperClipsForTakeUUID(production(), QStringLiteral("take")));
}

// Past a run of questions the answers come from one read of every take; each write, this
// connection's or another's, is seen from the next question on.
TEST_F(CameraSettingsAndClips, AKeeperAskedManyTimesFollowsEveryWriteToTheFile) {
    file.take("kept", "shot", 1);
    file.takeCameraSetting("link-kept", "kept", "setting");
    file.clip("clip-ng", "link-kept", "", "NG");
    file.take("free", "shot", 2);
    const auto firstAndLastAnswers = [this](const char* take) {
        std::vector<bool> answers;
        // Keeping the first and the last of a hundred answers compares an early question with one
        // asked far into the run, and both must agree with the file.
        for (int question = 0; question < 100; ++question) {
            answers.push_back(anyKeeperClipsForTakeUUID(production(), QString::fromLatin1(take)));
        }
        return std::pair<bool, bool>(answers.front(), answers.back());
    };
    // The take named kept has a link with just an NG clip, so it has no keeper; free has no link
    // at all, which counts as a keeper.
    EXPECT_EQ(firstAndLastAnswers("kept"), std::pair(false, false));
    EXPECT_EQ(firstAndLastAnswers("free"), std::pair(true, true));

    // A write on the production's own connection, made after many answers were given, must change
    // the very next one.
    file.clip("clip-circle", "link-kept", "", "Circle");
    EXPECT_EQ(firstAndLastAnswers("kept"), std::pair(true, true));

    // The second connection writes to the same file behind the production's back, so the change
    // cannot be noticed from the statements the production runs itself.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.path().toUtf8().constData(), &other), SQLITE_OK);
    EXPECT_EQ(
        sqlite3_exec(other, "UPDATE tblClip SET DeletedFlag = 1 WHERE ClipUUID = 'clip-circle'",
                     nullptr, nullptr, nullptr),
        SQLITE_OK);
    sqlite3_close(other);
    EXPECT_EQ(firstAndLastAnswers("kept"), std::pair(false, false));
    // What a write transaction read goes back with it.
    {
        // The change is visible inside the transaction that made it. Answers read there must be
        // dropped at the rollback, or the yes would outlive the row that caused it.
        Transaction transaction(production().database());
        file.execute("UPDATE tblClip SET DeletedFlag = 0 WHERE ClipUUID = 'clip-circle'");
        EXPECT_EQ(firstAndLastAnswers("kept"), std::pair(true, true));
        transaction.rollback();
    }
    EXPECT_EQ(firstAndLastAnswers("kept"), std::pair(false, false));
}

TEST_F(CameraSettingsAndClips, TheHighestClipNumberOfACameraTypeReadsLeadingDigitsOfLiveClips) {
    // With no camera of the type the answer is 0, not a failure.
    EXPECT_EQ(maxClipNumberForCameraTypeUUID(production(), QStringLiteral("A")), 0);
    // A clip reaches its camera type by way of its link, the link's setting and that setting's
    // camera, so the rows of each step are built here, once with a live camera and once with a
    // deleted one.
    file.camera("cam", "shot", "A");
    file.camera("gone-cam", "shot", "A");
    file.execute("UPDATE tblCamera SET DeletedFlag = 1 WHERE CameraUUID = 'gone-cam'");
    file.cameraSetting("setting", "cam");
    file.cameraSetting("gone-setting", "gone-cam");
    file.takeCameraSetting("link", "take", "setting");
    file.takeCameraSetting("gone-link", "take", "gone-setting");
    // The leading digits read as 3 and 12, and B7 has none. Compared as text, 3 would come after
    // 12A, so the result also shows that the comparison is by number.
    const char* numbers[] = {"3", "12A", "B7"};
    int at = 0;
    for (const char* number : numbers) {
        const QString key = QStringLiteral("clip-%1").arg(++at);
        file.execute(
            "INSERT INTO tblClip (ClipUUID, TakeCameraSettingUUID, ClipNumber) VALUES (?, 'link', "
            "?)",
            {key, QString::fromLatin1(number)});
    }
    // Both numbers are above 12 and must lose: 40 sits on a live clip whose camera is deleted, and
    // 30 on a clip that is deleted in the next statement.
    file.execute(
        "INSERT INTO tblClip (ClipUUID, TakeCameraSettingUUID, ClipNumber) VALUES ('far', "
        "'gone-link', '40'), ('deleted', 'link', '30')");
    file.execute("UPDATE tblClip SET DeletedFlag = 1 WHERE ClipUUID = 'deleted'");
    EXPECT_EQ(maxClipNumberForCameraTypeUUID(production(), QStringLiteral("A")), 12);
    // Type B has no camera here, so the clips of type A do not leak into its answer.
    EXPECT_EQ(maxClipNumberForCameraTypeUUID(production(), QStringLiteral("B")), 0);
}

TEST_F(CameraSettingsAndClips, AClipOnARollIsFoundLiveAndACachedOneAsItStands) {
    file.clip("on-roll", "link", "", "Active", "roll");
    // The last argument marks this clip deleted; it is on the same roll and must be left out.
    file.clip("deleted", "link", "", "Active", "roll", 1);
    RetainedRecords<Clip> clips(production());
    retainClipsForCameraRollUUID(production(), clips.list(), QStringLiteral("roll"));
    ASSERT_EQ(clips.size(), 1u);
    EXPECT_EQ(clips.front()->key(), QStringLiteral("on-roll"));
}

}  // namespace
}  // namespace kestrin
