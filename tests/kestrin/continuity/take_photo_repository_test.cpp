// Takes with photos: a take counts once it has had a photo, deleted or not, and comes once however
// many it has; a deleted take is left out.

#include "kestrin/continuity/take_photo_repository.h"
#include "kestrin/schema/scheduling_database_tables.h"

#include "support/files/production_file.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace kestrin {
namespace {

TEST(TakePhotoRepository, DeletedPhotosCountAndDeletedTakesAreLeftOut) {
    tarvo::test::ProductionFile file;
    ASSERT_TRUE(file.isOpen());
    Production& production = file.production();
    SchedulingDatabaseTables::createInitialOskelarTables(file.database());
    file.execute(
        "INSERT INTO tblTake (TakeUUID, DeletedFlag) VALUES ('three-photos', 0), "
        "('deleted-photo', 0), ('deleted-take', 1), ('no-photo', 0)");
    file.execute(
        "INSERT INTO tblTakePhoto (TakePhotoUUID, TakeUUID, DeletedFlag) VALUES "
        "('p1', 'three-photos', 0), ('p2', 'three-photos', 0), ('p3', 'three-photos', 1), "
        "('p4', 'three-photos', 0), ('p5', 'deleted-photo', 1), ('p6', 'deleted-take', 0)");

    EXPECT_TRUE(anyTakePhotosForTakeUUID(production, QStringLiteral("three-photos")));
    // A take whose only photo is deleted still has photos.
    EXPECT_TRUE(anyTakePhotosForTakeUUID(production, QStringLiteral("deleted-photo")));
    EXPECT_FALSE(anyTakePhotosForTakeUUID(production, QStringLiteral("no-photo")));

    RetainedRecords<Take> takes(production);
    retainTakesWithPhotos(production, takes.list());
    QStringList keys;
    for (const auto& take : takes) {
        keys.append(take->key());
    }
    keys.sort();
    EXPECT_EQ(keys, (QStringList{QStringLiteral("deleted-photo"), QStringLiteral("three-photos")}));
}

TEST(TakePhotoRepository, AFileWithoutTheTablesHasNoPhotosAndLogsNothing) {
    tarvo::test::ProductionFile file;
    ASSERT_TRUE(file.isOpen());
    tarvo::test::LogCapture log;
    EXPECT_FALSE(anyTakePhotosForTakeUUID(file.production(), QStringLiteral("take-1")));
    RetainedRecords<Take> takes(file.production());
    retainTakesWithPhotos(file.production(), takes.list());
    EXPECT_TRUE(takes.list().empty());
    EXPECT_TRUE(log.lines().isEmpty()) << log.lines().join(QLatin1Char('\n')).toStdString();
}

}  // namespace
}  // namespace kestrin
