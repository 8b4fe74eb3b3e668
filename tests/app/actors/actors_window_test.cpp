// The actors list in its four uses on real production and master files, driven through its tabs,
// buttons and rows: Add on a tab stores the tab's actor type, the rights to add and delete, no
// delete for an actor in use (asked again at "Yes"), the saved actors' add and delete, the
// multiple picker's report in row order, the single picker's report of the selected row (keys and
// mouse) and its Add, the rows following a changed actor, and the add-actor view that asks for a
// name before it makes the actor or saved actor of its fields.

#include "app/actors/actors_view_controller.h"
#include "app/actors/casting_row.h"
#include "app/actors/casting_rows_model.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "kestrin/cast/actor_changes.h"
#include "kestrin/core/repository.h"
#include "kestrin/crew/crew_changes.h"
#include "kestrin/crew/current_user.h"
#include "kestrin/records/master_actor.h"
#include "kestrin/records/participant.h"
#include "support/files/master_file.h"
#include "support/files/production_file.h"
#include "support/screenshot.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

namespace tarvo {
namespace {

// The names come from the list behind the view and not from the Qt model. Tests that need the two
// to agree look at the model as well.
QStringList shownNames(const ActorsViewController& view) {
    QStringList names;
    for (size_t row = 0; row < view.list().rows().size(); ++row) {
        names << view.list().rowText(row);
    }
    return names;
}

// No mouse event is sent: making a row current selects it and sets the buttons, even in a window
// that is not shown.
void clickRow(ActorsViewController& view, int row) {
    view.tvActors()->setCurrentIndex(view.tvActors()->model()->index(row, 0));
}

// This stands in for the client of a picker. Single and multiple choices go into the same list of
// keys in the order they are reported, so a test can check order and repeats; cancels are only
// counted.
class RecordingPicker : public ActorsViewSelectDelegate {
public:
    void actorsViewDidCancelSelection(ActorsViewController*) override { ++cancels; }
    void actorsViewDidSelectProjectActor(ActorsViewController*,
                                         const kestrin::ActorPtr& actor) override {
        chosen << actor->key();
    }
    void actorsViewDidMultiSelect(ActorsViewController*,
                                  const std::vector<ActorsPickerList::Row>& rows) override {
        for (const auto& row : rows) {
            // A row holds either an actor of the production or a saved actor. Both have key(), so
            // one generic lambda serves both.
            chosen << std::visit([](const auto& record) { return record->key(); }, row);
        }
    }
    int cancels = 0;
    QStringList chosen;
};

// The production has three actors of type 1 and two of type 2, and the master file two saved
// actors. Each test makes its own view, because the use given to the constructor decides which
// rows and buttons there are. A view made in a test body is gone before these files are.
class ActorsWindow : public ::testing::Test {
protected:
    void SetUp() override {
        // The buttons depend on the rights of the current user, so the owner is signed in before a
        // view is made.
        ASSERT_TRUE(kestrin::setCurrentUserForTarvoSystemUserUUID(
            file.production(), QString::fromLatin1(test::ProductionFile::kOwnerUserUUID)));
        // The names are chosen for the search and the order. "smeds" in small letters must sort
        // before "Smith" and be found by "sm", while "Blacksmith" holds "sm" but does not begin
        // with it.
        file.execute(
            "INSERT INTO tblActor (ActorUUID, FirstName, LastName, ActorType, DeletedFlag) "
            "VALUES ('a1', 'Anna', 'Smith', 1, 0), ('a2', 'Olli', 'smeds', 1, 0), "
            "('a3', 'Eeva', 'Blacksmith', 1, 0), ('b1', 'Ulla', 'Ahonen', 2, 0), "
            "('m1', 'Pia', 'Virta', 2, 0)");
        // This character makes a1 an actor in use, which may not be deleted.
        file.execute(
            "INSERT INTO tblCharacter (CharacterUUID, CharacterName, ActorUUID, "
            "DeletedFlag) VALUES ('c1', 'BEN', 'a1', 0)");
        // m1 has the same key in both files, so it must be listed once when saved actors are
        // shown. m2 is in the master file alone.
        master.execute(
            "INSERT INTO tblMasterActor (MasterActorUUID, FirstName, LastName, DeletedFlag) "
            "VALUES ('m1', 'Pia', 'Virta', 0), ('m2', 'Sami', 'Koski', 0)");
    }
    // Gives the first row's actor another last name and announces the change.
    void renameFirstRow(const ActorsViewController& view, const QString& lastName) {
        // The first row must be an actor of the production: std::get throws for a saved actor, and
        // front() needs a list that is not empty.
        const auto actor = std::get<kestrin::ActorPtr>(view.list().rows().front());
        // The name is set on the record the list itself holds and is not saved, so the rows change
        // without anything new in the file.
        actor->setLastName(lastName);
        Q_EMIT file.production().changes<kestrin::ActorChanges>().actorChanged(actor->actorUUID());
    }
    test::ProductionFile file;
    test::MasterFile master;
};

TEST_F(ActorsWindow, AddOnATabStoresItsActorTypeAndTheActorStaysOnIt) {
    ActorsViewController view(&file.production(), &master.masterData(),
                              ActorsListUse::ProductionActors);
    // The opener takes the place of an editor window. It keeps the key of the actor and whether it
    // was opened as a new one.
    QStringList opened;
    bool openedAsNew = false;
    view.setActorOpener([&](const kestrin::ActorPtr& actor, const QStringList&, bool added) {
        opened << actor->key();
        openedAsNew = added;
    });
    EXPECT_EQ(shownNames(view).size(), 3);
    // Tab 0 lists type 1 and tab 1 lists type 2, so the actor added here must be stored with type
    // 2.
    view.segTab()->setCurrentIndex(1);
    EXPECT_EQ(shownNames(view),
              (QStringList{QStringLiteral("Ahonen, Ulla"), QStringLiteral("Virta, Pia")}));
    ASSERT_FALSE(view.cmdAdd()->isHidden());
    view.cmdAdd()->click();
    ASSERT_EQ(opened.size(), 1);
    EXPECT_TRUE(openedAsNew);
    // Type and production are joined into one text, so a single query checks both fields of the
    // new row.
    EXPECT_EQ(file.queryText("SELECT ActorType || ':' || ProductionUUID FROM tblActor WHERE "
                             "ActorUUID = ?",
                             {opened.front()}),
              QStringLiteral("2:") + file.production().productionUUID());
    // Read again from the file, this tab has its two actors and the new one. The first tab also
    // counts three, but those are its three from the start: the new actor did not land there.
    view.refreshView();
    EXPECT_EQ(shownNames(view).size(), 3);
    view.segTab()->setCurrentIndex(0);
    EXPECT_EQ(shownNames(view).size(), 3);
}

// A new actor joins the rows at its place whatever the search, and the selection stays where it
// was: the list is not read again.
TEST_F(ActorsWindow, AddShowsTheNewActorUnderASearchAndLeavesTheSelection) {
    ActorsViewController view(&file.production(), &master.masterData(),
                              ActorsListUse::ProductionActors);
    view.setActorOpener([](const kestrin::ActorPtr&, const QStringList&, bool) {});
    // Setting the text narrows the rows at once, without a further call.
    view.tfSearch()->setText(QStringLiteral("sm"));
    ASSERT_EQ(shownNames(view),
              (QStringList{QStringLiteral("smeds, Olli"), QStringLiteral("Smith, Anna")}));
    clickRow(view, 1);
    view.cmdAdd()->click();
    // The two matches and the new actor make three, although the new actor has no name and so does
    // not match "sm".
    EXPECT_EQ(shownNames(view).size(), 3);
    // The nameless actor sorts first and moves Smith from row 1 to row 2. The selection is
    // therefore checked by name and not by row number.
    const QModelIndexList selected = view.tvActors()->selectionModel()->selectedRows();
    ASSERT_EQ(selected.size(), 1);
    EXPECT_EQ(view.list().rowText(static_cast<size_t>(selected.front().row())),
              QStringLiteral("Smith, Anna"));
}

// Add keeps every selected row selected and sets the buttons for them: Delete for one actor not
// in use in the production list, Save for the rows being picked in the multiple picker.
TEST_F(ActorsWindow, AddKeepsTheSelectedRowsAndTheButtonsTheyShow) {
    const struct {
        ActorsListUse use;
        // The keys stand in sorted order, because they are compared with the sorted keys of the
        // selection further down.
        QStringList selected;
        bool deleteShown;
        bool saveShown;
    } cases[] = {
        {ActorsListUse::ProductionActors, {QStringLiteral("a3")}, true, false},
        {ActorsListUse::PickBackgroundActors,
         {QStringLiteral("b1"), QStringLiteral("m1")},
         false,
         true},
    };
    // Both passes use the same files. The actor added in the first is of type 1 and so does not
    // show among the background actors of the second; the count is in any case taken just before
    // each Add.
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.use));
        ActorsViewController view(&file.production(), &master.masterData(), c.use);
        view.setActorOpener([](const kestrin::ActorPtr&, const QStringList&, bool) {});
        view.show();
        const auto keyAt = [&view](int row) {
            return std::visit([](const auto& record) { return record->key(); },
                              view.list().rows().at(static_cast<size_t>(row)));
        };
        auto* selection = view.tvActors()->selectionModel();
        // The rows are sorted by name, so the wanted ones are found by key. Select adds to the
        // selection where a plain click could replace it.
        for (int row = 0; row < static_cast<int>(view.list().rows().size()); ++row) {
            if (c.selected.contains(keyAt(row))) {
                selection->select(view.tvActors()->model()->index(row, 0),
                                  QItemSelectionModel::Select);
            }
        }
        // The buttons are checked before Add too, so that the checks after it show a state that
        // was kept and not one that came about by Add.
        ASSERT_EQ(!view.cmdDelete()->isHidden(), c.deleteShown);
        ASSERT_EQ(!view.cmdSaveMultiSelect()->isHidden(), c.saveShown);
        const size_t before = view.list().rows().size();
        view.cmdAdd()->click();
        ASSERT_EQ(view.list().rows().size(), before + 1);
        // The new row may shift the others. Reading the keys behind the selected indexes shows
        // whether the same actors are still selected, not just the same row numbers.
        QStringList kept;
        for (const QModelIndex& index : selection->selectedRows()) {
            kept << keyAt(index.row());
        }
        // selectedRows promises no order.
        kept.sort();
        EXPECT_EQ(kept, c.selected);
        EXPECT_EQ(!view.cmdDelete()->isHidden(), c.deleteShown);
        EXPECT_EQ(!view.cmdSaveMultiSelect()->isHidden(), c.saveShown);
        test::saveScreenshot(&view, c.saveShown ? QStringLiteral("actors/actors_picker_after_add")
                                                : QStringLiteral("actors/actors_list_after_add"));
    }
}

