// Action notes: the take list a note shows in its scene, the notes of the lined script, the
// version stamp, and the delete of a note with its links as one action.

#include "kestrin/continuity/action_note_repository.h"
#include "kestrin/continuity/dialog_change_repository.h"

#include "kestrin/core/repository.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/platform/localized_strings.h"
#include "kestrin/schema/scheduling_database_tables.h"
#include "kestrin/settings/production_setting_keys.h"
#include "kestrin/settings/production_settings.h"

#include "support/files/production_file.h"
#include "support/files/refused_writes.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

// Tests how action notes and dialogue changes are shown, listed, stamped and deleted, on a file
// where one scene has five takes in two shots. SetUp makes the tables and the shots, takes and
// paragraphs that the tests share; addNote then adds a note with its links, and textOf reads that
// note back and gives its text for the scene. Tests of other columns insert their own rows. The
// delete tests set a published date first and read the change log for the order and the group of
// the writes. The translations are shared beyond one test, so a test that sets them clears them
// again.
class ActionNotes : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(file.isOpen());
        // A new file lacks the continuity tables, so they are made before the first insert.
        SchedulingDatabaseTables::createInitialOskelarTables(file.database());
        // 12A (takes 1, 2, 3) starts before 12B (takes 1, 2); 12B's take 1 has no keeper clip.
        file.execute(
            "INSERT INTO tblShot (ShotUUID, Slates) VALUES ('a', '12A'), ('b', '12B'), "
            "('elsewhere', '30')");
        file.execute(
            "INSERT INTO tblShotScene (ShotSceneUUID, ShotUUID, SceneUUID) VALUES "
            "('la', 'a', 'scene'), ('lb', 'b', 'scene'), ('le', 'elsewhere', 'other')");
        // The start times put 12A before 12B. Take e1 starts before them all, but its shot belongs
        // to another scene, so it must not turn up in this scene's lists.
        file.execute(
            "INSERT INTO tblTake (TakeUUID, ShotUUID, TakeNumber, StartDateTime) VALUES "
            "('a1', 'a', 1, '2020-01-09 08:00:00'), ('a2', 'a', 2, '2020-01-09 08:10:00'), "
            "('a3', 'a', 3, '2020-01-09 08:20:00'), ('b1', 'b', 1, '2020-01-09 09:00:00'), "
            "('b2', 'b', 2, '2020-01-09 09:10:00'), ('e1', 'elsewhere', 1, "
            "'2020-01-09 07:00:00')");
        file.execute(
            "INSERT INTO tblTakeCameraSetting (TakeCameraSettingUUID, TakeUUID) VALUES "
            "('sb1', 'b1')");
        // A take without clips is still listed; b1 has one clip and its status is NG, which keeps
        // it out of the list.
        file.execute(
            "INSERT INTO tblClip (ClipUUID, TakeCameraSettingUUID, ClipStatus) VALUES "
            "('cb1', 'sb1', 'NG')");
        // Paragraph "sp" comes second by page order though it is inserted first, so the two orders
        // can be told apart.
        file.execute(
            "INSERT INTO tblScriptPart (ScriptPartUUID, SceneUUID, PageOrder) VALUES "
            "('sp', 'scene', 2), ('sp-early', 'scene', 1)");
    }

    // A note of paragraph "sp" linked to the takes.
    void addNote(const char* key, const QStringList& takes, qint64 firstShot = 0,
                 qint64 changeType = 1, qint64 position = 2) {
        file.execute(
            "INSERT INTO tblActionNote (ActionNoteUUID, ScriptPartUUID, LinkWord, FirstShotFlag, "
            "ChangeType, LinkWordPosition) VALUES (?, 'sp', 'door', ?, ?, ?)",
            {QString::fromLatin1(key), QString::number(firstShot), QString::number(changeType),
             QString::number(position)});
        for (const QString& take : takes) {
            // The link's key is the note's key followed by the take's, such as "examplea3", so
            // notes can share a take without sharing a link key.
            file.execute(
                "INSERT INTO tblActionNoteTake (ActionNoteTakeUUID, ActionNoteUUID, TakeUUID) "
                "VALUES (?, ?, ?)",
                {QString::fromLatin1(key) + take, QString::fromLatin1(key), take});
        }
    }

    QString textOf(const char* key) {
        // The note is read from the file rather than kept from addNote. A missing one gives its
        // own text, because an empty text is a valid answer for a note with no takes to show.
        const auto note = getRecordForUUID<ActionNote>(file.production(), QString::fromLatin1(key));
        return note ? slatesTakesForActionNote(file.production(), *note, QStringLiteral("scene"))
                    : QStringLiteral("(no note)");
    }

    tarvo::test::ProductionFile file;
};

