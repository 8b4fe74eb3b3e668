// The note panes of the call-sheet window on a real file: the header and footer pane's fields,
// buttons and time fields under a 12- and a 24-hour locale, the delete question that acts on the
// note it was asked for, drags that only their own list takes, the notes pane's kinds and the
// on-site pane, which lists a note whose include box was cleared.

#include "app/callsheet_editor/panes/call_sheet_header_footer_pane.h"
#include "app/callsheet_editor/panes/call_sheet_note_list_view.h"
#include "app/callsheet_editor/panes/call_sheet_notes_pane.h"
#include "app/callsheet_panels/call_sheet_note_row_delegate.h"
#include "app/callsheet_panels/call_sheet_pane_registry.h"
#include "app/callsheet_panels/call_sheet_time_field.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/dialogs/select_time_view_controller.h"
#include "kestrin/core/repository.h"
#include "kestrin/crew/current_user.h"
#include "pane_test_host.h"
#include "support/app/change_not_saved_text.h"
#include "support/app/model_checking.h"
#include "support/files/refused_writes.h"
#include "support/files/refusing_connection.h"
#include "support/locale_guard.h"
#include "support/screenshot.h"

#include <gtest/gtest.h>
#include <QAbstractItemModelTester>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMimeData>
#include <QPersistentModelIndex>
#include <QPlainTextEdit>
#include <QPushButton>
#include <memory>