// A changed actor's notice sorts the rows again and keeps the rows being picked: Save still
// reports them.
TEST_F(ActorsWindow, AChangedActorKeepsTheRowsBeingPicked) {
    // Given an actor type, the constructor makes a picker: 1 for the single one, 2 for the
    // multiple one of background actors.
    ActorsViewController view(file.production(), &master.masterData(), 2);
    RecordingPicker picker;
    view.setDelegate(&picker);
    view.show();
    view.cmdUnlock()->click();
    ASSERT_EQ(shownNames(view),
              (QStringList{QStringLiteral("Ahonen, Ulla"), QStringLiteral("Koski, Sami (saved)"),
                           QStringLiteral("Virta, Pia")}));
    auto* selection = view.tvActors()->selectionModel();
    // The first two rows are picked, Ahonen (b1) and Koski (m2), one from each file.
    selection->select(view.tvActors()->model()->index(0, 0), QItemSelectionModel::Select);
    selection->select(view.tvActors()->model()->index(1, 0), QItemSelectionModel::Select);
    // As Wallin, b1 moves from row 0 to row 2 and Koski from row 1 to row 0. A selection kept by
    // row number would now hold Koski and Virta.
    renameFirstRow(view, QStringLiteral("Wallin"));
    ASSERT_EQ(shownNames(view),
              (QStringList{QStringLiteral("Koski, Sami (saved)"), QStringLiteral("Virta, Pia"),
                           QStringLiteral("Wallin, Ulla")}));
    EXPECT_EQ(selection->selectedRows().size(), 2);
    ASSERT_FALSE(view.cmdSaveMultiSelect()->isHidden());
    view.cmdSaveMultiSelect()->click();
    // The report follows the new row order, so m2 comes before b1 although b1 was picked first.
    EXPECT_EQ(picker.chosen, (QStringList{QStringLiteral("m2"), QStringLiteral("b1")}));
}

