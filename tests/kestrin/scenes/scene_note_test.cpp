// Scene notes on a real file: their finders by kind and privacy, the test for a kind, and the
// delete of a scene note with its Note unless another scene note still files that Note.

#include "kestrin/scenes/scene_note_repository.h"

#include "kestrin/schema/scheduling_database_tables.h"
#include "support/files/production_file.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

class SceneNoteTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(file.isOpen());
        SchedulingDatabaseTables::createInitialOskelarTables(file.database());
    }

    void note(const char* key, qint64 privateFlag = 0) {
        file.execute("INSERT INTO tblNote (NoteUUID, Note, PrivateFlag) VALUES (?, 'text', ?)",
                     {key, QString::number(privateFlag)});
    }

    void sceneNote(const char* key, const char* scene, qint64 type, const char* noteKey,
                   qint64 sortOrder) {
        file.execute(
            "INSERT INTO tblSceneNote (SceneNoteUUID, SceneUUID, SceneNoteType, NoteUUID, "
            "SortOrder) VALUES (?, ?, ?, ?, ?)",
            {key, scene, QString::number(type), noteKey, QString::number(sortOrder)});
    }

    qint64 deletedFlag(const char* table, const char* key) {
        const QString column = QString::fromLatin1(table).mid(3) + QStringLiteral("UUID");
        const QByteArray sql = QStringLiteral("SELECT DeletedFlag FROM %1 WHERE %2 = ?")
                                   .arg(QString::fromLatin1(table), column)
                                   .toUtf8();
        return file.queryInteger(sql.constData(), {key});
    }

    tarvo::test::ProductionFile file;
};

TEST_F(SceneNoteTest, FindersByKindAndPrivacy) {
    note("public");
    note("private", 1);
    note("gone");
    file.execute("UPDATE tblNote SET DeletedFlag = 1 WHERE NoteUUID = 'gone'");
    sceneNote("second", "s", 2, "public", 2);
    sceneNote("first", "s", 2, "private", 1);
    sceneNote("editor", "s", 5, "gone", 1);
    RetainedRecords<SceneNote> all(file.production());
    retainSceneNotesForSceneUUID(file.production(), all.list(), "s");
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all.list().back()->key(), QStringLiteral("second"));
    RetainedRecords<SceneNote> effects(file.production());
    retainSceneNotesForSceneUUIDForSceneNoteType(file.production(), effects.list(), "s", 2);
    EXPECT_EQ(effects.size(), 2u);
    RetainedRecords<SceneNote> visible(file.production());
    retainPublicSceneNotesForSceneUUIDForSceneNoteType(file.production(), visible.list(), "s", 2);
    ASSERT_EQ(visible.size(), 1u);
    EXPECT_EQ(visible.front()->key(), QStringLiteral("second"));
    EXPECT_TRUE(anyNotesForSceneUUIDForSceneNoteType(file.production(), "s", 5));
    EXPECT_FALSE(anyNotesForSceneUUIDForSceneNoteType(file.production(), "s", 1));
    EXPECT_EQ(sortBySortOrder(*all[0], *all[0]), 1);
    EXPECT_EQ(labelForSceneNoteType(6), QStringLiteral("Questions"));
    EXPECT_EQ(labelForSceneNoteType(9), QString());
}

TEST_F(SceneNoteTest, DeleteKeepsANoteThatAnotherSceneNoteFiles) {
    file.production().setPublishedDate(QStringLiteral("03/01/2024"));
    note("shared");
    note("own");
    sceneNote("original", "s", 2, "shared", 1);
    sceneNote("copy", "copied-scene", 2, "shared", 1);
    sceneNote("alone", "s", 3, "own", 2);

    ASSERT_TRUE(deleteSceneNoteUUID(file.production(), "original"));
    EXPECT_EQ(deletedFlag("tblSceneNote", "original"), 1);
    EXPECT_EQ(deletedFlag("tblNote", "shared"), 0);

    ASSERT_TRUE(deleteSceneNoteUUID(file.production(), "alone"));
    EXPECT_EQ(deletedFlag("tblSceneNote", "alone"), 1);
    EXPECT_EQ(deletedFlag("tblNote", "own"), 1);
    const QString group =
        file.queryText("SELECT DeleteGroupUUID FROM tblDataChangeLog WHERE RecordUUID = 'own'");
    EXPECT_EQ(group.size(), 36);
    EXPECT_EQ(file.queryText("SELECT DeleteGroupUUID FROM tblDataChangeLog WHERE RecordUUID = "
                             "'alone'"),
              group);
    const qint64 rows = file.queryInteger("SELECT COUNT(*) FROM tblDataChangeLog");
    ASSERT_TRUE(deleteSceneNoteUUID(file.production(), "alone"));  // a second call changes nothing
    EXPECT_EQ(file.queryInteger("SELECT COUNT(*) FROM tblDataChangeLog"), rows);
}

}  // namespace
}  // namespace kestrin