namespace tarvo {
namespace {

// Writes one note as two linked rows: the call-sheet row under `key` and its text row under "t"
// plus `key`. For example, key "h1" with type 1 and order 1 gives the row h1 pointing at the text
// row th1, which reads "Note h1". Both rows name the day d1, so a test adds that day through its
// host as well. Calls that leave out `entity` and `include` get a note with no item and its
// include flag set.
void addNote(test::ProductionFile& file, const QString& key, int type, int order,
             const QString& entity = QString(), int include = 1) {
    file.execute(
        "INSERT INTO tblCallSheetNote (CallSheetNoteUUID, StripBoardDayUUID, CallSheetNoteType, "
        "EntityUUID, SortOrder, NoteUUID, DeletedFlag, IncludeOnCallSheetFlag) VALUES (?, 'd1', "
        "?, ?, ?, ?, 0, ?)",
        {key, QString::number(type), entity, QString::number(order), QStringLiteral("t") + key,
         QString::number(include)});
    // The text row is tied to the day, not to the call-sheet row; the only link between the two is
    // NoteUUID, so both statements must build the "t" key in the same way.
    file.execute(
        "INSERT INTO tblNote (NoteUUID, EntityUUID, Note, DeletedFlag, BackgroundColor, "
        "TextColor) VALUES (?, 'd1', ?, 0, '255|255|200|255', '0|0|128|255')",
        {QStringLiteral("t") + key, QStringLiteral("Note ") + key});
}

// The on-site item "Generator" (gen) that on-site notes name.
void addGenerator(test::ProductionFile& file) {
    file.execute(
        "INSERT INTO tblOnSiteItem (OnSiteItemUUID, Title, SortOrder, DeletedFlag) VALUES "
        "('gen', 'Generator', 1, 0)");
}

// The day as the file holds it.
kestrin::StripBoardDayPtr storedDay(test::ProductionFile& file) {
    // Loads by the fixed key d1, which is also the day that addNote writes its rows for.
    return kestrin::loadRecord<kestrin::StripBoardDay>(file.production(), QStringLiteral("d1"));
}

// Builds a pane by the name it is registered under and takes ownership of it. Callers that need
// more than the base class cast the result themselves.
std::unique_ptr<CallSheetPane> makePane(const char* identifier) {
    return std::unique_ptr<CallSheetPane>(
        CallSheetPaneRegistry::instantiate(QLatin1String(identifier), QString()));
}

TEST(CallSheetHeaderFooterPane, ButtonsAndFieldsFollowThePermission) {
    // Each permission gets its own file, host and pane, so nothing carries over from the first
    // pass to the second.
    for (bool mayManage : {true, false}) {
        test::ProductionFile file;
        test::PaneTestHost host(file);
        host.addDay();
        // The permission is set before the pane is shown. A test that changes it on a pane already
        // shown has to hand the day over again with setStripBoardDay.
        host.mayManage = mayManage;
        addNote(file, QStringLiteral("h1"), 1, 1);
        auto pane = makePane("callSheetHeaderFooterViewController");
        auto* headerFooter = dynamic_cast<CallSheetHeaderFooterPane*>(pane.get());
        ASSERT_TRUE(headerFooter);
        host.show(*pane);
        // Walks the pane's lists by casting 0 to 3 to the List enumeration, so the loop depends on
        // the enumerators being numbered without gaps from 0.
        for (int list = 0; list < 4; ++list) {
            auto* view = headerFooter->list(CallSheetHeaderFooterPane::List(list));
            EXPECT_EQ(view->cmdAdd()->isVisibleTo(pane.get()), mayManage);
            // The delete button stays hidden even for a manager because no row is selected yet;
            // selecting one brings it out, as the delete test below relies on.
            EXPECT_FALSE(view->cmdDelete()->isVisibleTo(pane.get()));
        }
        // The type 1 note lands in the front header list, whether or not the user may manage the
        // sheet.
        EXPECT_EQ(headerFooter->list(CallSheetHeaderFooterPane::HeaderFront)->list().count(), 1);
        EXPECT_EQ(headerFooter->tfHeaderNote()->isReadOnly(), !mayManage);
        EXPECT_EQ(headerFooter->cmdSelectSunrise()->isVisibleTo(pane.get()), mayManage);
        if (mayManage) {
            const test::Screenshot shot = test::saveScreenshot(
                pane.get(), QStringLiteral("callsheet_panes/header_footer_pane"));
            EXPECT_EQ(shot.size, pane->size());
            EXPECT_FALSE(shot.texts.isEmpty());
        }
        pane->cleanHouse();
    }
}

TEST(CallSheetHeaderFooterPane, TemperaturesAndSunriseAreStoredUnderBothTimeStyles) {
    struct Case {
        const char* locale;
        const char* typed;
        const char* stored;
    };
    // The first two rows show that the 12-hour locale takes a time with and without the PM marker:
    // "7:15 PM" becomes 19:15:00 and "06:30" is read as morning. The Finnish row uses a dot as
    // separator. The last row shows that emptying the field clears the stored time, unlike
    // unreadable text, which is refused further down.
    const Case cases[] = {{"en_US", "7:15 PM", "19:15:00"},
                          {"en_US", "06:30", "06:30:00"},
                          {"fi_FI", "19.15", "19:15:00"},
                          {"fi_FI", "", ""}};
    for (const Case& c : cases) {
        // The locale is put in place before the pane is built, since both the text shown in the
        // time field and the reading of what is typed depend on it.
        test::LocaleGuard locale(c.locale);
        test::ProductionFile file;
        test::PaneTestHost host(file);
        host.addDay();
        CallSheetHeaderFooterPane pane;
        host.show(pane);
        // The day starts with the sunrise 06:05:00. The expected text comes from shownTime, so the
        // check holds for either time style.
        EXPECT_EQ(pane.tfSunrise()->text(), CallSheetTimeField::shownTime("06:05:00"));
        pane.tfSunrise()->setText(QLatin1String(c.typed));
        // QLineEdit::setText does not emit editingFinished, so the handler is called directly to
        // stand for the user leaving the field.
        pane.fieldEditingFinished(pane.tfSunrise());
        EXPECT_EQ(storedDay(file)->sunrise(), QLatin1String(c.stored))
            << c.locale << " " << c.typed;
        pane.cleanHouse();
    }
    test::ProductionFile file;
    test::PaneTestHost host(file);
    host.addDay();
    CallSheetHeaderFooterPane pane;
    host.show(pane);
    pane.tfHighTemperature()->setText(QStringLiteral("25"));
    pane.fieldEditingFinished(pane.tfHighTemperature());
    EXPECT_EQ(file.queryInteger("SELECT TemperatureHigh FROM tblStripBoardDay"), 25);
    pane.tfLowTemperature()->setText(QStringLiteral("warm"));
    pane.fieldEditingFinished(pane.tfLowTemperature());
    // Text that is not a number counts as 0, and the field is rewritten to show the 0 that went
    // into the file. Temperatures thus differ from times, where unreadable text is not stored.
    EXPECT_EQ(pane.tfLowTemperature()->text(), QStringLiteral("0"));
    EXPECT_EQ(file.queryInteger("SELECT TemperatureLow FROM tblStripBoardDay"), 0);
    // An unreadable time keeps the stored one and asks.
    pane.tfSunset()->setText(QStringLiteral("late"));
    pane.fieldEditingFinished(pane.tfSunset());
    EXPECT_TRUE(pane.popover());
    // The sunset is still empty, so "late" was neither stored as it stands nor turned into some
    // time.
    EXPECT_EQ(storedDay(file)->sunset(), QString());
    // The picker's erase stores no time.
    pane.tfSunrise()->setText(QString());
    // No picker is passed, so the outcome has to come from the field, whose text was just emptied.
    // The sunrise was 06:05:00 until then, which makes the empty value a real change.
    pane.selectTimeViewSelectedTimeForTextField(nullptr, pane.tfSunrise());
    EXPECT_EQ(storedDay(file)->sunrise(), QString());
    pane.cleanHouse();
}

TEST(CallSheetNoteListView, TheDeleteAnswerActsOnTheNoteItWasAskedFor) {
    test::ProductionFile file;
    test::PaneTestHost host(file);
    host.addDay();
    // Type 3 notes belong to the footnote list; orders 1 and 2 put "a" in row 0 and "b" in row 1.
    addNote(file, QStringLiteral("a"), 3, 1);
    addNote(file, QStringLiteral("b"), 3, 2);
    CallSheetHeaderFooterPane pane;
    host.show(pane);
    CallSheetNoteListView* view = pane.list(CallSheetHeaderFooterPane::Footnotes);
    // Making a row current is enough to select the note, and that is what shows the delete button.
    view->table()->setCurrentIndex(view->model().index(0));
    EXPECT_TRUE(view->cmdDelete()->isVisibleTo(&pane));
    view->deleteSelected();
    ASSERT_TRUE(view->popover());
    auto* alert = qobject_cast<AlertViewController*>(view->popover()->contentWidget());
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->alertName(), QStringLiteral("deleteFootnote"));
    EXPECT_EQ(alert->title(), QStringLiteral("Delete Footnote"));
    // "No" deletes nothing and keeps the delete button for the selected row.
    alert->button(1)->click();
    EXPECT_EQ(view->list().count(), 2);
    EXPECT_TRUE(view->cmdDelete()->isVisibleTo(&pane));
    view->deleteSelected();
    // The alert is fetched again because the earlier pointer belongs to the question that was
    // already answered.
    alert = qobject_cast<AlertViewController*>(view->popover()->contentWidget());
    // The selection moves on before "Yes".
    view->table()->setCurrentIndex(view->model().index(1));
    // "b" is selected by now, so a handler that looked up the selection at this point would delete
    // the wrong note. The question has to remember "a" from the time it was asked.
    alert->button(2)->click();
    // Deleting only marks the row: it stays in the table with DeletedFlag 1, and the list leaves
    // it out.
    EXPECT_EQ(file.queryInteger("SELECT DeletedFlag FROM tblCallSheetNote WHERE "
                                "CallSheetNoteUUID = 'a'"),
              1);
    EXPECT_EQ(file.queryInteger("SELECT DeletedFlag FROM tblCallSheetNote WHERE "
                                "CallSheetNoteUUID = 'b'"),
              0);
    ASSERT_EQ(view->list().count(), 1);
    EXPECT_EQ(view->list().noteAt(0)->callSheetNoteUUID(), QStringLiteral("b"));
    pane.cleanHouse();
}

// A day with three front and three back header notes (f0..f2, b0..b2, orders 1 to 3), shown.
struct HeaderNotes {
    // The order of these members matters. The host is built on the file, and members are destroyed
    // in reverse order, so the pane goes first, then the host, then the file.
    test::ProductionFile file;
    test::PaneTestHost host{file};
    CallSheetHeaderFooterPane pane;