// The lock shows the open padlock while saved actors are listed and the closed one while they
// are not; only the multiple picker has a Cancel, the single one is closed with its window.
TEST_F(ActorsWindow, TheLockIsAPadlockAndOnlyTheMultiplePickerHasACancel) {
    ActorsViewController view(&file.production(), &master.masterData(),
                              ActorsListUse::ProductionActors);
    EXPECT_TRUE(view.cmdUnlock()->text().isEmpty());
    EXPECT_FALSE(view.cmdUnlock()->icon().isNull());
    EXPECT_FALSE(view.cmdUnlock()->isUnlocked());
    // Icons cannot be compared with each other, so the locked one is kept as an image and compared
    // with the image after the click.
    const QImage locked = view.cmdUnlock()->icon().pixmap(16, 16).toImage();
    view.show();
    test::saveScreenshot(&view, QStringLiteral("actors/actors_locked"));
    view.cmdUnlock()->click();
    EXPECT_TRUE(view.cmdUnlock()->isUnlocked());
    test::saveScreenshot(&view, QStringLiteral("actors/actors_unlocked"));
    EXPECT_NE(view.cmdUnlock()->icon().pixmap(16, 16).toImage(), locked);
    view.cmdUnlock()->click();
    EXPECT_FALSE(view.cmdUnlock()->isUnlocked());
    // Neither picker is shown: isHidden is already true for a button hidden by the constructor,
    // and false for one that would appear with its window.
    ActorsViewController single(file.production(), &master.masterData(), 1);
    EXPECT_TRUE(single.cmdCancel()->isHidden());
    ActorsViewController multiple(file.production(), &master.masterData(), 2);
    EXPECT_FALSE(multiple.cmdCancel()->isHidden());
}

