// The on-site items list editor on real production and master files: who sees Add and Delete,
// titles refused when blank or taken ignoring case, the save-to-master mirror of additions,
// renames and deletions, the change notification, the order after a drag, the title sheet and the
// window.

#include "app/list_editors/add_edit_list_entry_view_controller.h"
#include "app/list_editors/list_editor_kinds.h"
#include "app/list_editors/list_editor_window_controller.h"
#include "kestrin/core/repository.h"
#include "kestrin/crew/current_user.h"
#include "kestrin/records/on_site_item.h"
#include "kestrin/records/participant.h"
#include "kestrin/schema/master_setting_keys.h"
#include "kestrin/settings/master_settings.h"
#include "kestrin/type_lists/type_list_changes.h"
#include "support/files/master_file.h"
#include "support/files/production_file.h"
#include "support/screenshot.h"
#include "support/signal_recorder.h"

#include <gtest/gtest.h>
#include <QAbstractItemModelTester>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMimeData>
#include <QPushButton>

namespace tarvo {
namespace {

// Runs the on-site items editor against a production file and a master file seeded with partly
// matching rows, and checks both what the list reports and what the tables hold afterwards. The
// fixture hides the rows already there, adds its own and hands out refreshed editors in production
// or master mode. Tests then work through the editor's list, its model or its title sheet, and
// read the outcome back with SQL. The editors are built on pointers into the fixture's files, so
// the fixture is declared first and outlives them.
struct OnSiteFixture {
    OnSiteFixture() {
        // Adding and deleting depend on the current user being the file's owner, so an owner is
        // set before an editor exists.
        EXPECT_TRUE(kestrin::setCurrentUserForTarvoSystemUserUUID(
            file.production(), QString::fromLatin1(test::ProductionFile::kOwnerUserUUID)));
        // Must run before the inserts, or it would flag the new rows as well. With the older rows
        // flagged, the production list holds exactly the three added below.
        file.execute("UPDATE tblOnSiteItem SET DeletedFlag = 1");
        master.execute("UPDATE tblMasterOnSiteItem SET DeletedFlag = 1");
        file.execute(
            "INSERT INTO tblOnSiteItem (OnSiteItemUUID, Title, SortOrder, DeletedFlag) VALUES "
            "('gen', 'Generator', 1, 0), ('crane', 'Crane', 2, 0), ('tent', 'Tent', 3, 0)");
        // The two files match in different ways: the generator by key and title, the tent by title
        // only and in another case under the key 'other', the crane not at all. This lets the
        // tests tell a match by key from a match by title.
        master.execute(
            "INSERT INTO tblMasterOnSiteItem (MasterOnSiteItemUUID, Title, SortOrder, DeletedFlag) "
            "VALUES ('gen', 'Generator', 1, 0), ('other', 'TENT', 2, 0)");
        // A live note names the generator; only a deleted one names the crane.
        file.execute(
            "INSERT INTO tblCallSheetOnSiteNote (CallSheetOnSiteNoteUUID, StripBoardDayUUID, "
            "OnSiteItemUUID, SortOrder, DeletedFlag) VALUES ('n1', 'd1', 'gen', 1, 0), ('n2', "
            "'d1', 'crane', 2, 1)");
        // Makes the save-to-master box start checked, which the mirroring tests rely on.
        kestrin::verifySettingKeyExists(master.masterData(),
                                        QLatin1String(kestrin::TROnSiteSaveToMaster),
                                        QStringLiteral("Y"), QStringLiteral("u1"));
    }
    // Master mode gets no production at all, only the master data. The refresh fills the list, so
    // callers can use rows at once.
    std::unique_ptr<ListEditorViewController> editor(bool masterMode = false) {
        auto view = std::make_unique<ListEditorViewController>(
            onSiteItemsKind(), masterMode ? nullptr : &file.production(), &master.masterData(),
            QStringLiteral("u1"), masterMode);
        view->refreshView();
        return view;
    }
    // Joins title and deleted flag so that one comparison checks both: "Genset:0" is a live item,
    // "TENT:1" a deleted one.
    QString masterTitle(const char* key) {
        return master.queryText(
            "SELECT Title || ':' || DeletedFlag FROM tblMasterOnSiteItem "
            "WHERE MasterOnSiteItemUUID = ?",
            {QLatin1String(key)});
    }
    test::ProductionFile file;
    test::MasterFile master;
};

// The recorder exists only around `action`, so earlier changes are not counted. It listens to the
// production's notifications whichever list the action edits.
int countChanges(OnSiteFixture& f, const std::function<void()>& action) {
    test::SignalRecorder recorder(f.file.production().changes<kestrin::TypeListChanges>(),
                                  &kestrin::TypeListChanges::onSiteItemsChanged);
    action();
    return recorder.count();
}

TEST(OnSiteItemsList, AddAndDeleteFollowTheOwnerAndTheItemsUse) {
    OnSiteFixture f;
    auto view = f.editor();
    auto& list = view->list();
    EXPECT_EQ(view->lblHeading()->text(), QStringLiteral("On Site Items"));
    EXPECT_TRUE(view->chkSaveToMaster()->isChecked());
    ASSERT_EQ(list.count(), 3);
    EXPECT_TRUE(list.mayAdd());
    // Permission is asked by row, so the key is translated first. Note n1 is live and holds the
    // generator; n2 is flagged deleted and leaves the crane free.
    EXPECT_FALSE(list.mayDelete(list.rowOf(QStringLiteral("gen"))));
    EXPECT_TRUE(list.mayDelete(list.rowOf(QStringLiteral("crane"))));
    // An on-site note of the call sheet's own (a call-sheet note of type 8), even one left off
    // the printed sheet, holds the item too.
    f.file.execute(
        "INSERT INTO tblCallSheetNote (CallSheetNoteUUID, StripBoardDayUUID, CallSheetNoteType, "
        "EntityUUID, IncludeOnCallSheetFlag, DeletedFlag) VALUES ('c1', 'd1', 8, 'crane', 0, 0)");
    // The answer changes without a refresh of the view, so the use of an item is looked up at the
    // time of asking and not when the list is loaded.
    EXPECT_FALSE(list.mayDelete(list.rowOf(QStringLiteral("crane"))));
    f.file.execute("UPDATE tblCallSheetNote SET DeletedFlag = 1 WHERE CallSheetNoteUUID = 'c1'");
    EXPECT_TRUE(list.mayDelete(list.rowOf(QStringLiteral("crane"))));
    // The crane is unused at this point, so the refusal comes from the owner flag alone. Deleting
    // needs both: an owner and an item that is not in use.
    f.file.production().currentUser()->setFileOwnerFlag(0);
    EXPECT_FALSE(list.mayAdd());
    EXPECT_FALSE(list.mayDelete(list.rowOf(QStringLiteral("crane"))));
    auto masterView = f.editor(true);
    EXPECT_EQ(masterView->lblHeading()->text(), QStringLiteral("Master On Site Items"));
    // The view is never shown, so isVisible() would be false in either mode; isVisibleTo() tells
    // whether the box would appear along with the view.
    EXPECT_FALSE(masterView->chkSaveToMaster()->isVisibleTo(masterView.get()));
    // Still allowed although the production's user has just lost the owner flag, so the master
    // list does not depend on it.
    EXPECT_TRUE(masterView->list().mayAdd());
}

TEST(OnSiteItemsList, TitlesAreRefusedBlankOrTakenIgnoringCaseAndMirroredIntoTheMasterList) {
    OnSiteFixture f;
    auto view = f.editor();
    auto& list = view->list();
    EXPECT_EQ(list.add(QString()), PickList::SaveResult::BlankTitle);
    EXPECT_EQ(list.add(QStringLiteral("crane")), PickList::SaveResult::TitleInUse);
    // A rename is checked against the other items too: "GENERATOR" collides with "Generator",
    // which has another key.
    EXPECT_EQ(list.rename(QStringLiteral("tent"), QStringLiteral("GENERATOR")),
              PickList::SaveResult::TitleInUse);
    // A case change of the item's own title passes; spaces are a title.
    EXPECT_EQ(list.rename(QStringLiteral("tent"), QStringLiteral("TENT")),
              PickList::SaveResult::Saved);
    // Starts at an impossible row so that the value must come from add(). Rows 0 to 2 are taken,
    // so the new item lands at 3.
    int row = -1;
    EXPECT_EQ(countChanges(f, [&] { list.add(QStringLiteral("  "), &row); }), 1);
    EXPECT_EQ(row, 3);
    // The master list gains a twin of the new item's key, last; "Tent" has one by title.
    const QString key = list.keyAt(row);
    EXPECT_EQ(f.master.queryInteger("SELECT COUNT(*) FROM tblMasterOnSiteItem WHERE "
                                    "MasterOnSiteItemUUID = ?",
                                    {key}),
              1);
    // Whole titles are compared: "tent2" passes although "TENT" is in the list.
    EXPECT_EQ(list.add(QStringLiteral("tent2")), PickList::SaveResult::Saved);
    // The click is stored in the master file's settings straight away and governs the next
    // addition: "Dolly" is saved in the production only.
    view->chkSaveToMaster()->click();
    EXPECT_EQ(kestrin::settingValueForKey(f.master.masterData(),
                                          QLatin1String(kestrin::TROnSiteSaveToMaster)),
              QStringLiteral("N"));
    EXPECT_EQ(list.add(QStringLiteral("Dolly")), PickList::SaveResult::Saved);
    EXPECT_EQ(f.master.queryInteger("SELECT COUNT(*) FROM tblMasterOnSiteItem WHERE Title = "
                                    "'Dolly'"),
              0);
    // Mirroring has to be on again for the rename and the deletion below to reach the master list.
    view->chkSaveToMaster()->click();
    // A rename reaches the twin of the same key; a delete the first master item of the title.
    EXPECT_EQ(list.rename(QStringLiteral("gen"), QStringLiteral("Genset")),
              PickList::SaveResult::Saved);
    EXPECT_EQ(f.masterTitle("gen"), QStringLiteral("Genset:0"));
    // The production's key 'tent' does not exist in the master list, so the item flagged there is
    // 'other', found by its title.
    EXPECT_GE(list.remove(QStringLiteral("tent")), 0);
    EXPECT_EQ(f.masterTitle("other"), QStringLiteral("TENT:1"));
    // Deletion only sets the flag; the row stays in the table and can still be queried.
    EXPECT_EQ(f.file.queryInteger("SELECT DeletedFlag FROM tblOnSiteItem WHERE OnSiteItemUUID "
                                  "= 'tent'"),
              1);
}

TEST(OnSiteItemsList, ADragRenumbersAndAnnouncesOnlyTheProductionList) {
    OnSiteFixture f;
    auto view = f.editor();
    auto& model = view->model();
    // Checks the model's signals and indexes throughout the move and aborts the run on the first
    // inconsistency.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    // A persistent index is needed here: it follows its item only if the model reports the move
    // properly, whereas a plain index would keep row 0.
    const QPersistentModelIndex selected(model.index(0));
    std::unique_ptr<QMimeData> drag(model.mimeData({model.index(0)}));
    ASSERT_TRUE(drag);
    EXPECT_EQ(drag->text(), QStringLiteral("OnSiteItem:gen"));
    // The right text is not enough for a drop. This separate object carries the same text and is
    // refused, while the object made by the model is accepted below.
    QMimeData other;
    other.setText(drag->text());
    EXPECT_FALSE(model.canDropMimeData(&other, Qt::MoveAction, 3, 0, QModelIndex()));
    // Position 3 means after the last of rows 0 to 2. Once the generator has left row 0 it ends up
    // at row 2, giving crane, tent, generator, and the whole move is announced once.
    EXPECT_EQ(countChanges(
                  f, [&] { model.dropMimeData(drag.get(), Qt::MoveAction, 3, 0, QModelIndex()); }),
              1);
    EXPECT_EQ(view->list().keyAt(2), QStringLiteral("gen"));
    // The selection went with the dragged item.
    EXPECT_EQ(selected.row(), 2);
    // Stored order counts from 1, so row 2 is saved as 3, and the crane moves up from 2 to 1.
    EXPECT_EQ(f.file.queryInteger("SELECT SortOrder FROM tblOnSiteItem WHERE OnSiteItemUUID = "
                                  "'gen'"),
              3);
    EXPECT_EQ(f.file.queryInteger("SELECT SortOrder FROM tblOnSiteItem WHERE OnSiteItemUUID = "
                                  "'crane'"),
              1);
    auto masterView = f.editor(true);
    EXPECT_EQ(countChanges(f,
                           [&] {
                               // Hands the list the same kind of text that a drag carries, here
                               // moving the second master item to the front. Neither this nor the
                               // addition may notify the production.
                               masterView->list().acceptDrop({QStringLiteral("OnSiteItem:other")},
                                                             0);
                               masterView->list().add(QStringLiteral("Heater"));
                           }),
              0);
}

TEST(AddEditListEntryViewController, OpensForAnAddOrAnEditAndTheListKeepsItOpenOnARefusal) {
    // The second flag selects adding, and the title field is then prefilled with a default
    // although the title passed in is empty.
    AddEditListEntryViewController adding(onSiteItemsKind(), false, true, QString());
    EXPECT_EQ(adding.lblTitle()->text(), QStringLiteral("Adding On Site Item"));
    EXPECT_EQ(adding.tfTitle()->text(), QStringLiteral("New On Site Item"));
    AddEditListEntryViewController editing(onSiteItemsKind(), false, false,
                                           QStringLiteral("Crane"));
    EXPECT_EQ(editing.lblTitle()->text(), QStringLiteral("Edit On Site Item"));
    EXPECT_EQ(editing.tfTitle()->text(), QStringLiteral("Crane"));

    OnSiteFixture f;
    auto view = f.editor();
    view->editEntry(view->list().rowOf(QStringLiteral("crane")));
    ASSERT_TRUE(view->sheet());
    // Collides with "Tent" by ignoring case, so the save is refused; the sheet stays for another
    // try and a popover is up.
    view->sheet()->tfTitle()->setText(QStringLiteral("tent"));
    view->sheet()->save();
    ASSERT_TRUE(view->sheet());
    ASSERT_TRUE(view->popover());
    // A blank title is refused in the same way, and the same sheet is used for the third attempt.
    view->sheet()->tfTitle()->clear();
    view->sheet()->save();
    EXPECT_TRUE(view->sheet());
    view->sheet()->tfTitle()->setText(QStringLiteral("Big Crane"));
    view->sheet()->save();
    // The sheet goes away only with a successful save, and the new title is then already in the
    // table.
    EXPECT_FALSE(view->sheet());
    EXPECT_EQ(f.file.queryText("SELECT Title FROM tblOnSiteItem WHERE OnSiteItemUUID = "
                               "'crane'"),
              QStringLiteral("Big Crane"));
}

TEST(ListEditorWindowController, TitledAfterTheDocumentAndGivesTheItemsBackOnClose) {
    OnSiteFixture f;
    EXPECT_EQ(ListEditorWindowController::windowTitleForDocumentDisplayName(
                  onSiteItemsKind().texts, QStringLiteral("Summer")),
              QStringLiteral("Summer - On Site Items"));
    // Not deleted by the test: closing the window schedules its own deletion, which the end of the
    // test confirms.
    auto* window =
        new ListEditorWindowController(onSiteItemsKind(), &f.file.production(),
                                       &f.master.masterData(), QStringLiteral("u1"), false);
    window->refreshView();
    window->show();
    EXPECT_EQ(window->contentViewController()->list().count(), 3);
    const test::Screenshot shot =
        test::saveScreenshot(window, QStringLiteral("list_editors/on_site_items_window"));
    EXPECT_TRUE(shot.shows(QStringLiteral("On Site Items")));
    // While the window is open its items can be found by key, which gives the check after the
    // close something to compare with.
    EXPECT_TRUE(
        kestrin::recordForUUID<kestrin::OnSiteItem>(f.file.production(), QStringLiteral("gen")));
    // Taken before the close, because a QPointer turns null by itself when the window is destroyed
    // and a raw pointer would dangle.
    QPointer<ListEditorWindowController> guard(window);
    window->close();
    // Nothing else held the items: they leave the cache.
    EXPECT_FALSE(
        kestrin::recordForUUID<kestrin::OnSiteItem>(f.file.production(), QStringLiteral("gen")));
    // No event loop runs here to carry out the deferred deletion, so it is delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(guard);
}

}  // namespace
}  // namespace tarvo
