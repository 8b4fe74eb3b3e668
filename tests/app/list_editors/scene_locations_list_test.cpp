// The scene locations list on a real production file: title order with no drags, Add and Delete
// for every user, titles taken ignoring case, the set a live scene names kept, its own alert
// texts, and the saved row selected where the title order puts it.

#include "app/list_editors/list_editor_kinds.h"
#include "app/list_editors/list_editor_window_controller.h"
#include "app/list_editors/pick_list_keys.h"
#include "kestrin/crew/current_user.h"
#include "kestrin/records/participant.h"
#include "support/files/master_file.h"
#include "support/files/production_file.h"
#include "support/screenshot.h"

#include <gtest/gtest.h>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QListView>
#include <QMimeData>
#include <QPushButton>

namespace tarvo {
namespace {

struct SceneLocationsFixture {
    SceneLocationsFixture() {
        EXPECT_TRUE(kestrin::setCurrentUserForTarvoSystemUserUUID(
            file.production(), QString::fromLatin1(test::ProductionFile::kOwnerUserUUID)));
        // The user is deliberately not the file's owner, so the tests show that Add and Delete do
        // not depend on ownership here.
        file.production().currentUser()->setFileOwnerFlag(0);
        file.execute("DELETE FROM tblSceneLocation");
        // The rows go in out of title order, and attic is in small letters. Sorting ignores case
        // and puts attic first; a plain character comparison would put it after STREET.
        file.execute(
            "INSERT INTO tblSceneLocation (SceneLocationUUID, Title, DeletedFlag) VALUES "
            "('street', 'STREET', 0), ('kitchen', 'KITCHEN', 0), ('attic', 'attic', 0), "
            "('gone', 'BARN', 1)");
        // Kitchen is named by a live scene and must be kept. The scene naming street is deleted,
        // so street may go.
        file.execute(
            "INSERT INTO tblScene (SceneUUID, SceneLocationUUID, DeletedFlag) VALUES "
            "('s1', 'kitchen', 0), ('s2', 'street', 1)");
    }
    PickList list() {
        PickList made = makePickList(sceneLocationsKind(), &file.production(), &master.masterData(),
                                     QStringLiteral("u1"), false);
        made.refresh();
        return made;
    }
    test::ProductionFile file;
    test::MasterFile master;
};

using test::keysOf;

TEST(SceneLocationsList, ListsByTitleForEveryUserAndKeepsASetALiveSceneNames) {
    using R = PickList::SaveResult;
    SceneLocationsFixture f;
    PickList list = f.list();
    EXPECT_EQ(keysOf(list), QStringLiteral("attic kitchen street"));
    EXPECT_TRUE(list.mayAdd());
    EXPECT_FALSE(list.mayDelete(list.rowOf(QStringLiteral("kitchen"))));
    EXPECT_TRUE(list.mayDelete(list.rowOf(QStringLiteral("street"))));
    EXPECT_FALSE(list.mayDrag());
    // The titles decide the order, so the drop is refused with an empty result even though the
    // drag text is a valid one.
    EXPECT_TRUE(list.acceptDrop({QStringLiteral("SceneLocation:street")}, 0).empty());
    EXPECT_EQ(list.add(QStringLiteral("ATTIC")), R::TitleInUse);
    // A deleted set's title is free.
    int row = -1;
    // BARN belongs to a deleted row only, so it is free. By title the new entry comes between
    // attic and KITCHEN, at row 1.
    EXPECT_EQ(list.add(QStringLiteral("BARN"), &row), R::Saved);
    EXPECT_EQ(row, 1);
    // The rename moves the entry at once: as YARD it sorts last, BARN comes up to row 0, and the
    // key attic is now found in the last row.
    EXPECT_EQ(list.rename(QStringLiteral("attic"), QStringLiteral("YARD")), R::Saved);
    EXPECT_EQ(list.titleAt(0), QStringLiteral("BARN"));
    EXPECT_EQ(list.keyAt(list.count() - 1), QStringLiteral("attic"));
    EXPECT_GE(list.remove(QStringLiteral("street")), 0);
    EXPECT_EQ(f.file.queryInteger("SELECT DeletedFlag FROM tblSceneLocation WHERE "
                                  "SceneLocationUUID = 'street'"),
              1);
}

// Goes through one refused and one accepted save in the same sheet.
TEST(SceneLocationsList, TheWindowSaysItsOwnRefusalsAndSelectsTheSavedRow) {
    SceneLocationsFixture f;
    ListEditorWindowController window(sceneLocationsKind(), &f.file.production(),
                                      &f.master.masterData(), QStringLiteral("u1"), false);
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    window.refreshView();
    window.show();
    ListEditorViewController* content = window.contentViewController();
    EXPECT_TRUE(content->cmdAdd()->isVisible());
    EXPECT_EQ(ListEditorWindowController::windowTitleForDocumentDisplayName(
                  content->texts(), QStringLiteral("Summer")),
              QStringLiteral("Summer - Scene Locations"));
    content->cmdAdd()->click();
    ASSERT_TRUE(content->sheet());
    content->sheet()->tfTitle()->setText(QStringLiteral("KITCHEN"));
    content->sheet()->save();
    // The refusal shows as a popover, and the sheet stays open so that the title can be corrected
    // and saved again.
    ASSERT_TRUE(content->popover());
    EXPECT_TRUE(content->sheet());
    content->sheet()->tfTitle()->setText(QStringLiteral("BASEMENT"));
    content->sheet()->save();
    EXPECT_FALSE(content->sheet());
    // This list selects the row it has saved, where the other lists leave the selection alone. The
    // row is found by its title, since the sort decides where it lands.
    const QModelIndexList selected = content->tableView()->selectionModel()->selectedRows();
    ASSERT_EQ(selected.size(), 1);
    EXPECT_EQ(content->list().titleAt(selected.first().row()), QStringLiteral("BASEMENT"));
    test::saveScreenshot(&window, QStringLiteral("list_editors/scene_locations"));
    window.close();
}

}  // namespace
}  // namespace tarvo