TEST_F(ActorsWindow, OnlyAManagerAddsAndOnlyAnActorNotInUseIsDeleted) {
    ActorsViewController view(&file.production(), &master.masterData(),
                              ActorsListUse::ProductionActors);
    // The order is asserted because the row numbers used below rest on it.
    ASSERT_EQ(shownNames(view),
              (QStringList{QStringLiteral("Blacksmith, Eeva"), QStringLiteral("smeds, Olli"),
                           QStringLiteral("Smith, Anna")}));
    clickRow(view, 2);  // Smith plays BEN
    EXPECT_TRUE(view.cmdDelete()->isHidden());
    clickRow(view, 1);
    ASSERT_FALSE(view.cmdDelete()->isHidden());
    // The click only asks. Nothing is deleted before the alert is answered.
    view.cmdDelete()->click();
    // The question is about smeds and must stay so. If "Yes" took the row selected at that moment,
    // Blacksmith would be deleted instead.
    clickRow(view, 0);  // moves before "Yes"
    // Booked as an extra meanwhile: asked again at "Yes", it stays.
    file.execute(
        "INSERT INTO tblStripBoardDayExtraTypeActor (StripBoardDayExtraTypeActorUUID, "
        "ActorUUID, DeletedFlag) VALUES ('x', 'a2', 0)");
    ASSERT_TRUE(view.popoverAlert());
    EXPECT_EQ(view.popoverAlert()->alertName(), ActorsViewController::kDeleteActorAlert);
    view.popoverAlert()->alertPanelButtonClicked(2);
    // Each key is followed by its flag: "a20" is a2 with DeletedFlag 0. All three flags are read,
    // so a delete of the wrong actor would show as well.
    EXPECT_EQ(file.queryText("SELECT GROUP_CONCAT(ActorUUID || DeletedFlag) FROM tblActor WHERE "
                             "ActorType = 1"),
              QStringLiteral("a10,a20,a30"));
    // A booking that is itself marked as deleted no longer counts as use, so the same actor can
    // now be deleted.
    file.execute("UPDATE tblStripBoardDayExtraTypeActor SET DeletedFlag = 1");
    clickRow(view, 1);
    view.cmdDelete()->click();
    view.popoverAlert()->alertPanelButtonClicked(2);
    // Deleting sets a flag and keeps the row, which is why the count at the end of this test is
    // still five.
    EXPECT_EQ(file.queryInteger("SELECT DeletedFlag FROM tblActor WHERE ActorUUID = 'a2'"), 1);
    EXPECT_EQ(shownNames(view).size(), 2);

    // Neither file owner nor schedule owner nor paperwork assistant: neither button.
    file.production().currentUser()->setFileOwnerFlag(0);
    // The changed right takes effect on the buttons when the view is refreshed.
    view.refreshView();
    // Blacksmith is not in use, so with this row selected Delete can be hidden only for want of
    // the right.
    clickRow(view, 0);
    EXPECT_TRUE(view.cmdAdd()->isHidden());
    EXPECT_TRUE(view.cmdDelete()->isHidden());
    // With no current user at all the list still has to refresh, and it gives no right to add.
    file.production().setCurrentUser(nullptr);
    view.refreshView();
    EXPECT_TRUE(view.cmdAdd()->isHidden());
    // The call goes past the hidden button, and still no actor may be made.
    view.add();
    EXPECT_EQ(file.queryInteger("SELECT COUNT(*) FROM tblActor"), 5);
}

TEST_F(ActorsWindow, TheSearchNarrowsByLastNameAndTheLockAddsSavedActorsOnce) {
    ActorsViewController view(&file.production(), &master.masterData(),
                              ActorsListUse::ProductionActors);
    view.tfSearch()->setText(QStringLiteral("sm"));
    // Blacksmith is left out: the search looks at the beginning of the last name and ignores
    // capitals.
    EXPECT_EQ(shownNames(view),
              (QStringList{QStringLiteral("smeds, Olli"), QStringLiteral("Smith, Anna")}));
    view.tfSearch()->clear();
    EXPECT_EQ(shownNames(view).size(), 3);
    view.segTab()->setCurrentIndex(1);
    // Opening the lock reads the rows again for the tab in front and sorts the saved actors in
    // among the others.
    view.cmdUnlock()->click();
    // Virta is in the production under the saved actor's key: listed once, as the actor.
    EXPECT_EQ(shownNames(view),
              (QStringList{QStringLiteral("Ahonen, Ulla"), QStringLiteral("Koski, Sami (saved)"),
                           QStringLiteral("Virta, Pia")}));
}

