// Deleting a character on a real, published file: what goes under one delete group, what stays,
// keys that name nothing, a write that fails half-way, and the test before the delete.

#include "kestrin/cast/character_deletion.h"

#include "cast_fixture.h"
#include "kestrin/cast/cast_changes.h"
#include "kestrin/records/attachment.h"
#include "kestrin/records/character_element_department.h"
#include "kestrin/records/note.h"
#include "kestrin/records/strip_department_element.h"
#include "kestrin/strips/strip_changes.h"

#include "support/signal_recorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace kestrin {
namespace {

using tarvo::test::CastFixture;
using tarvo::test::SignalRecorder;

// A character with a link to a scene, a strip row, an element of its own, an element row of a
// strip breakdown, an attachment and a note.
struct DressedCharacter {
    CharacterPtr character;
    QString bookingUUID;
};

DressedCharacter dressedCharacter(CastFixture& f) {
    const auto character = f.addCharacter("1", "ANNA");
    const QString key = character->key();
    f.linkCharacterToScene(key, f.addScene("5", 5));
    f.addCharacterToStrip(key, f.addStrip("Scene 5")->key());
    CharacterElementDepartment ownElement;
    ownElement.setCharacterUUID(key);
    ownElement.setElementUUID("hat");
    EXPECT_TRUE(ownElement.insertIntoDatabase(f.production(), true));
    StripDepartmentElement booking;
    booking.setCharacterUUID(key);
    booking.setElementUUID("coat");
    EXPECT_TRUE(booking.insertIntoDatabase(f.production(), true));
    Attachment attachment;
    attachment.setEntityUUID(key);
    EXPECT_TRUE(attachment.insertIntoDatabase(f.production(), true));
    Note note;
    note.setEntityUUID(key);
    EXPECT_TRUE(note.insertIntoDatabase(f.production(), true));
    return {character, booking.key()};
}

qint64 changeLogRows(CastFixture& f) {
    return f.count("SELECT COUNT(*) FROM tblDataChangeLog");
}

TEST(CharacterDeletion, EverythingOfTheCharacterGoesUnderOneGroupButItsBreakdownRows) {
    CastFixture f;
    const DressedCharacter dressed = dressedCharacter(f);
    const QString key = dressed.character->key();
    f.publish();
    ASSERT_FALSE(characterCanBeDeletedForCharacterUUID(f.production(), key));
    ASSERT_TRUE(deleteCharacterUUID(f.production(), key));

    for (const char* table :
         {"tblCharacterInScene", "tblStripCharacter", "tblCharacterElementDepartment"}) {
        EXPECT_EQ(f.liveRows(table, "CharacterUUID", key), 0) << table;
    }
    for (const char* table : {"tblAttachment", "tblNote"}) {
        EXPECT_EQ(f.liveRows(table, "EntityUUID", key), 0) << table;
    }
    EXPECT_EQ(f.liveRows("tblCharacter", "CharacterUUID", key), 0);
    EXPECT_EQ(f.file().queryText("SELECT CharacterUUID FROM tblStripDepartmentElement WHERE "
                                 "StripDepartmentElementUUID = ? AND DeletedFlag = 0",
                                 {dressed.bookingUUID}),
              "");
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM tblDataChangeLog WHERE ChangeType = 'D'"), 6);
    EXPECT_EQ(f.count("SELECT COUNT(DISTINCT DeleteGroupUUID) FROM tblDataChangeLog WHERE "
                      "ChangeType = 'D' AND DeleteGroupUUID <> ''"),
              1);
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM tblDataChangeLog WHERE ChangeType = 'U' AND "
                      "TableName = 'tblStripDepartmentElement' AND ColumnName = 'CharacterUUID'"),
              1);
    EXPECT_FALSE(getRecordForUUID<Character>(f.production(), key));
}

