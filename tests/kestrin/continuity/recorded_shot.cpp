/*
 * Fills a production with a fixed set of rows under short readable keys, then answers questions
 * about what a delete did to them. The constructor writes everything with direct SQL. The query
 * methods read flags and change-log rows straight from the database, so they report what was
 * stored and not what records in memory hold. Some notes, changes and lines are linked to takes of
 * both shots, which lets a test check that deleting from one shot spares what the other still
 * uses. The list of tables and the constructor must be kept in step, or the overall count misses
 * rows.
 */
#include "recorded_shot.h"

#include "kestrin/schema/scheduling_database_tables.h"

#include <gtest/gtest.h>

namespace kestrin::test {

namespace {

// The tables that deletedRowsEverywhere() adds up. A continuity table filled by the constructor
// but left out here would have its deletions go unnoticed. tblScene and tblScriptPart are filled
// too but not listed, so their flags don't enter the sum.
constexpr const char* kFilledTables[] = {"tblShot",
                                         "tblTake",
                                         "tblCamera",
                                         "tblCameraSetting",
                                         "tblTakeCameraSetting",
                                         "tblClip",
                                         "tblCameraLine",
                                         "tblCameraLinePart",
                                         "tblSlate",
                                         "tblShotScene",
                                         "tblActionNote",
                                         "tblActionNoteTake",
                                         "tblDialogChange",
                                         "tblDialogChangeTake",
                                         "tblSceneLine",
                                         "tblSceneLineTake",
                                         "tblSceneArrow",
                                         "tblSceneArrowTake",
                                         "tblTakePhoto"};

}  // namespace

RecordedShot::RecordedShot() {
    // ASSERT_TRUE can't stand in a constructor because it returns from the function. This check
    // records the failure and the statements below still run.
    EXPECT_TRUE(file.isOpen());
    SchedulingDatabaseTables::createInitialOskelarTables(file.database());
    // 'empty' has no slate text and gets no take, camera, slate row or scene link below; it is the
    // shot with nothing attached.
    file.execute(
        "INSERT INTO tblShot (ShotUUID, Slates, ShotType) VALUES ('shot', '12A', 'Regular'), "
        "('other', '12B', 'Regular'), ('empty', '', 'Regular')");
    file.execute(
        "INSERT INTO tblTake (TakeUUID, ShotUUID, TakeNumber) VALUES ('t1', 'shot', 1), "
        "('t2', 'shot', 2), ('o1', 'other', 1)");
    file.execute(
        "INSERT INTO tblCamera (CameraUUID, ShotUUID) VALUES ('cam', 'shot'), ('ocam', 'other')");
    file.execute(
        "INSERT INTO tblCameraSetting (CameraSettingUUID, CameraUUID) VALUES ('shared', 'cam'), "
        "('own', 'cam'), ('oset', 'ocam')");
    // t1 uses two settings and t2 one. 'shared' is used by both takes, so it is still needed after
    // t1 goes, while 'own' loses its last user with t1.
    file.execute(
        "INSERT INTO tblTakeCameraSetting (TakeCameraSettingUUID, TakeUUID, CameraSettingUUID) "
        "VALUES ('tcs1', 't1', 'shared'), ('tcs1b', 't1', 'own'), ('tcs2', 't2', 'shared'), "
        "('otcs', 'o1', 'oset')");
    // Through its two links t1 has three clips: c1 and c3 on 'roll' and c4 on 'roll2'. t2 has only
    // c2, on 'roll3'. One link thus carries several clips of different status, and one take spans
    // several rolls.
    file.execute(
        "INSERT INTO tblClip (ClipUUID, TakeCameraSettingUUID, CameraRollUUID, ClipStatus) VALUES "
        "('c1', 'tcs1', 'roll', 'Circle'), ('c3', 'tcs1', 'roll', 'Hold'), "
        "('c4', 'tcs1b', 'roll2', 'Active'), ('c2', 'tcs2', 'roll3', 'Circle'), "
        "('oc', 'otcs', 'oroll', 'Circle')");
    file.execute(
        "INSERT INTO tblCameraLine (CameraLineUUID, CameraUUID, TakeUUID) VALUES "
        "('line1', 'cam', 't1'), ('line2', 'cam', 't2'), ('oline', 'ocam', 'o1')");
    // p2 and p2-twin lie on the same line at the same YStart and differ in key alone.
    file.execute(
        "INSERT INTO tblCameraLinePart (CameraLinePartUUID, CameraLineUUID, YStart) VALUES "
        "('p1', 'line1', 10), ('p2', 'line1', 20), ('p2-twin', 'line1', 20), ('p3', 'line2', 10), "
        "('op', 'oline', 10)");
    file.execute(
        "INSERT INTO tblSlate (SlateUUID, ShotUUID, Slate) VALUES ('slate', 'shot', '12A'), "
        "('oslate', 'other', '12B')");
    file.execute(
        "INSERT INTO tblShotScene (ShotSceneUUID, ShotUUID, SceneUUID) VALUES "
        "('ss', 'shot', 'scene'), ('oss', 'other', 'scene')");
    file.execute("INSERT INTO tblScene (SceneUUID, SceneNumber) VALUES ('scene', '12')");
    file.execute(
        "INSERT INTO tblScriptPart (ScriptPartUUID, SceneUUID, PageOrder) VALUES "
        "('sp', 'scene', 1)");
    // only: t1 alone; shared: t1 and o1; first: a first-shot note of t1; bare: no links.
    file.execute(
        "INSERT INTO tblActionNote (ActionNoteUUID, ScriptPartUUID, FirstShotFlag) VALUES "
        "('only', 'sp', 0), ('sharednote', 'sp', 0), ('first', 'sp', 1), ('bare', 'sp', 0)");
    file.execute(
        "INSERT INTO tblActionNoteTake (ActionNoteTakeUUID, ActionNoteUUID, TakeUUID) VALUES "
        "('a-only', 'only', 't1'), ('a-shared-1', 'sharednote', 't1'), "
        "('a-shared-o', 'sharednote', 'o1'), ('a-first', 'first', 't1')");
    // 'change' belongs to t2 alone, 'sharedchange' to t2 and o1. t1 has no dialogue change, so
    // these rows are reached through t2, as the notes are through t1.
    file.execute(
        "INSERT INTO tblDialogChange (DialogChangeUUID, ScriptPartUUID) VALUES "
        "('change', 'sp'), ('sharedchange', 'sp')");
    file.execute(
        "INSERT INTO tblDialogChangeTake (DialogChangeTakeUUID, DialogChangeUUID, TakeUUID) VALUES "
        "('d-change', 'change', 't2'), ('d-shared-2', 'sharedchange', 't2'), "
        "('d-shared-o', 'sharedchange', 'o1')");
    // Both lines name 'shot' as their shot, but 'shareddrawn' is also linked to o1, a take of the
    // other shot. 'drawn' has t1 as its only take.
    file.execute(
        "INSERT INTO tblSceneLine (SceneLineUUID, SceneUUID, ShotUUID) VALUES "
        "('drawn', 'scene', 'shot'), ('shareddrawn', 'scene', 'shot')");
    file.execute(
        "INSERT INTO tblSceneLineTake (SceneLineTakeUUID, SceneLineUUID, TakeUUID) VALUES "
        "('l-drawn', 'drawn', 't1'), ('l-shared-1', 'shareddrawn', 't1'), "
        "('l-shared-o', 'shareddrawn', 'o1')");
    file.execute(
        "INSERT INTO tblSceneArrow (SceneArrowUUID, SceneUUID, ShotUUID) VALUES "
        "('arrow', 'scene', 'shot')");
    file.execute(
        "INSERT INTO tblSceneArrowTake (SceneArrowTakeUUID, SceneArrowUUID, TakeUUID) VALUES "
        "('r-arrow', 'arrow', 't1')");
    file.execute(
        "INSERT INTO tblTakePhoto (TakePhotoUUID, TakeUUID, SortOrder) VALUES ('photo', 't1', 1)");
}

qint64 RecordedShot::deletedFlagOf(const char* table, const char* keyColumn, const char* key) {
    // SQL can bind values but not names, so table and column go into the text and the key is
    // bound. The inner SELECT yields NULL when no row matches, which COALESCE turns into -1. A
    // missing row is thereby told apart from a live one, which reads 0.
    const QString sql = QStringLiteral(
                            "SELECT COALESCE((SELECT DeletedFlag FROM %1 WHERE %2 = ?), "
                            "-1)")
                            .arg(QLatin1String(table), QLatin1String(keyColumn));
    return file.queryInteger(sql.toUtf8().constData(), {QString::fromLatin1(key)});
}

qint64 RecordedShot::deleteRows() {
    return file.queryInteger("SELECT COUNT(*) FROM tblDataChangeLog WHERE ChangeType = 'D'");
}

qint64 RecordedShot::deleteGroups() {
    // COUNT(DISTINCT) skips NULL, so log rows without a group add nothing. A delete of many rows
    // under one group gives 1 here, however large deleteRows() is.
    return file.queryInteger(
        "SELECT COUNT(DISTINCT DeleteGroupUUID) FROM tblDataChangeLog WHERE ChangeType = 'D'");
}

qint64 RecordedShot::deletedRowsEverywhere() {
    qint64 sum = 0;
    for (const char* table : kFilledTables) {
        // TOTAL gives 0 for a table without rows, where SUM would give NULL. With flags of 0 and 1
        // the sum is the number of deleted rows, so a test can compare it with the rows it expects
        // and notice any deleted beyond them.
        const QString sql =
            QStringLiteral("SELECT TOTAL(DeletedFlag) FROM %1").arg(QLatin1String(table));
        sum += file.queryInteger(sql.toUtf8().constData());
    }
    return sum;
}

}  // namespace kestrin::test