TEST_F(ActorsWindow, TheMultiplePickerReportsItsRowsInRowOrder) {
    ActorsViewController view(file.production(), &master.masterData(), 2);
    RecordingPicker picker;
    view.setDelegate(&picker);
    // The type is fixed when a picker is made, so there are no tabs to change it.
    EXPECT_TRUE(view.segTab()->isHidden());
    EXPECT_EQ(view.lblHeading()->text(), QStringLiteral("Select Background Actors"));
    view.cmdUnlock()->click();
    ASSERT_EQ(shownNames(view),
              (QStringList{QStringLiteral("Ahonen, Ulla"), QStringLiteral("Koski, Sami (saved)"),
                           QStringLiteral("Virta, Pia")}));
    // Save has nothing to report yet, so it stays hidden until a row is picked.
    EXPECT_TRUE(view.cmdSaveMultiSelect()->isHidden());
    // The file owner may add an actor to pick.
    EXPECT_FALSE(view.cmdAdd()->isHidden());
    auto* selection = view.tvActors()->selectionModel();
    QAbstractItemModel* model = view.tvActors()->model();
    // The rows are picked from the bottom up, 2 and then 1, while the report must give row 1 (m2)
    // before row 2 (m1).
    selection->select(model->index(2, 0), QItemSelectionModel::Select);
    selection->select(model->index(1, 0), QItemSelectionModel::Select);
    ASSERT_FALSE(view.cmdSaveMultiSelect()->isHidden());
    view.cmdSaveMultiSelect()->click();
    EXPECT_EQ(picker.chosen, (QStringList{QStringLiteral("m2"), QStringLiteral("m1")}));
    // The list never closes itself; Cancel tells the client.
    EXPECT_EQ(picker.cancels, 0);
    view.cmdCancel()->click();
    EXPECT_EQ(picker.cancels, 1);
}

// The single picker reports the row the selection moves to, by keys as by the mouse; its Add
// opens the new actor's editor and leaves the new row unpicked.
TEST_F(ActorsWindow, TheSinglePickerReportsTheSelectedRowAtOnce) {
    ActorsViewController view(file.production(), &master.masterData(), 1);
    RecordingPicker picker;
    view.setDelegate(&picker);
    QStringList opened;
    // Only actors opened as new are kept, so the list counts the editors that Add opens.
    view.setActorOpener([&](const kestrin::ActorPtr& actor, const QStringList&, bool added) {
        if (added) {
            opened << actor->key();
        }
    });
    view.show();
    ASSERT_EQ(shownNames(view),
              (QStringList{QStringLiteral("Blacksmith, Eeva"), QStringLiteral("smeds, Olli"),
                           QStringLiteral("Smith, Anna")}));
    ASSERT_FALSE(view.cmdAdd()->isHidden());
    view.cmdAdd()->click();
    EXPECT_EQ(opened.size(), 1);
    EXPECT_EQ(shownNames(view).size(), 4);
    // A selected row is reported at once, so if Add had selected the new row its key would be here
    // already.
    EXPECT_TRUE(picker.chosen.isEmpty());

    // The keys are read from the list as it is now, with the new actor in it, so the expected
    // values need no knowledge of where that row went.
    const auto keyAt = [&view](int row) {
        return std::visit([](const auto& record) { return record->key(); },
                          view.list().rows().at(static_cast<size_t>(row)));
    };
    // The first key takes the first row; then the selection moves.
    view.tvActors()->setFocus();
    // Of the four rows, Down with no current row takes row 0, End goes to row 3 and Up to row 2.
    // Each move is one report.
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_End, Qt::Key_Up}) {
        QTest::keyClick(view.tvActors(), key);
    }
    EXPECT_EQ(picker.chosen, (QStringList{keyAt(0), keyAt(3), keyAt(2)}));
    // Item views get their mouse events through the viewport, and visualRect is given in its
    // coordinates. The view has to be shown for the row to have a place.
    const QRect second = view.tvActors()->visualRect(view.tvActors()->model()->index(1, 0));
    QTest::mouseClick(view.tvActors()->viewport(), Qt::LeftButton, {}, second.center());
    // One click adds one key: a click that also moves the selection must not be reported twice.
    EXPECT_EQ(picker.chosen, (QStringList{keyAt(0), keyAt(3), keyAt(2), keyAt(1)}));
}