TEST(CharacterDeletion, AnEmptyKeyDeletesNothing) {
    CastFixture f;
    dressedCharacter(f);
    // Rows that name "" the way a careless caller's finders would take them.
    Note orphan;
    ASSERT_TRUE(orphan.insertIntoDatabase(f.production(), true));
    f.addCharacterToStrip(QString(), f.addStrip("Empty")->key());
    f.publish();
    const qint64 before = changeLogRows(f);
    EXPECT_FALSE(deleteCharacterUUID(f.production(), QString()));
    EXPECT_EQ(changeLogRows(f), before);
    for (const char* table : {"tblCharacter", "tblCharacterInScene", "tblStripCharacter", "tblNote",
                              "tblAttachment", "tblCharacterElementDepartment"}) {
        EXPECT_EQ(f.deletedCount(table), 0) << table;
    }
}

// The key of a character deleted already (by a peer, say): what still names it goes the same way.
TEST(CharacterDeletion, AKeyOfNoLiveCharacterTakesWhatStillNamesIt) {
    CastFixture f;
    const DressedCharacter dressed = dressedCharacter(f);
    const QString key = dressed.character->key();
    f.file().execute("UPDATE tblCharacter SET DeletedFlag = 1 WHERE CharacterUUID = ?", {key});
    f.publish();
    EXPECT_TRUE(deleteCharacterUUID(f.production(), key));
    for (const char* table : {"tblCharacterInScene", "tblStripCharacter", "tblNote",
                              "tblAttachment", "tblCharacterElementDepartment"}) {
        EXPECT_EQ(f.deletedCount(table), 1) << table;
    }
    EXPECT_EQ(
        f.count("SELECT COUNT(*) FROM tblStripDepartmentElement WHERE CharacterUUID = ?", {key}),
        0);
    // No "D" row for the character itself: it was gone already.
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM tblDataChangeLog WHERE RecordUUID = ?", {key}), 0);
    EXPECT_TRUE(deleteCharacterUUID(f.production(), QStringLiteral("no-such-character")));
}

TEST(CharacterDeletion, AWriteThatFailsUndoesTheWholeCascade) {
    CastFixture f;
    const DressedCharacter dressed = dressedCharacter(f);
    f.publish();
    f.file().execute(
        "CREATE TRIGGER refuse BEFORE UPDATE ON tblNote BEGIN "
        "SELECT RAISE(ABORT, 'refused'); END");
    EXPECT_FALSE(deleteCharacterUUID(f.production(), dressed.character->key()));
    for (const char* table : {"tblCharacter", "tblCharacterInScene", "tblStripCharacter",
                              "tblCharacterElementDepartment", "tblAttachment"}) {
        EXPECT_EQ(f.deletedCount(table), 0) << table;
    }
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM tblStripDepartmentElement WHERE CharacterUUID = ?",
                      {dressed.character->key()}),
              1);
    EXPECT_EQ(changeLogRows(f), 0);
}

TEST(CharacterDeletion, OnlyACharacterThatNothingNamesCanBeDeleted) {
    CastFixture f;
    const auto free = f.addCharacter("1", "FREE");
    EXPECT_TRUE(characterCanBeDeletedForCharacterUUID(f.production(), free->key()));

    const auto booked = f.addCharacter("2", "BOOKED");
    StripDepartmentElement booking;
    booking.setCharacterUUID(booked->key());
    ASSERT_TRUE(booking.insertIntoDatabase(f.production(), true));
    EXPECT_FALSE(characterCanBeDeletedForCharacterUUID(f.production(), booked->key()));
    ASSERT_TRUE(booking.deleteFromDatabaseWithGroupUUID(QString()));
    EXPECT_TRUE(characterCanBeDeletedForCharacterUUID(f.production(), booked->key()));

    // A count that can't run answers "in use".
    f.file().execute("DROP TABLE tblStripDepartmentElement");
    EXPECT_FALSE(characterCanBeDeletedForCharacterUUID(f.production(), free->key()));
}

