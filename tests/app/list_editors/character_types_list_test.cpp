// The character types list on real production and master files: a new suffix carried into the
// numbers of the type's characters in the type's own unit of work, the built-in type that a
// production never deletes, drags left to the file owner, the sheet's refusals in their order and
// with their texts in each mode (a master list's deleted titles stay taken), the master list's
// delete question, and the starting episode character number stored as the window closes.

#include "app/list_editors/add_edit_list_entry_view_controller.h"
#include "app/list_editors/character_type_payload_editor.h"
#include "app/list_editors/character_types_kind.h"
#include "app/list_editors/list_editor_window_controller.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/dialogs/popover.h"
#include "kestrin/cast/cast_changes.h"
#include "kestrin/cast/character_type_repository.h"
#include "kestrin/crew/current_user.h"
#include "kestrin/records/participant.h"
#include "kestrin/settings/production_setting_keys.h"
#include "kestrin/settings/production_settings.h"
#include "support/files/master_file.h"
#include "support/files/production_file.h"
#include "support/log_capture.h"
#include "support/screenshot.h"
#include "support/signal_recorder.h"

#include <gtest/gtest.h>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>

namespace tarvo {
namespace {

// Builds a payload under the column keys that the character type sheet uses, so that it can be
// passed to the list and compared with what the sheet or list returns.
QVariantMap type(qint64 firstNumber, const char* suffix) {
    return {{QString::fromLatin1(kFirstNumberColumn), firstNumber},
            {QString::fromLatin1(kSuffixColumn), QLatin1String(suffix)}};
}

// Two live character types and the characters that test renumbering: 'extras' has suffix X and
// 'plain' has none. 'EXTRA' contains no digits, '5A' has a letter that its type does not call for,
// and 'gone' is deleted. The lists and windows work on the fixture's files, so it has to outlive
// them.
struct CharacterTypesFixture {
    CharacterTypesFixture() {
        // The tests need a current user who owns the file, since dragging depends on the owner
        // flag.
        EXPECT_TRUE(kestrin::setCurrentUserForTarvoSystemUserUUID(
            file.production(), QString::fromLatin1(test::ProductionFile::kOwnerUserUUID)));
        file.execute(
            "INSERT INTO tblCharacterType (CharacterTypeUUID, Title, FirstNumber, Suffix, "
            "SortOrder, DeletedFlag) VALUES ('extras', 'Extras', 100, 'X', 20, 0), ('plain', "
            "'Plain', 1, '', 21, 0)");
        file.execute(
            "INSERT INTO tblCharacter (CharacterUUID, CharacterTypeUUID, CharacterNumber, "
            "DeletedFlag) VALUES ('c100', 'extras', '100X', 0), ('c101', 'extras', '101X', 0), "
            "('extra', 'extras', 'EXTRA', 0), ('c5', 'plain', '5', 0), ('c5a', 'plain', '5A', 0), "
            "('gone', 'extras', '102X', 1)");
    }
    // In master mode the production is null and the list shows the master types. The refresh loads
    // the rows, so rows that a test inserts must be in the file before this call.
    PickList list(bool masterMode = false) {
        PickList made =
            makePickList(characterTypesKind(), masterMode ? nullptr : &file.production(),
                         &master.masterData(), QStringLiteral("u1"), masterMode);
        made.refresh();
        return made;
    }
    // Puts every character's number into one string, deleted characters included, so that one
    // comparison also catches a change to a row that should have been left alone. The inner query
    // sorts by UUID to keep the text the same from run to run.
    QString numbers() {
        return file.queryText(
            "SELECT group_concat(CharacterUUID || '=' || CharacterNumber, ' ') FROM (SELECT * "
            "FROM tblCharacter ORDER BY CharacterUUID)");
    }
    test::ProductionFile file;
    test::MasterFile master;
};

TEST(CharacterTypesList, ANewSuffixChangesTheNumbersOfTheTypesLiveCharacters) {
    // `announced` is the number of characterChanged signals, one for each number rewritten. In the
    // first case 100X and 101X become 100S and 101S, which makes 2; EXTRA has no digits and 102X
    // is deleted, so both stay. In the second, 5 and 5A both end as 5X.
    const struct {
        const char* key;
        const char* title;
        QVariantMap payload;
        const char* numbers;
        int announced;
    } cases[] = {
        {"extras", "Extras", type(100, "S"),
         "c100=100S c101=101S c5=5 c5a=5A extra=EXTRA gone=102X", 2},
        // Any letters around the number give way to the new suffix.
        {"plain", "Plain", type(1, "X"), "c100=100X c101=101X c5=5X c5a=5X extra=EXTRA gone=102X",
         2},
        // A new starting number alone renumbers nobody.
        {"extras", "Extras", type(200, "X"),
         "c100=100X c101=101X c5=5 c5a=5A extra=EXTRA gone=102X", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.numbers);
        // A new fixture for each case, because an edit changes the numbers that the next case
        // expects to start from.
        CharacterTypesFixture f;
        PickList list = f.list();
        // Connected just before the edit, so that the count holds the signals of that edit.
        test::SignalRecorder announced(f.file.production().changes<kestrin::CastChanges>(),
                                       &kestrin::CastChanges::characterChanged);
        EXPECT_EQ(list.edit(QLatin1String(c.key), QLatin1String(c.title), c.payload),
                  PickList::SaveResult::Saved);
        EXPECT_EQ(f.numbers(), QLatin1String(c.numbers));
        EXPECT_EQ(announced.count(), c.announced);
    }
}

TEST(CharacterTypesList, ACharacterTheFileRefusesLeavesTheTypesSuffixAsItWas) {
    CharacterTypesFixture f;
    PickList list = f.list();
    // The trigger refuses the change to c101 alone, so c100 could be renumbered without trouble.
    // That makes the checks below meaningful: c100 and the type's own suffix must also be as
    // before, which takes one transaction around all the writes.
    f.file.execute(
        "CREATE TRIGGER refuse BEFORE UPDATE ON tblCharacter WHEN NEW.CharacterUUID = 'c101' "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    test::LogCapture log;
    EXPECT_EQ(list.edit(QStringLiteral("extras"), QStringLiteral("Extras"), type(100, "S")),
              PickList::SaveResult::WriteFailed);
    EXPECT_EQ(f.file.queryText("SELECT Suffix FROM tblCharacterType WHERE CharacterTypeUUID = "
                               "'extras'"),
              QStringLiteral("X"));
    EXPECT_EQ(f.numbers(), QStringLiteral("c100=100X c101=101X c5=5 c5a=5A extra=EXTRA gone=102X"));
    // The list's own copy of the payload must still hold X as well; otherwise the window would
    // show a suffix that the file does not have.
    EXPECT_EQ(list.payloadAt(list.rowOf(QStringLiteral("extras"))), type(100, "X"));
}

TEST(CharacterTypesList, TheBuiltInTypeIsNeverDeletedInAProductionAndOnlyTheOwnerDrags) {
    CharacterTypesFixture f;
    // OR IGNORE keeps the row if the file already holds the built-in type under this key; a plain
    // INSERT could fail on the duplicate. The test looks the type up by the same key through
    // kScriptedCharactersTypeUUID.
    f.file.execute(
        "INSERT OR IGNORE INTO tblCharacterType (CharacterTypeUUID, Title, FirstNumber, "
        "SortOrder, DeletedFlag) VALUES ('0426f055-4d76-40fc-8810-a4bea2d54fb1', 'Scripted', 1, "
        "1, 0)");
    // Leaves 'plain' without live characters, which makes it deletable, while 'extras' still has
    // some and stays protected. Deleted characters do not count as use.
    f.file.execute("UPDATE tblCharacter SET DeletedFlag = 1 WHERE CharacterTypeUUID = 'plain'");
    PickList list = f.list();
    const int builtIn = list.rowOf(QLatin1String(kestrin::kScriptedCharactersTypeUUID));
    // rowOf() gives a negative row for an unknown key, and the checks below need a real one.
    ASSERT_GE(builtIn, 0);
    EXPECT_FALSE(list.mayDelete(builtIn));
    EXPECT_FALSE(list.mayDelete(list.rowOf(QStringLiteral("extras"))));
    EXPECT_TRUE(list.mayDelete(list.rowOf(QStringLiteral("plain"))));
    EXPECT_TRUE(list.mayDrag());
    // Changes the flag on the current user while the list stays the same object. The next answer
    // differs without a refresh, so the list asks for the flag each time.
    f.file.production().currentUser()->setFileOwnerFlag(0);
    EXPECT_FALSE(list.mayDrag());
    // The drop is refused by acceptDrop() itself, with an empty result for a key that exists, and
    // so does not rely on the view having asked mayDrag().
    EXPECT_TRUE(list.acceptDrop({QStringLiteral("CharacterType:plain")}, 0).empty());
    EXPECT_EQ(list.add(QStringLiteral("Crowd"), type(0, "C")),
              PickList::SaveResult::PayloadRefused);
    EXPECT_EQ(list.payloadRefusal(), QStringLiteral("The starting number cannot be 0."));
}

TEST(CharacterTypesList, TheSheetRefusesABlankTitleThenAZeroNumberThenATakenTitleInEachMode) {
    // `message` has two uses: with an alert title it is the alert's text, and with a null title it
    // is the FirstNumber expected in the file. The refusal cases run from the first check to the
    // last: a blank title wins over a zero number, and a zero number over a taken title. "extras"
    // is saved because it differs from "Extras" in case.
    const struct {
        bool master;
        const char* title;
        const char* number;
        const char* alertTitle;  // null: saved
        const char* message;
    } cases[] = {
        {false, "", "0", "Save Character Type", "The title cannot be blank."},
        {false, "Extras", "0", "Save Character Type", "The starting number cannot be 0."},
        {false, "Extras", "5", "Save Character Type", "This type already exists."},
        // A deleted production type gives its title up; letters after the number are dropped.
        {false, "Gone", "12abc", nullptr, "12"},
        {false, "extras", "3", nullptr, "3"},
        {true, "", "abc", "Save Character Type", "The title cannot be blank."},
        {true, "Extras", "abc", "Save Character Type", "The starting number cannot be 0."},
        {true, "Extras", "5", "Save Master Character Type", "This type already exists."},
        {true, "Retired", "5", "Save Master Character Type", "This type already exists."},
        {true, "Kids", "-5", nullptr, "-5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.title) + (c.master ? " master" : " production"));
        CharacterTypesFixture f;
        // 'Gone' is a deleted production title that can be used again. 'Retired', added to the
        // master file below, is also deleted but still counts as taken there.
        f.file.execute(
            "INSERT INTO tblCharacterType (CharacterTypeUUID, Title, FirstNumber, SortOrder, "
            "DeletedFlag) VALUES ('gone', 'Gone', 1, 22, 1)");
        f.master.execute(
            "INSERT INTO tblMasterCharacterType (MasterCharacterTypeUUID, TarvoSystemUserUUID, "
            "Title, FirstNumber, SortOrder, DeletedFlag) VALUES ('m-extras', 'u1', 'Extras', 100, "
            "20, 0), ('m-retired', 'u1', 'Retired', 1, 21, 1)");
        ListEditorWindowController window(characterTypesKind(),
                                          c.master ? nullptr : &f.file.production(),
                                          &f.master.masterData(), QStringLiteral("u1"), c.master);
        window.refreshView();
        window.show();
        ListEditorViewController* content = window.contentViewController();
        content->addEntry();
        ASSERT_TRUE(content->sheet());
        // The sheet hands out its payload editor as a general type. The cast gives null if the
        // kind supplied another editor, which the ASSERT catches before the fields are used.
        auto* editor = qobject_cast<CharacterTypePayloadEditor*>(content->sheet()->payloadEditor());
        ASSERT_TRUE(editor);
        content->sheet()->tfTitle()->setText(QString::fromUtf8(c.title));
        editor->tfNumber()->setText(QLatin1String(c.number));
        content->sheet()->save();
        if (!c.alertTitle) {
            EXPECT_FALSE(content->sheet());
            // A row shows the type's title alone.
            const int row = content->list().count() - 1;
            EXPECT_EQ(content->model().index(row).data().toString(), QString::fromUtf8(c.title));
            EXPECT_EQ(content->model().index(row).data(PickListModel::DetailRole).toString(),
                      QString());
            // The production query has to leave out deleted rows: after "Gone" is saved there are
            // two rows with that title, and the deleted one has number 1 where 12 is expected.
            // "Kids", the one title saved in master mode, has a single row.
            const char* stored =
                c.master ? "SELECT FirstNumber FROM tblMasterCharacterType WHERE Title = ?"
                         : "SELECT FirstNumber FROM tblCharacterType WHERE Title = ? AND "
                           "DeletedFlag = 0";
            EXPECT_EQ(QString::number(
                          c.master ? f.master.queryInteger(stored, {QString::fromUtf8(c.title)})
                                   : f.file.queryInteger(stored, {QString::fromUtf8(c.title)})),
                      QLatin1String(c.message));
            // A saved sheet is gone, so the checks on an open sheet and its alert below do not
            // apply.
            continue;
        }
        // Refused: the sheet stays open with what was typed.
        ASSERT_TRUE(content->sheet());
        ASSERT_TRUE(content->popover());
        auto* alert = qobject_cast<AlertViewController*>(content->popover()->contentWidget());
        ASSERT_TRUE(alert);
        // In master mode the alert's title depends on the reason: a blank title or a zero number
        // still gives "Save Character Type", while a taken title gives "Save Master Character
        // Type".
        EXPECT_EQ(alert->title(), QLatin1String(c.alertTitle));
        EXPECT_EQ(alert->message(), QLatin1String(c.message));
        EXPECT_EQ(content->sheet()->tfTitle()->text(), QString::fromUtf8(c.title));
    }
}

TEST(CharacterTypesList, TheMasterListAsksToDeleteAMasterCharacterType) {
    for (const bool master : {false, true}) {
        SCOPED_TRACE(master);
        CharacterTypesFixture f;
        // Both files get a "Kids" type in both passes, under different keys, so the row is found
        // by the key that belongs to the mode. Neither has characters, which would otherwise keep
        // the production type from being deleted.
        f.master.execute(
            "INSERT INTO tblMasterCharacterType (MasterCharacterTypeUUID, TarvoSystemUserUUID, "
            "Title, FirstNumber, SortOrder, DeletedFlag) VALUES ('m-kids', 'u1', 'Kids', 1, 20, "
            "0)");
        f.file.execute(
            "INSERT INTO tblCharacterType (CharacterTypeUUID, Title, FirstNumber, SortOrder, "
            "DeletedFlag) VALUES ('kids', 'Kids', 1, 22, 0)");
        ListEditorWindowController window(characterTypesKind(),
                                          master ? nullptr : &f.file.production(),
                                          &f.master.masterData(), QStringLiteral("u1"), master);
        window.refreshView();
        window.show();
        ListEditorViewController* content = window.contentViewController();
        const int row =
            content->list().rowOf(master ? QStringLiteral("m-kids") : QStringLiteral("kids"));
        ASSERT_GE(row, 0);
        content->tableView()->selectionModel()->select(content->model().index(row),
                                                       QItemSelectionModel::ClearAndSelect);
        // isVisible() is true just when the window around the button is shown too, so show() has
        // to come first. The row must also be selected before the button can be clicked.
        ASSERT_TRUE(content->cmdDelete()->isVisible());
        // The click does no more than raise the question, and the test leaves it unanswered.
        content->cmdDelete()->click();
        ASSERT_TRUE(content->popover());
        auto* alert = qobject_cast<AlertViewController*>(content->popover()->contentWidget());
        ASSERT_TRUE(alert);
        EXPECT_EQ(alert->title(), master ? QStringLiteral("Delete Master Character Type")
                                         : QStringLiteral("Delete Character Type"));
        EXPECT_EQ(
            alert->message(),
            master ? QStringLiteral("Are you sure you want to delete this master character type?")
                   : QStringLiteral("Are you sure you want to delete this character type?"));
    }
}

TEST(CharacterTypesList, TheStartingEpisodeNumberIsStoredAsTheWindowClosesAndZeroStoresThirty) {
    // The text is read up to the first character that is not part of a number: "12abc" gives 12
    // and "abc" gives 0. A result of 0 is stored as 30, whether it was typed or came from
    // unreadable text.
    const struct {
        const char* typed;
        const char* stored;
    } cases[] = {{"0", "30"}, {"abc", "30"}, {"12abc", "12"}, {"45", "45"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        CharacterTypesFixture f;
        // Made with new because close() may delete the window. One on the stack would need
        // WA_DeleteOnClose turned off before it is closed.
        auto* window =
            new ListEditorWindowController(characterTypesKind(), &f.file.production(),
                                           &f.master.masterData(), QStringLiteral("u1"), false);
        window->refreshView();
        window->show();
        QLineEdit* field = window->contentViewController()->numberSettingField();
        ASSERT_TRUE(field);
        // The field shows 30 before anything has been typed, the same number that a zero falls
        // back to.
        EXPECT_EQ(field->text(), QStringLiteral("30"));
        // Both sides are wrapped so that the characters are compared; comparing the two pointers
        // would not do that. One screenshot is enough, so the other cases skip it.
        if (QLatin1String(c.typed) == QLatin1String("45")) {
            test::saveScreenshot(window, QStringLiteral("list_editors/character_types"));
        }
        // The text is set without any signal that editing has ended, so it is the close on the
        // next line that has to store it.
        field->setText(QLatin1String(c.typed));
        window->close();
        // Read from the production's settings and not from the field, since the window and its
        // widgets may no longer exist after the close.
        EXPECT_EQ(
            kestrin::settingValueForKey(f.file.production(),
                                        QLatin1String(kestrin::TRStartingEpisodeCharacterNumber)),
            QLatin1String(c.stored));
    }
}

TEST(CharacterTypesList, TheSheetReadsTheStartingNumberWholeAndTheSuffixAsTyped) {
    const ListEditorKind kind = characterTypesKind();
    // The flags are master mode and adding, so this is a production sheet for a new type. The last
    // sheet in this test has them the other way round and is titled as a master edit.
    AddEditListEntryViewController adding(kind, false, true, QString());
    EXPECT_EQ(adding.lblTitle()->text(), QStringLiteral("Add Character Type"));
    auto* editor = qobject_cast<CharacterTypePayloadEditor*>(adding.payloadEditor());
    ASSERT_TRUE(editor);
    // A new type starts at number 1, a value that the list accepts, so a user who fills in nothing
    // but the title is not refused for the number.
    EXPECT_EQ(editor->tfNumber()->text(), QStringLiteral("1"));
    editor->tfNumber()->setText(QStringLiteral("-5"));
    editor->tfSuffix()->setText(QStringLiteral(" b"));
    // A negative number is kept, and the suffix keeps its leading space: it is not trimmed.
    EXPECT_EQ(adding.payload(), type(-5, " b"));
    editor->tfNumber()->setText(QStringLiteral("abc"));
    // Text without a number reads as 0, which the list refuses when it saves; the sheet itself
    // raises no error.
    EXPECT_EQ(adding.payload(), type(0, " b"));
    editor->tfNumber()->setText(QStringLiteral(" 12abc"));
    // Spaces before the number are skipped and letters after it dropped, so " 12abc" gives 12. The
    // suffix keeps its space through all of these, as each field is read on its own.
    EXPECT_EQ(adding.payload(), type(12, " b"));
    AddEditListEntryViewController masterEditing(kind, true, false, QStringLiteral("Extras"),
                                                 type(100, "X"));
    EXPECT_EQ(masterEditing.lblTitle()->text(), QStringLiteral("Edit Master Character Type"));
}

}  // namespace
}  // namespace tarvo