// A deleted record's row alone leaves the list: a new actor or saved actor that Add put there
// against the search stays.
TEST_F(ActorsWindow, ADeleteTakesOutOnlyTheDeletedRow) {
    const struct {
        ActorsListUse use;
        const char* search;
        const char* deleted;
        // Null where the search matches the deleted record alone: "ko" finds Koski and not Virta,
        // so only the new row is left.
        const char* kept;
    } cases[] = {
        {ActorsListUse::ProductionActors, "sm", "smeds, Olli", "Smith, Anna"},
        {ActorsListUse::SavedActors, "ko", "Koski, Sami", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.deleted);
        const bool saved = c.use == ActorsListUse::SavedActors;
        // The saved actors need no production, and their view must work without one.
        ActorsViewController view(saved ? nullptr : &file.production(), &master.masterData(),
                                  c.use);
        view.setActorOpener([](const kestrin::ActorPtr&, const QStringList&, bool) {});
        view.setTarvoSystemUserUUID(QStringLiteral("master-user"));
        view.show();
        view.tfSearch()->setText(QString::fromLatin1(c.search));
        // Add comes after the search, so the list holds one row that the search would not have
        // found.
        view.cmdAdd()->click();
        // The new record has no name: it sorts first.
        const QString added = view.list().rowText(0);
        // indexOf gives -1 for a name that is not shown; the check below stops the test before
        // that is used as a row.
        const int row = static_cast<int>(shownNames(view).indexOf(QLatin1String(c.deleted)));
        ASSERT_GE(row, 0);
        clickRow(view, row);
        ASSERT_FALSE(view.cmdDelete()->isHidden());
        view.cmdDelete()->click();
        ASSERT_TRUE(view.popoverAlert());
        view.popoverAlert()->alertPanelButtonClicked(2);
        // The nameless row is expected first. Had the delete read the list again under the search,
        // that row would be gone.
        QStringList left{added};
        if (c.kept) {
            left << QLatin1String(c.kept);
        }
        EXPECT_EQ(shownNames(view), left);
        // The Qt model has to lose the row together with the list behind it, or the view would
        // show rows that no longer exist.
        EXPECT_EQ(view.tvActors()->model()->rowCount(), left.size());
        EXPECT_TRUE(view.cmdDelete()->isHidden());
        if (!saved) {
            test::saveScreenshot(&view, QStringLiteral("actors/actors_after_delete"));
        }
    }
}

TEST_F(ActorsWindow, SavedActorsAreAddedAndDeletedInTheMasterFile) {
    ActorsViewController view(nullptr, &master.masterData(), ActorsListUse::SavedActors);
    // The user's key is stored in each saved actor added from here.
    view.setTarvoSystemUserUUID(QStringLiteral("master-user"));
    // Saved actors are all there is in this use, so neither the type tabs nor the lock has a
    // purpose. The names also come without the "(saved)" mark they have beside actors of a
    // production.
    EXPECT_TRUE(view.segTab()->isHidden());
    EXPECT_TRUE(view.cmdUnlock()->isHidden());
    EXPECT_EQ(view.lblHeading()->text(), QStringLiteral("Saved Actors"));
    EXPECT_EQ(shownNames(view),
              (QStringList{QStringLiteral("Koski, Sami"), QStringLiteral("Virta, Pia")}));
    ASSERT_FALSE(view.cmdAdd()->isHidden());
    view.cmdAdd()->click();
    // The two actors of the setup were stored without a user, so the one row counted here is the
    // new one.
    EXPECT_EQ(master.queryInteger("SELECT COUNT(*) FROM tblMasterActor WHERE "
                                  "TarvoSystemUserUUID = 'master-user' AND DeletedFlag = 0"),
              1);
    EXPECT_EQ(shownNames(view).size(), 3);
    // Now the search does read the list anew: "vi" leaves Virta as row 0, which is the row clicked
    // next.
    view.tfSearch()->setText(QStringLiteral("vi"));
    clickRow(view, 0);
    ASSERT_FALSE(view.cmdDelete()->isHidden());
    view.cmdDelete()->click();
    view.popoverAlert()->alertPanelButtonClicked(2);
    EXPECT_EQ(master.queryInteger("SELECT DeletedFlag FROM tblMasterActor WHERE "
                                  "MasterActorUUID = 'm1'"),
              1);
}

TEST_F(ActorsWindow, RowsFollowAChangedActor) {
    ActorsViewController view(&file.production(), &master.masterData(),
                              ActorsListUse::ProductionActors);
    // Blacksmith becomes Wallin and moves from the first row to the last.
    renameFirstRow(view, QStringLiteral("Wallin"));
    EXPECT_EQ(shownNames(view),
              (QStringList{QStringLiteral("smeds, Olli"), QStringLiteral("Smith, Anna"),
                           QStringLiteral("Wallin, Eeva")}));
    // The moved row must also have its text in the Qt model, not only in the list behind it.
    EXPECT_EQ(view.tvActors()->model()->index(2, 0).data().toString().isEmpty(), false);
}