// What the question before the delete names: the current scenes, the live strips and those of
// them on a live day of a live board; deleted rows, strips and boards don't count.
TEST(CharacterDeletion, TheReachCountsScenesStripsAndScheduledStrips) {
    CastFixture f;
    const auto anna = f.addCharacter("1", "ANNA");
    const QString key = anna->key();
    EXPECT_FALSE(characterDeletionReach(f.production(), key).takesAnything());
    f.linkCharacterToScene(key, f.addScene("1", 1));
    f.linkCharacterToScene(key, f.addScene("2", 2));
    f.scheduleOnDay(f.boardA, 1, key);
    f.scheduleOnDay(f.boardB, 1, key);
    f.addCharacterToStrip(key, f.addStrip("Boneyard")->key());
    const auto gone = f.addStrip("Deleted");
    f.addCharacterToStrip(key, gone->key());
    ASSERT_TRUE(gone->deleteFromDatabaseWithGroupUUID(QString()));
    CharacterDeletionReach reach = characterDeletionReach(f.production(), key);
    EXPECT_TRUE(reach.takesAnything());
    EXPECT_EQ(reach.scenes, 2);
    EXPECT_EQ(reach.strips, 3);
    EXPECT_EQ(reach.scheduledStrips, 2);

    f.file().execute("UPDATE tblStripBoard SET DeletedFlag = 1 WHERE StripBoardUUID = ?",
                     {f.boardB});
    reach = characterDeletionReach(f.production(), key);
    EXPECT_EQ(reach.strips, 3);
    EXPECT_EQ(reach.scheduledStrips, 1);
    EXPECT_FALSE(characterDeletionReach(f.production(), QString()).takesAnything());
}

// The delete as a user action: every open list, board and strip window hears of it once the unit
// commits, each strip that lost the character by its key; a unit that rolls back announces
// nothing and deletes nothing.
TEST(CharacterDeletion, TheUserActionAnnouncesTheCharactersAndEveryStripItLeaves) {
    CastFixture f;
    const auto anna = f.addCharacter("1", "ANNA");
    const QString key = anna->key();
    f.linkCharacterToScene(key, f.addScene("1", 1));
    f.scheduleOnDay(f.boardA, 1, key);
    f.scheduleOnDay(f.boardA, 2, key);
    auto& cast = f.production().changes<CastChanges>();
    SignalRecorder characters(cast, &CastChanges::charactersChanged);
    SignalRecorder strips(cast, &CastChanges::stripCharactersChanged);
    SignalRecorder characterStrips(f.production().changes<StripChanges>(),
                                   &StripChanges::characterStripsChanged);
    std::vector<QString> expected;
    for (const char* title : {"Day 1", "Day 2"}) {
        expected.push_back(
            f.file().queryText("SELECT StripUUID FROM tblStrip WHERE Title = ?", {title}));
    }
    std::sort(expected.begin(), expected.end());
    {
        UnitOfWork work(f.production());
        ASSERT_TRUE(deleteCharacter(f.production(), key, work));
        EXPECT_EQ(characters.count(), 0);  // not before the commit
        work.rollback();
    }
    EXPECT_EQ(characters.count() + strips.count() + characterStrips.count(), 0);
    EXPECT_EQ(f.liveRows("tblCharacter", "CharacterUUID", key), 1);

    UnitOfWork work(f.production());
    ASSERT_TRUE(deleteCharacter(f.production(), key, work));
    ASSERT_TRUE(work.commit());
    EXPECT_EQ(f.liveRows("tblCharacter", "CharacterUUID", key), 0);
    EXPECT_EQ(f.liveRows("tblStripCharacter", "CharacterUUID", key), 0);
    EXPECT_EQ(characters.count(), 1);
    EXPECT_EQ(characterStrips.firstArguments(), std::vector<QString>{key});
    std::vector<QString> announced = strips.firstArguments();
    std::sort(announced.begin(), announced.end());
    EXPECT_EQ(announced, expected);
}

}  // namespace
}  // namespace kestrin
