// The drop of characters in the characters list as an operation on a real file: a character
// dragged up takes the number of its new place and pushes the run below it, the lines follow the
// move and the drop announces nothing; a write refused part-way (a trigger on its last write, a
// read-only file) leaves the file and the records in memory as they were.

#include "kestrin/cast/character_drop.h"

#include "kestrin/cast/cast_changes.h"
#include "kestrin/core/unit_of_work.h"
#include "support/every_signal.h"
#include "support/files/production_file.h"
#include "support/files/refused_writes.h"
#include "support/files/script_rows.h"

#include <gtest/gtest.h>

namespace tarvo::test {
namespace {

using kestrin::CharacterDropResult;
using kestrin::CharacterListLine;
using Kind = kestrin::CharacterListLine::Kind;

// Type t1 (first number 1) with c1 to c5 numbered 1 to 5; the list as the characters window shows
// it: the type's line, then its characters.
class CharacterDropTest : public ::testing::Test {
protected:
    void SetUp() override {
        file.execute(
            "INSERT INTO tblCharacterType (CharacterTypeUUID, Title, FirstNumber, "
            "SortOrder) VALUES ('t1', 'Principal', 1, 1)");
        lines.append({Kind::Type, QStringLiteral("t1")});
        for (int number = 1; number <= 5; ++number) {
            const QString key = QStringLiteral("c%1").arg(number);
            insertCharacter(file, key, QString::number(number), QStringLiteral("NAME %1").arg(key));
            lines.append({Kind::Character, key});
        }
        file.execute("UPDATE tblCharacter SET CharacterTypeUUID = 't1'");
    }

    // Drops c5 above c2 (line 2) in a unit of work that commits, or rolls back on failure.
    CharacterDropResult dropFiveAboveTwo() {
        kestrin::UnitOfWork work(file.production());
        const CharacterDropResult result = kestrin::dropCharacters(
            file.production(), lines, {QStringLiteral("c5")}, 2, work,
            [this](int from, int to) { moves.append(QStringLiteral("%1>%2").arg(from).arg(to)); },
            changed);
        if (result != CharacterDropResult::Moved || !work.commit()) {
            work.rollback();
        }
        return result;
    }
    QStringList keys() const {
        QStringList all;
        for (const CharacterListLine& line : lines) {
            all.append(line.key);
        }
        return all;
    }
    QStringList stored() {
        QStringList numbers;
        for (int number = 1; number <= 5; ++number) {
            const QString key = QStringLiteral("c%1").arg(number);
            numbers.append(
                key + "=" +
                file.queryText("SELECT CharacterNumber FROM tblCharacter WHERE CharacterUUID = ?",
                               {key}));
        }
        return numbers;
    }

    ProductionFile file;
    QList<CharacterListLine> lines;
    QStringList moves;
    std::vector<kestrin::CharacterPtr> changed;
};

TEST_F(CharacterDropTest, TheDroppedCharacterTakesItsPlacesNumberAndPushesTheRunSilently) {
    tarvo::test::EverySignal spy({&file.production().changes<kestrin::CastChanges>()});
    ASSERT_EQ(dropFiveAboveTwo(), CharacterDropResult::Moved);
    EXPECT_EQ(stored(), (QStringList{"c1=1", "c2=3", "c3=4", "c4=5", "c5=2"}));
    EXPECT_EQ(keys(), (QStringList{"t1", "c1", "c5", "c2", "c3", "c4"}));
    EXPECT_EQ(moves, QStringList{"5>2"});
    EXPECT_EQ(changed.size(), 4U);
    EXPECT_EQ(spy.count(), 0);

    // A key that names no character of the lines changes nothing.
    kestrin::UnitOfWork work(file.production());
    EXPECT_EQ(kestrin::dropCharacters(file.production(), lines, {QString(), "gone"}, 2, work, {},
                                      changed),
              CharacterDropResult::Nothing);
}

TEST_F(CharacterDropTest, ARefusedWriteLeavesTheFileAndTheRecordsAsTheyWere) {
    kestrin::RetainedRecords<kestrin::Character> held(file.production());
    held.retainAll();
    const QStringList before = stored();
    const QList<CharacterListLine> listed = lines;
    forEachRefusedWrite(
        file,
        "CREATE TRIGGER refuse BEFORE UPDATE ON tblCharacter WHEN "
        "NEW.CharacterUUID = 'c4' BEGIN SELECT RAISE(ABORT, 'refused'); END",
        [&] {
            lines = listed;
            tarvo::test::EverySignal spy({&file.production().changes<kestrin::CastChanges>()});
            EXPECT_EQ(dropFiveAboveTwo(), CharacterDropResult::Refused);
            EXPECT_EQ(spy.count(), 0);
        });
    EXPECT_EQ(stored(), before);
    for (const kestrin::CharacterPtr& character : held) {
        EXPECT_EQ(character->characterNumber(),
                  file.queryText("SELECT CharacterNumber FROM tblCharacter WHERE CharacterUUID = ?",
                                 {character->key()}))
            << character->key().toStdString();
        EXPECT_EQ(character->characterTypeUUID(), QStringLiteral("t1"));
    }
}

}  // namespace
}  // namespace tarvo::test