// A row follows its actor's new photo and the contact data the online account brought, as each
// is announced.
TEST_F(ActorsWindow, RowsFollowAnActorsPhotoAndContactData) {
    ActorsViewController view(&file.production(), &master.masterData(),
                              ActorsListUse::ProductionActors);
    // This is the record the row itself was made from, so the changes below are made on the object
    // the list already holds.
    const auto first = std::get<kestrin::ActorPtr>(view.list().rows().front());
    // Each call fetches the row anew, so the values compared are those the view would draw at that
    // moment.
    const auto shownRow = [&view]() {
        return view.tvActors()
            ->model()
            ->index(0, 0)
            .data(CastingRowsModel::RowRole)
            .value<CastingRow>();
    };
    ASSERT_TRUE(shownRow().photo.isNull());

    // An image eight pixels wide is enough: the width found in the row later shows that this
    // picture was read.
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    sqlite3_stmt* statement = nullptr;
    // The picture is binary, so the statement is prepared and bound by hand instead of being
    // written as SQL text.
    sqlite3_prepare_v2(file.database(),
                       "INSERT INTO tblAttachment (AttachmentUUID, EntityUUID, Thumbnail, "
                       "DeletedFlag) VALUES ('photo', ?, ?, 0)",
                       -1, &statement, nullptr);
    // The bytes live in a named variable because constData() points into it. SQLITE_TRANSIENT
    // makes SQLite take its own copy when binding.
    const QByteArray key = first->actorUUID().toUtf8();
    sqlite3_bind_text(statement, 1, key.constData(), static_cast<int>(key.size()),
                      SQLITE_TRANSIENT);
    sqlite3_bind_blob(statement, 2, png.constData(), static_cast<int>(png.size()),
                      SQLITE_TRANSIENT);
    ASSERT_EQ(sqlite3_step(statement), SQLITE_DONE);
    // An unfinished statement would keep the database from closing properly.
    sqlite3_finalize(statement);
    // The attachment is stored before the actor names it, and the actor is saved before the
    // notice, so whoever hears the notice finds both.
    first->setHeadShotAttachmentUUID(QStringLiteral("photo"));
    ASSERT_TRUE(first->save());
    Q_EMIT file.production().changes<kestrin::ActorChanges>().actorPhotoChanged(first->actorUUID());
    EXPECT_EQ(shownRow().photo.width(), 8);

    // Email and status are both saved before one notice brings them to the row. Status 2 is shown
    // as "Invited".
    first->setEmailAddress(QStringLiteral("eeva@example.org"));
    first->setDataSharingStatus(2);
    ASSERT_TRUE(first->save());
    Q_EMIT file.production().changes<kestrin::CrewChanges>().contactDataChanged(first->actorUUID());
    EXPECT_EQ(shownRow().email, QStringLiteral("eeva@example.org"));
    EXPECT_EQ(shownRow().status, QStringLiteral("Invited"));

    // A status the table does not name leaves the state as the row showed it.
    first->setDataSharingStatus(7);
    ASSERT_TRUE(first->save());
    // The notice for status 7 must not blank the state: word and colour both stay those of status
    // 2.
    Q_EMIT file.production().changes<kestrin::CrewChanges>().contactDataChanged(first->actorUUID());
    EXPECT_EQ(shownRow().status, QStringLiteral("Invited"));
    EXPECT_EQ(shownRow().statusColor, QColor(255, 255, 105));
}

// A saved actor's row does not follow the contact data the online account brings.
TEST_F(ActorsWindow, ASavedActorsRowDoesNotFollowContactData) {
    ActorsViewController view(nullptr, &master.masterData(), ActorsListUse::SavedActors);
    // Only the email is read, anew at each call, since it is the field that would change if the
    // row followed the notice.
    const auto emailOfFirstRow = [&view] {
        return view.tvActors()
            ->model()
            ->index(0, 0)
            .data(CastingRowsModel::RowRole)
            .value<CastingRow>()
            .email;
    };
    ASSERT_EQ(emailOfFirstRow(), QString());
    const QString first = view.tvActors()
                              ->model()
                              ->index(0, 0)
                              .data(CastingRowsModel::RowRole)
                              .value<CastingRow>()
                              .key;
    // The address is put both in the file and on the record, so wherever the row might read it
    // from, a new value is waiting. That the row stays empty is then due to the notice being left
    // alone.
    master.execute("UPDATE tblMasterActor SET EmailAddress = 'new@example.org'");
    if (const auto saved =
            kestrin::getRecordForUUID<kestrin::MasterActor>(master.masterData(), first)) {
        saved->setEmailAddress(QStringLiteral("new@example.org"));
    }
    // The notice goes out from the master file, the data this list is made from, with the key of
    // the row shown.
    Q_EMIT master.masterData().changes<kestrin::CrewChanges>().contactDataChanged(first);
    EXPECT_EQ(emailOfFirstRow(), QString());
}

