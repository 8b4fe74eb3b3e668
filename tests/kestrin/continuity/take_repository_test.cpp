// Takes shown and ordered, on a real file with the continuity tables: the display number by the
// production's regular take type, and the first and last live take of a shot.

#include "kestrin/continuity/take_repository.h"
#include "kestrin/core/repository.h"
#include "kestrin/schema/scheduling_database_tables.h"
#include "kestrin/settings/production_setting_keys.h"
#include "kestrin/settings/production_settings.h"

#include "support/files/production_file.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

// Checks the text shown for a take's number and the choice of a shot's first and last take. Tests
// write their rows with addTake and read them back through the finders or through shown. This
// constant becomes the regular type only when it is stored as a production setting, so the display
// test looks at the same takes before and after storing it.
constexpr char kRegular[] = "OSKELAR0-0000-0070-94c3-4d5f896b19e9";

class TakeFile : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(file.isOpen());
        SchedulingDatabaseTables::createInitialOskelarTables(file.database());
    }

    void addTake(const char* key, const char* shot, int number, const char* type, int deleted = 0) {
        file.execute(
            "INSERT INTO tblTake (TakeUUID, ShotUUID, TakeNumber, TakeTypeUUID, DeletedFlag) "
            "VALUES (?, ?, ?, ?, ?)",
            {QString::fromLatin1(key), QString::fromLatin1(shot), QString::number(number),
             QString::fromLatin1(type), QString::number(deleted)});
    }

    QString shown(const char* key) {
        // The placeholder keeps a take that was not found apart from one whose display text is
        // empty.
        const TakePtr take = getRecordForUUID<Take>(file.production(), QString::fromLatin1(key));
        return take ? displayTakeNumber(file.production(), *take) : QStringLiteral("(none)");
    }

    tarvo::test::ProductionFile file;
};

TEST_F(TakeFile, DisplayNumberMarksTakesNotOfTheRegularType) {
    addTake("take-1", "shot-1", 3, kRegular);
    addTake("take-2", "shot-1", 3, "pickup");
    addTake("take-3", "shot-1", 4, "");
    // Without the setting only a take of no type shows the bare number.
    EXPECT_EQ(shown("take-1"), QStringLiteral("3 PU"));
    EXPECT_EQ(shown("take-3"), QStringLiteral("4"));

    const QString key = QString::fromLatin1(OSKELARRegularTakeTypeUUID);
    // Stores the regular type, which turns two answers round: take-1 now matches and loses its PU,
    // while take-3, which has no type, no longer matches and gains one.
    ASSERT_TRUE(verifySettingKeyExists(file.production(), key, QString::fromLatin1(kRegular)));
    EXPECT_EQ(shown("take-1"), QStringLiteral("3"));
    EXPECT_EQ(shown("take-2"), QStringLiteral("3 PU"));
    EXPECT_EQ(shown("take-3"), QStringLiteral("4 PU"));
}

TEST_F(TakeFile, FirstAndLastTakeAreTheLiveOnesByNumber) {
    addTake("take-3", "shot-1", 3, kRegular);
    // The deleted takes 1 and 9 lie outside the live numbers 2 and 3, so ignoring the flag would
    // spoil both the first and the last. Take 5 would become the last if the shot were ignored.
    addTake("take-1", "shot-1", 1, kRegular, 1);
    addTake("take-2", "shot-1", 2, kRegular);
    addTake("take-9", "shot-1", 9, kRegular, 1);
    addTake("take-5", "shot-2", 5, kRegular);
    const TakePtr first = firstTakeForShotUUID(file.production(), QStringLiteral("shot-1"));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->takeUUID(), QStringLiteral("take-2"));
    EXPECT_EQ(lastTakeUUIDForShotUUID(file.production(), QStringLiteral("shot-1")),
              QStringLiteral("take-3"));
    // A shot without takes gives a null record from one finder and an empty key from the other.
    EXPECT_FALSE(firstTakeForShotUUID(file.production(), QStringLiteral("shot-9")));
    EXPECT_EQ(lastTakeUUIDForShotUUID(file.production(), QStringLiteral("shot-9")), QString());
}

}  // namespace
}  // namespace kestrin
