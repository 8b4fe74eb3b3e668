#include "continuity_rows.h"

#include "kestrin/schema/scheduling_database_tables.h"
#include "kestrin/settings/production_settings.h"

#include <gtest/gtest.h>

namespace tarvo::test {

namespace {

QString text(const char* value) {
    return QString::fromUtf8(value);
}

}  // namespace

ContinuityFile::ContinuityFile() {
    if (isOpen()) {
        kestrin::SchedulingDatabaseTables::createInitialOskelarTables(database());
    }
}

void ContinuityFile::shot(const ShotRow& row) {
    execute(
        "INSERT INTO tblShot (ShotUUID, Slates, ShotType, StripBoardDayUUID, EpisodeUUID, "
        "ShotNumber, DeletedFlag) VALUES (?, ?, ?, ?, ?, ?, ?)",
        {text(row.key), text(row.slates), text(row.type), text(row.day), text(row.episode),
         QString::number(row.number), QString::number(row.deleted)});
}

void ContinuityFile::take(const char* key, const char* shot, int number, const char* start,
                          int deleted) {
    execute(
        "INSERT INTO tblTake (TakeUUID, ShotUUID, TakeNumber, StartDateTime, DeletedFlag) "
        "VALUES (?, ?, ?, ?, ?)",
        {text(key), text(shot), QString::number(number),
         *start ? text(start) : QStringLiteral("0001-01-01 00:00:00"), QString::number(deleted)});
}

void ContinuityFile::cameraType(const char* key, const char* title, int sortOrder, int deleted) {
    execute(
        "INSERT INTO tblCameraType (CameraTypeUUID, Title, SortOrder, DeletedFlag) VALUES "
        "(?, ?, ?, ?)",
        {text(key), text(title), QString::number(sortOrder), QString::number(deleted)});
}

void ContinuityFile::camera(const char* key, const char* shot, const char* type,
                            const char* slate) {
    execute(
        "INSERT INTO tblCamera (CameraUUID, ShotUUID, CameraTypeUUID, SlateUUID) VALUES "
        "(?, ?, ?, ?)",
        {text(key), text(shot), text(type), text(slate)});
}

void ContinuityFile::slate(const char* key, const char* shot, const char* slateText) {
    execute("INSERT INTO tblSlate (SlateUUID, ShotUUID, Slate) VALUES (?, ?, ?)",
            {text(key), text(shot), text(slateText)});
}

void ContinuityFile::cameraSetting(const char* key, const char* camera) {
    execute("INSERT INTO tblCameraSetting (CameraSettingUUID, CameraUUID) VALUES (?, ?)",
            {text(key), text(camera)});
}

void ContinuityFile::takeCameraSetting(const char* key, const char* take, const char* cameraSetting,
                                       int deleted) {
    execute(
        "INSERT INTO tblTakeCameraSetting (TakeCameraSettingUUID, TakeUUID, "
        "CameraSettingUUID, DeletedFlag) VALUES (?, ?, ?, ?)",
        {text(key), text(take), text(cameraSetting), QString::number(deleted)});
}

void ContinuityFile::clip(const char* key, const char* takeCameraSetting, const char* start,
                          const char* status, const char* roll, int deleted) {
    execute(
        "INSERT INTO tblClip (ClipUUID, TakeCameraSettingUUID, StartDateTime, ClipStatus, "
        "CameraRollUUID, DeletedFlag) VALUES (?, ?, ?, ?, ?, ?)",
        {text(key), text(takeCameraSetting),
         *start ? text(start) : QStringLiteral("0001-01-01 00:00:00"), text(status), text(roll),
         QString::number(deleted)});
}

void ContinuityFile::shotScene(const char* key, const char* shot, const char* scene, int order,
                               int deleted) {
    execute(
        "INSERT INTO tblShotScene (ShotSceneUUID, ShotUUID, SceneUUID, ShotOrder, DeletedFlag) "
        "VALUES (?, ?, ?, ?, ?)",
        {text(key), text(shot), text(scene), QString::number(order), QString::number(deleted)});
}

void ContinuityFile::day(const char* key, int reportGroup, const char* stripBoard) {
    execute(
        "INSERT INTO tblStripBoardDay (StripBoardDayUUID, StripBoardUUID, ReportGroup) VALUES "
        "(?, ?, ?)",
        {text(key), text(stripBoard), QString::number(reportGroup)});
}

void ContinuityFile::setting(const char* key, const QString& value) {
    const QString name = QString::fromLatin1(key);
    EXPECT_TRUE(kestrin::verifySettingKeyExists(production(), name, value));
    EXPECT_TRUE(kestrin::setSettingValueForKey(production(), value, name));
}

void ContinuityFile::filmedTake(const char* name, const char* shot, int number, const char* camera,
                                const char* start) {
    const QByteArray suffix(name);
    const QByteArray takeKey = "take-" + suffix;
    const QByteArray settingKey = "setting-" + suffix;
    const QByteArray linkKey = "tcs-" + suffix;
    const QByteArray clipKey = "clip-" + suffix;
    take(takeKey.constData(), shot, number, start);
    cameraSetting(settingKey.constData(), camera);
    takeCameraSetting(linkKey.constData(), takeKey.constData(), settingKey.constData());
    clip(clipKey.constData(), linkKey.constData(), start);
}

}  // namespace tarvo::test