TEST_F(ActorsWindow, TheAddActorViewAsksForANameThenMakesTheActorOfItsFields) {
    ActorsViewController view(&file.production(), &master.masterData(),
                              ActorsListUse::ProductionActors);
    view.show();
    view.segTab()->setCurrentIndex(1);
    ASSERT_FALSE(view.cmdAddByName()->isHidden());
    AddActorView* add = view.addByName();
    ASSERT_TRUE(add);
    // Save cannot be clicked while both names are empty. The test therefore calls save() itself,
    // which has to check the names again.
    EXPECT_FALSE(add->cmdSave()->isEnabled());
    // An email address alone is not enough to make an actor.
    add->tfEmail()->setText(QStringLiteral("eeva@example.com"));
    add->save();
    ASSERT_TRUE(add->popover());
    // The popover holds its content as a plain widget; the cast gives null if anything other than
    // an alert is shown.
    auto* alert = qobject_cast<AlertViewController*>(add->popover()->contentWidget());
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->title(), QStringLiteral("Save Actor"));
    EXPECT_EQ(alert->message(),
              QStringLiteral("The first name or the last name must be filled in."));
    // The five actors of the setup are still all there is, so nothing was stored before the
    // question.
    EXPECT_EQ(file.queryInteger("SELECT COUNT(*) FROM tblActor"), 5);

    // A last name alone will do; the actor is of the tab's type with half-page sides.
    add->tfLastName()->setText(QStringLiteral("Saari"));
    add->save();
    // The result begins with "|" because the first name is empty text. Were it NULL, the SQL
    // joining would make the whole result NULL, so this also shows that the field is filled with
    // an empty text.
    EXPECT_EQ(file.queryText("SELECT FirstName || '|' || EmailAddress || '|' || ActorType || '|' "
                             "|| SidesSize FROM tblActor WHERE LastName = 'Saari'"),
              QStringLiteral("|eeva@example.com|2|2"));
    // Shown at its place, scrolled to, not selected.
    EXPECT_EQ(shownNames(view).at(1), QStringLiteral("Saari"));
    EXPECT_FALSE(view.tvActors()->selectionModel()->hasSelection());
    // Objects given to deleteLater wait for an event loop, and none runs here. Their deletion is
    // carried out now, while the view and the files still exist.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(ActorsWindow, TheAddActorViewMakesASavedActorOfTheUser) {
    ActorsViewController view(nullptr, &master.masterData(), ActorsListUse::SavedActors);
    // The key is set before the add view is opened, and the stored row has to carry it.
    view.setTarvoSystemUserUUID(QStringLiteral("user-1"));
    view.show();
    AddActorView* add = view.addByName();
    ASSERT_TRUE(add);
    add->tfFirstName()->setText(QStringLiteral("Sami"));
    add->tfLastName()->setText(QStringLiteral("Aalto"));
    add->tfPhone()->setText(QStringLiteral("040 123"));
    add->save();
    // The user, the phone number and the size of the sides are read as one text. The size is 2
    // here too, as for an actor of the production.
    EXPECT_EQ(master.queryText("SELECT TarvoSystemUserUUID || '|' || Phone || '|' || SidesSize "
                               "FROM tblMasterActor WHERE LastName = 'Aalto'"),
              QStringLiteral("user-1|040 123|2"));
    // Aalto sorts before the two actors already there, so the new row must be the first, with no
    // refresh called by the test.
    EXPECT_EQ(shownNames(view).front(), QStringLiteral("Aalto, Sami"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(ActorsWindow, PictureOfTheActorsWindow) {
    ActorsViewController view(&file.production(), &master.masterData(),
                              ActorsListUse::ProductionActors);
    // The lock is opened and a row selected first, so that the picture shows saved actors among
    // the others and the buttons for a selected actor.
    view.cmdUnlock()->click();
    clickRow(view, 0);
    view.show();
    // Layout and painting wait for events, so these run before the picture is taken.
    QApplication::processEvents();
    const test::Screenshot shot =
        test::saveScreenshot(&view, QStringLiteral("actors/actors_window"));
    EXPECT_TRUE(shot.shows(QStringLiteral("Cast")));
}

}  // namespace
}  // namespace tarvo