TEST_F(ActionNotes, TheTakeListNamesTheLinkedKeeperTakesShotByShot) {
    // With no translations the display keys come out as themselves, which the expected texts rely
    // on.
    setLocalizedStrings({});
    // Type 1 adds a label chosen by the position: 1 NOTEON, 2 NOTEAFTER, 3 NOTEBEFORE. Type 0 or
    // position 4 leaves the bare word. The links are given out of order, yet "example" shows
    // 12A:1,3 before 12B:2. When no take is left to show, the label and word go too, unless the
    // first-shot flag is set, which shows them without a list. "all" counts b1 although it is not
    // listed on its own.
    const struct {
        const char* key;
        QStringList takes;
        qint64 firstShot;
        qint64 changeType;
        qint64 position;
        const char* text;
    } cases[] = {
        {"example", {"a3", "b2", "a1"}, 0, 1, 2, "12A:1,3 12B:2   NOTEAFTER: door"},
        {"one-shot", {"a2", "a1"}, 0, 1, 1, "12A:1,2   NOTEON: door"},
        {"before", {"b2"}, 0, 1, 3, "12B:2   NOTEBEFORE: door"},
        {"no-label", {"a1"}, 0, 0, 2, "12A:1   door"},
        {"bad-position", {"a1"}, 0, 1, 4, "12A:1   door"},
        {"no-keeper", {"b1"}, 0, 1, 2, ""},
        {"no-links", {}, 0, 1, 2, ""},
        {"first-shot", {"a1"}, 1, 1, 1, "NOTEON: door"},
        {"all", {"a1", "a2", "a3", "b1", "b2"}, 0, 1, 2, "ALLTAKES   NOTEAFTER: door"},
        // Five links, but one names a take of another scene: not every take of this one.
        {"five-not-all",
         {"a1", "a2", "a3", "b2", "e1"},
         0,
         1,
         2,
         "12A:1,2,3 12B:2   NOTEAFTER: door"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        // The notes pile up in one file, so each text also shows that the links of the earlier
        // notes are left out.
        addNote(c.key, c.takes, c.firstShot, c.changeType, c.position);
        EXPECT_EQ(textOf(c.key), QString::fromLatin1(c.text));
    }
}

TEST_F(ActionNotes, TheDisplayKeysGoThroughTheTranslations) {
    setLocalizedStrings({{QStringLiteral("ALLTAKES"), QStringLiteral("Kaikki otot")},
                         {QStringLiteral("NOTEON"), QStringLiteral("Kohdassa")}});
    // All five takes at position 1 use both translated keys in one text; the word "door" is the
    // note's own and stays as it is.
    addNote("all", {"a1", "a2", "a3", "b1", "b2"}, 0, 1, 1);
    EXPECT_EQ(textOf("all"), QStringLiteral("Kaikki otot   Kohdassa: door"));
    // A failed EXPECT does not end the test, so this runs even then and the next test starts
    // without translations.
    setLocalizedStrings({});
}

TEST_F(ActionNotes, TheLinedScriptListsIncludedNotesByParagraphAndAnchor) {
    // Anchor 40 is inserted before anchor 10 to show the sorting. The hidden and deleted notes
    // have the smallest anchors, 5 and 1, so either would head the list if it were let in.
    file.execute(
        "INSERT INTO tblActionNote (ActionNoteUUID, ScriptPartUUID, LinkWordRangeLocation, "
        "IncludeOnLinedScriptFlag, DeletedFlag) VALUES ('late-40', 'sp', 40, 1, 0), "
        "('late-10', 'sp', 10, 1, 0), ('hidden', 'sp', 5, 0, 0), ('deleted', 'sp', 1, 1, 1), "
        "('early-90', 'sp-early', 90, 1, 0)");
    Production& production = file.production();
    RecordList<ScriptPart> paragraphs;
    // Descending page order puts "sp" ahead of "sp-early", so a result sorted by page instead of
    // by the list given would differ.
    retainRecords(production, paragraphs,
                  Query::built(QStringLiteral("SELECT ScriptPartUUID FROM tblScriptPart ORDER BY "
                                              "PageOrder DESC")));
    const auto keys = [](const RecordList<ActionNote>& notes) {
        QStringList names;
        for (const auto& note : notes) {
            names.append(note->key());
        }
        return names;
    };
    // Without the setting the list is empty, although three notes qualify.
    EXPECT_TRUE(actionNotesForScriptParts(production, paragraphs).empty());
    // This call does more than check: the setting is absent before it and counts as on after it,
    // since the same question now finds notes.
    ASSERT_TRUE(verifySettingKeyExists(production,
                                       QString::fromLatin1(OSKELARShowActionNotesOnLinedScriptFlag),
                                       QStringLiteral("1")));
    // The paragraphs in the order given (sp first), each one's notes by anchor.
    EXPECT_EQ(keys(actionNotesForScriptParts(production, paragraphs)),
              (QStringList{QStringLiteral("late-10"), QStringLiteral("late-40"),
                           QStringLiteral("early-90")}));
    // The paragraphs were retained into a plain list, which does not give them back by itself, so
    // they are released once the last use is over.
    releaseRecords(production, paragraphs, false);
}

TEST_F(ActionNotes, ANoteMadeAndInsertedIsListedForTheLinedScript) {
    const auto note = std::make_shared<ActionNote>();
    EXPECT_EQ(note->includeOnLinedScriptFlag(), 1);
    // The flag of 1 is the record's starting value, not an edit, so a new note is not dirty.
    EXPECT_FALSE(note->isDirty());
    note->setScriptPartUUID(QStringLiteral("sp"));
    // A drawing client's place of the note is held on the record, never stored.
    note->setSplitAtY(-40);
    note->setDisplayRect(QRectF(1.5, 2, 30, 12.25));
    UnitOfWork unit(file.production());
    ASSERT_TRUE(unit.insert(note));
    ASSERT_TRUE(unit.commit());
    EXPECT_EQ(note->splitAtY(), -40);
    EXPECT_EQ(note->displayRect(), QRectF(1.5, 2, 30, 12.25));
    // This is a separate object filled from the row, so it lacks the drawing values that the
    // inserted note still holds.
    const auto loaded = loadRecord<ActionNote>(file.production(), note->key());
    EXPECT_EQ(loaded->splitAtY(), 0);
    EXPECT_TRUE(loaded->displayRect().isNull());
    // The column's default is 0, so the insert has to write the 1 even though nobody set it on the
    // record.
    EXPECT_EQ(file.queryInteger("SELECT IncludeOnLinedScriptFlag FROM tblActionNote WHERE "
                                "ActionNoteUUID = ?",
                                {note->key()}),
              1);
    // A row written without the column still takes the file's default.
    file.execute("INSERT INTO tblActionNote (ActionNoteUUID) VALUES ('bare')");
    EXPECT_EQ(loadRecord<ActionNote>(file.production(), QStringLiteral("bare"))
                  ->includeOnLinedScriptFlag(),
              0);
}

TEST_F(ActionNotes, StampingAVersionLeavesStampedAndPassedOverNotes) {
    file.execute(
        "INSERT INTO tblActionNote (ActionNoteUUID, ScriptPartUUID, ChangeType, "
        "ScriptPartVersion) VALUES ('new', 'sp', 0, 0), ('stamped', 'sp', 0, 2), "
        "('passed', 'sp', -1, 0), ('elsewhere', 'sp-early', 0, 0)");
    // Only "new" meets all the conditions: it is of this paragraph, has version 0 and a change
    // type other than -1. "stamped" already has version 2, "passed" has type -1 and "elsewhere" is
    // of the other paragraph.
    EXPECT_TRUE(setActionNoteVersionForScriptPartUUID(file.production(), 7, QStringLiteral("sp")));
    const auto version = [&](const char* key) {
        return file.queryInteger(
            "SELECT ScriptPartVersion FROM tblActionNote WHERE ActionNoteUUID = ?",
            {QString::fromLatin1(key)});
    };
    EXPECT_EQ(version("new"), 7);
    EXPECT_EQ(version("stamped"), 2);
    EXPECT_EQ(version("passed"), 0);
    EXPECT_EQ(version("elsewhere"), 0);
}

TEST_F(ActionNotes, DeletingANoteWritesTheNoteFirstThenItsLinksUnderOneGroup) {
    addNote("note", {"a1", "a2"});
    // Set after the note is made, so the file counts as published when the delete is logged.
    file.production().setPublishedDate(QStringLiteral("01/09/2020"));
    EXPECT_TRUE(deleteActionNote(file.production(), QStringLiteral("note")));
    // The inner query sorts by log ID, so the joined names show the order in which the deletes
    // were written.
    EXPECT_EQ(file.queryText("SELECT group_concat(TableName, ',') FROM (SELECT TableName FROM "
                             "tblDataChangeLog WHERE ChangeType = 'D' ORDER BY DataChangeLogID)"),
              QStringLiteral("tblActionNote,tblActionNoteTake,tblActionNoteTake"));
    EXPECT_EQ(file.queryInteger("SELECT COUNT(DISTINCT DeleteGroupUUID) FROM tblDataChangeLog "
                                "WHERE ChangeType = 'D'"),
              1);
    // Links are flagged, not removed: two rows of 1 add up to 2.
    EXPECT_EQ(file.queryInteger("SELECT SUM(DeletedFlag) FROM tblActionNoteTake"), 2);
}

TEST_F(ActionNotes, ARefusedDeleteKeepsTheNoteAndItsLinks) {
    addNote("note", {"a1", "a2"});
    // The note is written before its links, so a refusal at the link table comes when the note is
    // already flagged. Both must be live again afterwards.
    tarvo::test::forEachRefusedWrite(
        file,
        "CREATE TRIGGER refuse BEFORE UPDATE ON tblActionNoteTake BEGIN SELECT RAISE(ABORT, "
        "'refused'); END",
        [&] {
            EXPECT_FALSE(deleteActionNote(file.production(), QStringLiteral("note")));
            // TOTAL gives 0 when there is nothing to add up, where SUM would give NULL.
            EXPECT_EQ(file.queryInteger("SELECT TOTAL(DeletedFlag) FROM tblActionNote"), 0);
            EXPECT_EQ(file.queryInteger("SELECT TOTAL(DeletedFlag) FROM tblActionNoteTake"), 0);
        });
}

TEST_F(ActionNotes, ADialogueChangeShowsItsTakesAndDeletesWithItsLinksTheSameWay) {
    setLocalizedStrings({});
    file.execute(
        "INSERT INTO tblDialogChange (DialogChangeUUID, ScriptPartUUID, LinkWord, ChangeType, "
        "LinkWordPosition) VALUES ('change', 'sp', 'line', 1, 1), ('all', 'sp', 'line', 0, 0)");
    file.execute(
        "INSERT INTO tblDialogChangeTake (DialogChangeTakeUUID, DialogChangeUUID, TakeUUID) "
        "VALUES ('c-a3', 'change', 'a3'), ('c-b2', 'change', 'b2'), ('all-a1', 'all', 'a1'), "
        "('all-a2', 'all', 'a2'), ('all-a3', 'all', 'a3'), ('all-b1', 'all', 'b1'), "
        "('all-b2', 'all', 'b2')");
    Production& production = file.production();
    const auto textOfChange = [&](const char* key) {
        // The record is used without a null check, so the key must be one of the two changes
        // inserted above.
        const auto change = getRecordForUUID<DialogChange>(production, QString::fromLatin1(key));
        return slatesTakesForDialogChange(production, *change, QStringLiteral("scene"));
    };
    // A change's list is introduced by its type (1: its word), not followed by a place.
    EXPECT_EQ(textOfChange("change"), QStringLiteral("line NOTEIN: 12A:3 12B:2"));
    // Type 0 leaves out the link word as well as the label, where a note of type 0 keeps its word.
    // Here too b1 counts towards all the takes.
    EXPECT_EQ(textOfChange("all"), QStringLiteral("ALLTAKES"));

    production.setPublishedDate(QStringLiteral("01/09/2020"));
    EXPECT_TRUE(deleteDialogChange(production, QStringLiteral("change")));
    EXPECT_EQ(file.queryText("SELECT group_concat(TableName, ',') FROM (SELECT TableName FROM "
                             "tblDataChangeLog WHERE ChangeType = 'D' ORDER BY DataChangeLogID)"),
              QStringLiteral("tblDialogChange,tblDialogChangeTake,tblDialogChangeTake"));
    EXPECT_EQ(file.queryInteger("SELECT COUNT(DISTINCT DeleteGroupUUID) FROM tblDataChangeLog "
                                "WHERE ChangeType = 'D'"),
              1);
    // Two of the seven links are flagged; the five of the other change stay live.
    EXPECT_EQ(file.queryInteger("SELECT TOTAL(DeletedFlag) FROM tblDialogChangeTake"), 2);
}

}  // namespace
}  // namespace kestrin