    HeaderNotes() {
        host.addDay();
        // Pass i gives both lists a note of order i + 1, so row i of the front list is f0, f1 or
        // f2 and row i of the back list is b0, b1 or b2.
        for (int i = 0; i < 3; ++i) {
            addNote(file, QStringLiteral("f%1").arg(i), 1, i + 1);
            addNote(file, QStringLiteral("b%1").arg(i), 2, i + 1);
        }
        host.show(pane);
    }
    // A destructor body runs before the members are destroyed, so the pane is closed down while
    // the host and file still exist, even when a failed ASSERT leaves the test early.
    ~HeaderNotes() { pane.cleanHouse(); }
    // The model belongs to the pane's list, so the reference must not outlive this fixture.
    CallSheetNoteListModel& model(CallSheetHeaderFooterPane::List list) {
        return pane.list(list)->model();
    }
};

TEST(CallSheetNoteListView, ADragIsTakenOnlyByTheListThatWroteIt) {
    HeaderNotes f;
    test::ProductionFile& file = f.file;
    auto& front = f.model(CallSheetHeaderFooterPane::HeaderFront);
    auto& back = f.model(CallSheetHeaderFooterPane::HeaderBack);
    // The tester follows the model's signals through the moves below and aborts the run if they
    // break the rules of Qt's item models.
    QAbstractItemModelTester tester(&front, QAbstractItemModelTester::FailureReportingMode::Fatal);
    // mimeData hands over a new object that the caller owns.
    std::unique_ptr<QMimeData> drag(front.mimeData({front.index(1)}));
    ASSERT_TRUE(drag);
    // The drag text joins the list's name and the note's key. Row 1 holds f1.
    EXPECT_EQ(drag->text(), QStringLiteral("HeaderNoteFront:f1"));
    // Row 0 with an invalid parent means the gap above the first row. That place is valid in
    // itself, so only the origin of the drag can be the reason for the refusal.
    EXPECT_FALSE(back.canDropMimeData(drag.get(), Qt::MoveAction, 0, 0, QModelIndex()));
    // The same text written elsewhere is not this list's drag either.
    QMimeData copy;
    // Only the text is copied into a new object. Its refusal shows that matching text alone does
    // not make a drag the list's own.
    copy.setText(drag->text());
    EXPECT_FALSE(front.canDropMimeData(&copy, Qt::MoveAction, 0, 0, QModelIndex()));
    // Onto a row is refused; above row 0 moves it.
    EXPECT_FALSE(front.canDropMimeData(drag.get(), Qt::MoveAction, -1, 0, front.index(0)));
    // Row 2 is the gap just below row 1, where f1 already lies, so dropping it there would move
    // nothing.
    EXPECT_FALSE(front.canDropMimeData(drag.get(), Qt::MoveAction, 2, 0, QModelIndex()));
    // A selection follows its note to the new row.
    const QPersistentModelIndex dragged(front.index(1));
    const QPersistentModelIndex first(front.index(0));
    // False is the expected answer although the row does move. Qt's item views remove the dragged
    // rows after a move that the model accepted, and here the model has already moved the row
    // itself; returning true would put it at risk of being taken out of the list.
    EXPECT_TRUE(front.dropMimeData(drag.get(), Qt::MoveAction, 0, 0, QModelIndex()) == false);
    EXPECT_EQ(front.data(front.index(0), Qt::DisplayRole).toString(), QStringLiteral("Note f1"));
    // f1 went from row 1 to row 0 and pushed f0 down to row 1. Persistent indexes follow only if
    // the model announces the change as a move or updates them itself.
    EXPECT_EQ(dragged.row(), 0);
    EXPECT_EQ(first.row(), 1);
    EXPECT_EQ(file.queryInteger("SELECT SortOrder FROM tblCallSheetNote WHERE "
                                "CallSheetNoteUUID = 'f1'"),
              1);
    f.host.mayManage = false;
    // Handing over the same day again makes the shown pane take up the changed permission.
    f.pane.setStripBoardDay(f.host.day);
    // After the move row 1 holds f0, and dropping it above row 0 would be a proper move, so the
    // missing permission is what refuses it.
    std::unique_ptr<QMimeData> again(front.mimeData({front.index(1)}));
    EXPECT_FALSE(front.canDropMimeData(again.get(), Qt::MoveAction, 0, 0, QModelIndex()));
}

TEST(CallSheetNoteListView, ARefusedDropLeavesTheFileAndTheRowsAsTheyWere) {
    HeaderNotes f;
    test::ProductionFile& file = f.file;
    auto& front = f.model(CallSheetHeaderFooterPane::HeaderFront);
    const auto tester = test::watchModel(&front);
    // The trigger refuses the update of f0, not of the dragged f1. Moving f1 to order 1 pushes f0
    // to order 2, so the drop needs both writes, and when the one for f0 fails, anything already
    // written for f1 must be undone as well.
    test::forEachRefusedWrite(
        file,
        "CREATE TRIGGER refuse BEFORE UPDATE ON tblCallSheetNote WHEN OLD.CallSheetNoteUUID = "
        "'f0' BEGIN SELECT RAISE(ABORT, 'refused'); END",
        [&] {
            std::unique_ptr<QMimeData> drag(front.mimeData({front.index(1)}));
            ASSERT_TRUE(drag);
            // A successful drop returns false too, so this line alone proves little; the loop over
            // rows and stored orders below shows that nothing moved.
            EXPECT_FALSE(front.dropMimeData(drag.get(), Qt::MoveAction, 0, 0, QModelIndex()));
            ASSERT_EQ(front.rowCount(), 3);
            // Row i must still show "Note f" with number i and have order i + 1 in the file, for
            // example f1 in row 1 with order 2.
            for (int i = 0; i < 3; ++i) {
                const QString key = QStringLiteral("f%1").arg(i);
                EXPECT_EQ(front.data(front.index(i), Qt::DisplayRole).toString(),
                          QStringLiteral("Note ") + key);
                EXPECT_EQ(file.queryInteger("SELECT SortOrder FROM tblCallSheetNote WHERE "
                                            "CallSheetNoteUUID = ?",
                                            {key}),
                          i + 1);
            }
        });
}

// The include box ticked while another connection holds the file locked, or after it removed the
// note's row: the box shows what is stored again and a message says the change was not saved.
TEST(CallSheetNoteListView, AnIncludeBoxThatCouldNotBeSavedSaysSoAndShowsTheStoredState) {
    test::ProductionFile file;
    test::PaneTestHost host(file);
    host.addDay();
    addGenerator(file);
    // Type 8 is an on-site note, here for the item gen and with its include flag at 0, so a click
    // on the box tries to tick it.
    addNote(file, QStringLiteral("cleared"), 8, 1, QStringLiteral("gen"), 0);
    auto pane = makePane("callSheetOnSiteViewController");
    host.show(*pane);
    CallSheetNoteListView* view = dynamic_cast<CallSheetNotesPane&>(*pane).noteList();
    ASSERT_EQ(view->list().count(), 1);
    // This index is used in every run of the body below, so the row has to stay in the model even
    // after the note's row has gone from the file.
    const QModelIndex row = view->model().index(0);
    // SQLite's group_concat gives NULL when no row matches, so one query tells the two states
    // apart: "0" for a note that is there but cleared, and empty text for a note that was removed.
    const char* stored =
        "SELECT group_concat(IncludeOnCallSheetFlag) FROM tblCallSheetNote WHERE "
        "CallSheetNoteUUID = 'cleared'";
    test::forEachRefusingConnection(
        file.database(), file.path(),
        "DELETE FROM tblCallSheetNote WHERE CallSheetNoteUUID = 'cleared'",
        [&](const QString& cause) {
            // Goes the way of a click on the delegate's box, so the message is tested along with
            // the model's refusal.
            view->rowButtonClicked(row, QString::fromLatin1(CallSheetNoteRowDelegate::kIncludeBox));
            EXPECT_EQ(row.data(Qt::CheckStateRole).toInt(), Qt::Unchecked);
            ASSERT_TRUE(view->popover());
            auto* alert = qobject_cast<AlertViewController*>(view->popover()->contentWidget());
            ASSERT_TRUE(alert);
            EXPECT_EQ(alert->title(), QStringLiteral("Call Sheet"));
            EXPECT_EQ(alert->message(), test::changeNotSavedText(cause));
            // Answers the message so that the next run starts from a closed question.
            alert->button(1)->click();
        },
        [&] { EXPECT_EQ(file.queryText(stored), QStringLiteral("0")); });
    // Once all refusals have run, the note's row is gone, and the failed tick has not written it
    // back.
    EXPECT_EQ(file.queryText(stored), QString());
    pane->cleanHouse();
}

TEST(CallSheetNotesPane, EachKindShowsItsHeadingAndNotesAndStoresItsType) {
    struct Case {
        int usingViewFor;
        const char* heading;
        int type;
        const char* title;
        const char* message;
    };
    // usingViewFor picks the kind: 1 lists type 7, 3 lists type 6 and 5 lists type 10. The heading
    // and the delete question don't always use the same word for a kind, so each text is spelled
    // out in full.
    const Case cases[] = {
        {1, "Transportation Notes", 7, "Delete Transportation Note",
         "Are you sure you want to delete this transportation note?"},
        {3, "Script Notes", 6, "Delete Scene Note",
         "Are you sure you want to delete this scene note?"},
        {5, "Extras Notes", 10, "Delete Extras Note",
         "Are you sure you want to delete this cast note?"},
    };
    for (const Case& c : cases) {
        test::ProductionFile file;
        ASSERT_TRUE(kestrin::setCurrentUserForTarvoSystemUserUUID(
            file.production(), QString::fromLatin1(test::ProductionFile::kOwnerUserUUID)));
        test::PaneTestHost host(file);
        host.addDay();
        // Order 4, not 1, makes the order of the added note tell something: it must come out as 5,
        // not as the number of rows plus one.
        addNote(file, QStringLiteral("mine"), c.type, 4);
        // A note of another type that the pane must leave out. It takes type 5 when the pane lists
        // type 7, and type 7 otherwise, so it never matches the kind under test.
        addNote(file, QStringLiteral("other"), c.type == 7 ? 5 : 7, 1);
        // The same registered pane serves all three kinds; the value passed to show decides which
        // one it becomes.
        auto pane = makePane("callSheetTransportationViewController");
        host.show(*pane, c.usingViewFor);
        auto* notes = dynamic_cast<CallSheetNotesPane*>(pane.get());
        ASSERT_TRUE(notes && notes->noteList());
        CallSheetNoteListView* view = notes->noteList();
        EXPECT_EQ(view->lblHeading()->text(), QLatin1String(c.heading));
        EXPECT_EQ(view->kind().deleteTitle, QLatin1String(c.title));
        EXPECT_EQ(view->kind().deleteMessage, QLatin1String(c.message));
        ASSERT_EQ(view->list().count(), 1);
        // Adding: the editor stores the note, the pane files it after the last of its type.
        view->add();
        ASSERT_TRUE(view->editor());
        EXPECT_EQ(view->editor()->note()->borderColor(), QStringLiteral("255|255|255|255"));
        view->editor()->txtNote()->setPlainText(QStringLiteral("Bus at six"));
        view->editor()->save();
        // Saving closes the editor, and the list has taken in the new note by the time save
        // returns.
        EXPECT_FALSE(view->editor());
        ASSERT_EQ(view->list().count(), 2);
        EXPECT_EQ(view->list().noteAt(1)->callSheetNoteType(), c.type);
        // One more than the order 4 of "mine", the last note of this type.
        EXPECT_EQ(view->list().noteAt(1)->sortOrder(), 5);
        EXPECT_EQ(view->list().textNoteAt(1)->note(), QStringLiteral("Bus at six"));
        if (c.usingViewFor == 1) {
            const test::Screenshot shot = test::saveScreenshot(
                pane.get(), QStringLiteral("callsheet_panes/transportation_notes_pane"));
            EXPECT_TRUE(shot.shows(QStringLiteral("Bus at six")));
        }
        pane->cleanHouse();
    }
}

TEST(CallSheetOnSitePane, ListsEveryOnSiteNoteSoAClearedOneCanBeTickedAgain) {
    test::ProductionFile file;
    test::PaneTestHost host(file);
    host.addDay();
    addGenerator(file);
    addNote(file, QStringLiteral("printed"), 8, 1, QStringLiteral("gen"));
    // The only difference that matters is the include flag of 0; the note must still be listed, or
    // there would be no box to tick it with.
    addNote(file, QStringLiteral("cleared"), 8, 2, QStringLiteral("gen"), 0);
    auto pane = makePane("callSheetOnSiteViewController");
    host.show(*pane);
    CallSheetNoteListView* view = dynamic_cast<CallSheetNotesPane&>(*pane).noteList();
    ASSERT_EQ(view->list().count(), 2);
    auto& model = view->model();
    // The title of a row is the name of the on-site item the note points to, not the text of the
    // note.
    EXPECT_EQ(model.data(model.index(0), CallSheetNoteRowDelegate::TitleRole).toString(),
              QStringLiteral("Generator"));
    EXPECT_EQ(model.data(model.index(1), Qt::CheckStateRole).toInt(), Qt::Unchecked);
    // Ticking writes to the file at once, with no separate save, as the query that follows shows.
    EXPECT_TRUE(model.setData(model.index(1), Qt::Checked, Qt::CheckStateRole));
    EXPECT_EQ(file.queryInteger("SELECT IncludeOnCallSheetFlag FROM tblCallSheetNote WHERE "
                                "CallSheetNoteUUID = 'cleared'"),
              1);
    const test::Screenshot shot =
        test::saveScreenshot(pane.get(), QStringLiteral("callsheet_panes/on_site_pane"));
    EXPECT_TRUE(shot.shows(model.index(0).data().toString()));
    // Editing keeps the note's item unless another is chosen.
    view->editRow(0);
    ASSERT_TRUE(view->editor());
    EXPECT_EQ(view->editor()->selectedOnSiteItemUUID(), QStringLiteral("gen"));
    const test::Screenshot editorShot = test::saveScreenshot(
        view->editor(), QStringLiteral("callsheet_panes/call_sheet_note_editor"));
    EXPECT_EQ(editorShot.size, view->editor()->size());
    EXPECT_FALSE(editorShot.texts.isEmpty());
    // Saved without touching the item choice, so the stored item must be the one the editor
    // started with.
    view->editor()->save();
    EXPECT_EQ(file.queryText("SELECT EntityUUID FROM tblCallSheetNote WHERE CallSheetNoteUUID "
                             "= 'printed'"),
              QStringLiteral("gen"));
    // A user who may not manage the call sheet can't tick the box.
    host.mayManage = false;
    pane->setStripBoardDay(host.day);
    // Row 0 is ticked, so clearing it would be a real change; the refusal comes from the
    // permission that was just taken away.
    EXPECT_FALSE(model.setData(model.index(0), Qt::Unchecked, Qt::CheckStateRole));
    EXPECT_FALSE(model.data(model.index(0), CallSheetNoteRowDelegate::EditableRole).toBool());
    pane->cleanHouse();
}

}  // namespace
}  // namespace tarvo
