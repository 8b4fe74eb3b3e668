// The order of camera rolls (camera type, then roll number) on a real file with the continuity
// tables, and of sound rolls.

#include "kestrin/continuity/roll_order.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/core/repository.h"
#include "kestrin/schema/scheduling_database_tables.h"

#include "support/files/production_file.h"
#include "support/statement_count.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

// Checks sorting by inserting rolls as rows, reading them back as records and comparing the
// resulting sequence. SetUp gives type-a sort order 1 and type-b sort order 2, and the camera roll
// tests rely on that. One test also counts the statements that touch tblCameraType, so that the
// cost of a sort is tied to the number of types and not of rolls. Sound rolls are built in memory
// and need no file.
class CameraRollOrder : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(file.isOpen());
        SchedulingDatabaseTables::createInitialOskelarTables(file.database());
        addType("type-a", 1);
        addType("type-b", 2);
    }

    void addType(const char* key, int sortOrder) {
        file.execute("INSERT INTO tblCameraType (CameraTypeUUID, SortOrder) VALUES (?, ?)",
                     {QString::fromLatin1(key), QString::number(sortOrder)});
    }

    // Inserts the row first and then fetches it by key, so the sort works on records of the
    // production. Each key must be new within a test.
    CameraRollPtr roll(const QString& key, const QString& type, const QString& number) {
        file.execute(
            "INSERT INTO tblCameraRoll (CameraRollUUID, CameraTypeUUID, RollNumber) VALUES (?, ?, "
            "?)",
            {key, type, number});
        return getRecordForUUID<CameraRoll>(file.production(), key);
    }

    static QStringList numbers(const std::vector<CameraRollPtr>& rolls) {
        QStringList shown;
        for (const CameraRollPtr& roll : rolls) {
            shown << roll->rollNumber();
        }
        return shown;
    }

    tarvo::test::ProductionFile file;
};

TEST_F(CameraRollOrder, ByCameraTypeThenRollNumberValue) {
    const QString a = QStringLiteral("type-a");
    const QString b = QStringLiteral("type-b");
    // The roll whose type has no row comes first, ahead of sort order 1. Within type-a, A9
    // precedes A10 because 9 is less than 10, although the text order is the reverse; b1 is last
    // because type-b has sort order 2.
    std::vector<CameraRollPtr> rolls{
        roll(QStringLiteral("r1"), b, QStringLiteral("b1")),
        roll(QStringLiteral("r2"), a, QStringLiteral("A10")),
        roll(QStringLiteral("r3"), QStringLiteral("type-missing"), QStringLiteral("7")),
        roll(QStringLiteral("r4"), a, QStringLiteral("A9")),
    };
    sortByCameraThenRoll(file.production(), rolls);
    EXPECT_EQ(numbers(rolls), (QStringList{QStringLiteral("7"), QStringLiteral("A9"),
                                           QStringLiteral("A10"), QStringLiteral("b1")}));
}

TEST_F(CameraRollOrder, ASortReadsEachCameraTypeOnce) {
    std::vector<CameraRollPtr> rolls;
    for (int index = 0; index < 200; ++index) {
        // 37 and 200 share no factor, so index * 37 % 200 gives each number from 0 to 199 once, in
        // scattered order: index 1 gives 37 and index 6 gives 22. Odd indexes take type-a, so the
        // types alternate as well.
        rolls.push_back(roll(QStringLiteral("roll-%1").arg(index),
                             index % 2 ? QStringLiteral("type-a") : QStringLiteral("type-b"),
                             QString::number((index * 37) % 200)));
    }
    // Two rolls of the two types read what reading each type once takes.
    std::vector<CameraRollPtr> oneOfEach{rolls[0], rolls[1]};
    int readsOfEachTypeOnce = 0;
    {
        // The inner block ends this counter before the second one starts.
        tarvo::test::StatementCount typeReads(file.database(), "tblCameraType");
        sortByCameraThenRoll(file.production(), oneOfEach);
        readsOfEachTypeOnce = typeReads.count();
    }
    // Without this check, two counts of zero would compare equal and prove nothing about the
    // reads.
    ASSERT_GT(readsOfEachTypeOnce, 0);
    tarvo::test::StatementCount typeReads(file.database(), "tblCameraType");
    sortByCameraThenRoll(file.production(), rolls);
    EXPECT_EQ(typeReads.count(), readsOfEachTypeOnce);
    for (std::size_t index = 1; index < rolls.size(); ++index) {
        // Neighbours of different types are skipped, since roll numbers are ordered only within a
        // type.
        const bool sameType = rolls[index - 1]->cameraTypeUUID() == rolls[index]->cameraTypeUUID();
        EXPECT_TRUE(!sameType || rollNumberValue(rolls[index - 1]->rollNumber()) <=
                                     rollNumberValue(rolls[index]->rollNumber()));
    }
    EXPECT_EQ(rolls.front()->cameraTypeUUID(), QStringLiteral("type-a"));
    EXPECT_EQ(rolls.back()->cameraTypeUUID(), QStringLiteral("type-b"));
}

TEST(SoundRollOrder, TextsWithoutANumberFirstThenByNumber) {
    std::vector<SoundRoll> rolls{SoundRoll(QStringLiteral("10")), SoundRoll(QStringLiteral("2")),
                                 SoundRoll(QStringLiteral("B")), SoundRoll(QStringLiteral("A"))};
    // Only a negative answer puts the first argument ahead of the second. By text 10 would come
    // before 2; by number 2 comes first.
    mergeSort(rolls, [](const SoundRoll& later, const SoundRoll& earlier) {
        return sortBySoundRoll(later, earlier) < 0;
    });
    QStringList shown;
    for (const SoundRoll& roll : rolls) {
        shown << roll.soundRoll();
    }
    EXPECT_EQ(shown, (QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("2"),
                                  QStringLiteral("10")}));
}

}  // namespace
}  // namespace kestrin
