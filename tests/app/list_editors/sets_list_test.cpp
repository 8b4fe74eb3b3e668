// The sets list on a real production file: sets in title order with their scene counts, the
// search that keeps the titles starting with its text ignoring case, and the set window's route
// that steps through the sets shown.

#include "app/list_editors/pick_list_model.h"
#include "app/list_editors/sets_view_controller.h"
#include "support/files/production_file.h"
#include "support/screenshot.h"

#include <gtest/gtest.h>
#include <QLineEdit>

namespace tarvo {
namespace {

struct SetsFixture {
    SetsFixture() {
        file.execute("DELETE FROM tblSceneLocation");
        // The titles test the search for "kit": KITCHEN and Kitchen Garden start with it in
        // different case, BACK KITCHEN only contains it, and KITCHEN OLD is deleted.
        file.execute(
            "INSERT INTO tblSceneLocation (SceneLocationUUID, Title, DeletedFlag) VALUES "
            "('kitchen', 'KITCHEN', 0), ('garden', 'Kitchen Garden', 0), ('back', 'BACK "
            "KITCHEN', 0), ('attic', 'ATTIC', 0), ('street', 'STREET', 0), ('gone', 'KITCHEN "
            "OLD', 1)");
        // Current live scenes count; an old version and a deleted scene do not.
        file.execute(
            "INSERT INTO tblScene (SceneUUID, SceneLocationUUID, CurrentVersionFlag, DeletedFlag) "
            "VALUES ('s1', 'kitchen', 1, 0), ('s2', 'kitchen', 1, 0), ('s3', 'kitchen', 0, 0), "
            "('s4', 'street', 1, 1), ('s5', 'garden', 1, 0)");
    }
    test::ProductionFile file;
};

// Joins title and scene count, as in "KITCHEN:2", so one comparison covers the order, the titles
// and the counts.
QStringList titles(const SetsList& list) {
    QStringList shown;
    for (int row = 0; row < list.count(); ++row) {
        shown.append(list.titleAt(row) + QLatin1Char(':') + QString::number(list.scenesAt(row)));
    }
    return shown;
}

TEST(SetsList, ShowsTheSetsByTitleWithTheirScenesAndKeepsTheTitlesTheSearchStarts) {
    SetsFixture f;
    SetsViewController view(f.file.production(), nullptr);
    view.refreshView();
    EXPECT_EQ(titles(view.list()), (QStringList{"ATTIC:0", "BACK KITCHEN:0", "KITCHEN:2",
                                                "Kitchen Garden:1", "STREET:0"}));
    view.tfSearch()->setText(QStringLiteral("kit"));
    // The test calls this itself after changing the text; setText() does not send QLineEdit's
    // textEdited signal.
    view.searchEdited();
    EXPECT_EQ(titles(view.list()), (QStringList{"KITCHEN:2", "Kitchen Garden:1"}));
    // The model must follow the search as well, with the scene counts under DetailRole still
    // belonging to the rows shown.
    EXPECT_EQ(view.model().rowCount(), 2);
    EXPECT_EQ(view.model().index(0).data(PickListModel::DetailRole).toString(),
              QStringLiteral("2"));
    EXPECT_EQ(view.model().index(1).data(PickListModel::DetailRole).toString(),
              QStringLiteral("1"));
    // A refresh keeps the search; clearing it shows every set again.
    view.refreshView();
    EXPECT_EQ(view.list().count(), 2);
    view.tfSearch()->clear();
    view.searchEdited();
    EXPECT_EQ(view.list().count(), 5);
    test::saveScreenshot(&view, QStringLiteral("list_editors/sets"));
}

TEST(SetsList, ASearchWithANewTextReadsTheSetsAgainAndTheFirstOneAlways) {
    SetsFixture f;
    SetsViewController view(f.file.production(), nullptr);
    view.refreshView();
    // Writes straight to the file, so the view does not learn of the new set until it reads the
    // sets again.
    const auto addSet = [&f](const char* key, const char* title) {
        f.file.execute(
            "INSERT INTO tblSceneLocation (SceneLocationUUID, ProductionUUID, Title, DeletedFlag) "
            "VALUES (?, ?, ?, 0)",
            {QLatin1String(key), f.file.production().productionUUID(), QLatin1String(title)});
    };
    // Sets added elsewhere since the window opened.
    addSet("keg", "KEG ROOM");
    // The search text is still empty, as when the view opened, but the first search reads anyway
    // and finds the sixth set.
    view.searchEdited();
    EXPECT_EQ(view.list().count(), 6);
    addSet("yard", "YARD");
    view.tfSearch()->setText(QStringLiteral("k"));
    view.searchEdited();
    // KEG ROOM starts with k and is shown. YARD has been read too but does not match.
    EXPECT_EQ(titles(view.list()), (QStringList{"KEG ROOM:0", "KITCHEN:2", "Kitchen Garden:1"}));
    // The same text again reads nothing.
    addSet("kiln", "KILN");
    // KILN would match, but the text is still "k", so the sets are not read again and the count
    // stays at 3.
    view.searchEdited();
    EXPECT_EQ(view.list().count(), 3);
    view.tfSearch()->clear();
    view.searchEdited();
    // Clearing the text is a change, so the sets are read again: the 5 from the fixture and the 3
    // added here.
    EXPECT_EQ(view.list().count(), 8);
}

TEST(SetsList, ASetOpensAWindowThatStepsThroughTheSetsShown) {
    SetsFixture f;
    SetsViewController view(f.file.production(), nullptr);
    view.refreshView();
    ASSERT_EQ(view.list().count(), 5);
    // Row 2 of the sets shown is KITCHEN, after ATTIC and BACK KITCHEN.
    const WindowRoute route = view.setWindowRoute(2);
    EXPECT_EQ(route.storyboard, QStringLiteral("Set"));
    EXPECT_EQ(route.key, QStringLiteral("kitchen"));
    EXPECT_EQ(route.arguments.value(QStringLiteral("sceneLocationUUID")).toString(),
              QStringLiteral("kitchen"));
    // The keys of the sets in the order shown, which the window needs to step to the one before or
    // after. Garden follows kitchen because Kitchen Garden sorts after KITCHEN.
    EXPECT_EQ(route.arguments.value(QStringLiteral("sceneLocations")).toStringList(),
              (QStringList{"attic", "back", "kitchen", "garden", "street"}));
    EXPECT_EQ(route.arguments.value(QStringLiteral("from")).toString(),
              QStringLiteral("Sets List"));
}

}  // namespace
}  // namespace tarvo
