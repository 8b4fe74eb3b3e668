// Deleting a character on a real, published file: what goes under one delete group, what stays,
// keys that name nothing, a write that fails half-way, and the test before the delete.

#include "kestrin/cast/character_deletion.h"

#include "cast_fixture.h"
#include "kestrin/records/attachment.h"
#include "kestrin/records/character_element_department.h"
#include "kestrin/records/note.h"
#include "kestrin/records/strip_department_element.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

using tarvo::test::CastFixture;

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

}  // namespace
}  // namespace kestrin
