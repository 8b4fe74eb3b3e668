// The extras window offscreen: its screenshot, the prefix search, a new type listed first, the
// delete question that deletes the type it was asked about, a type deleted in its editor leaving
// the list, one changed there redrawn, and the buttons of a user who is not the file owner.

#include "app/characters/extra_types_window.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "characters_test_file.h"
#include "kestrin/cast/extra_type_changes.h"
#include "support/app/model_checking.h"
#include "support/screenshot.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSignalSpy>

namespace tarvo::test {
namespace {

// Runs the extras window against a database file that holds just three types, x1 to x3. The tests
// act through the window's own methods, or through the ExtraTypeChanges signals an editor would
// send, then read the outcome from the list model and from tblExtraType. The fixture's file and
// window are shared by the helpers and the test bodies. Rows written by SQL and text set in the
// search field are followed by refreshView before the list is read.
class Extras : public ::testing::Test {
protected:
    void SetUp() override {
        // Clears the types already in the file, so that row numbers and counts depend on the three
        // inserted below alone.
        test.file.execute("DELETE FROM tblExtraType");
        // The insertion order differs from the title order: x1 goes in first but is listed last,
        // which shows that the list sorts.
        for (const auto& [key, title] : {std::pair{"x1", "Extras at the bar"},
                                         std::pair{"x2", "Bar extras"}, std::pair{"x3", "Crowd"}}) {
            test.file.execute(
                "INSERT INTO tblExtraType (ExtraTypeUUID, Title, Description, DeletedFlag) "
                "VALUES (?, ?, 'Background', 0)",
                {QString::fromLatin1(key), QString::fromLatin1(title)});
        }
        // The window was built before these rows existed, and plain SQL announces no change, so
        // the list has to be read again.
        window.refreshView();
        window.show();
    }

    QStringList titles() {
        QStringList texts;
        for (int row = 0; row < window.model().rowCount(); ++row) {
            texts << window.model().index(row).data().toString();
        }
        return texts;
    }

    // Must stay declared before window, which is built from its production and destroyed ahead of
    // it.
    CharactersTestFile test;
    ExtraTypesWindow window{test.production(), nullptr};
};

TEST_F(Extras, SearchesByPrefixAndShowsTheScreenshot) {
    EXPECT_EQ(titles(), (QStringList{QStringLiteral("Bar extras"), QStringLiteral("Crowd"),
                                     QStringLiteral("Extras at the bar")}));
    const Screenshot shot = saveScreenshot(&window, QStringLiteral("characters/extras"));
    EXPECT_TRUE(shot.shows(QStringLiteral("Crowd")));
    EXPECT_TRUE(shot.shows(QStringLiteral("Extras at the bar")));
    // "ext" finds "Extras at the bar" whatever the case, but not "Bar extras", where the letters
    // start the second word.
    window.searchField()->setText(QStringLiteral("ext"));
    window.refreshView();
    EXPECT_EQ(titles(), QStringList{QStringLiteral("Extras at the bar")});
}

// A type's editor saves a new title and announces it: the row shows it at once.
TEST_F(Extras, ATypeChangedInItsEditorShowsItsNewTitle) {
    const auto crowd = window.model().extraTypeAt(1);
    ASSERT_TRUE(crowd);
    crowd->setTitle(QStringLiteral("CROWD AT THE GATE"));
    ASSERT_TRUE(crowd->save());
    // The spy starts after the save, so the one signal counted comes from the announcement.
    QSignalSpy redrawn(&window.model(), &QAbstractItemModel::dataChanged);
    Q_EMIT test.production().changes<kestrin::ExtraTypeChanges>().extraTypeChanged(crowd->key());
    ASSERT_EQ(redrawn.count(), 1);
    EXPECT_EQ(redrawn.front().front().toModelIndex().row(), 1);
    EXPECT_EQ(window.model().index(1).data().toString(), QStringLiteral("CROWD AT THE GATE"));
}

TEST_F(Extras, ANewTypeIsListedFirst) {
    window.addExtraType();
    EXPECT_EQ(window.model().rowCount(), 4);
    EXPECT_EQ(window.model().index(0).data().toString(), QString());
    EXPECT_EQ(test.file.queryInteger("SELECT COUNT(*) FROM tblExtraType WHERE Title = ''"), 1);
}

TEST_F(Extras, TheDeleteQuestionDeletesTheTypeItWasAskedAbout) {
    window.listView()->setCurrentIndex(window.model().index(0));  // Bar extras
    EXPECT_TRUE(window.deleteButton()->isVisible());
    window.deleteExtraType();
    // Moves the selection to Crowd while the question about Bar extras is still open. A deletion
    // that read the current row at answer time would take the wrong type.
    window.listView()->setCurrentIndex(window.model().index(1));
    auto* alert = window.findChild<AlertViewController*>();
    ASSERT_TRUE(alert);
    alert->alertPanelButtonClicked(2);
    QApplication::processEvents();
    // Deleting sets the flag and keeps the row in the table, so x2 can still be queried here.
    EXPECT_EQ(
        test.file.queryInteger("SELECT DeletedFlag FROM tblExtraType WHERE ExtraTypeUUID = 'x2'"),
        1);
    EXPECT_EQ(titles(),
              (QStringList{QStringLiteral("Crowd"), QStringLiteral("Extras at the bar")}));

    // Nothing is written to the table for x3, so its row leaves the list on the signal alone.
    Q_EMIT test.production().changes<kestrin::ExtraTypeChanges>().extraTypeDeleted(
        QStringLiteral("x3"));
    EXPECT_EQ(titles(), QStringList{QStringLiteral("Extras at the bar")});
}

TEST_F(Extras, OnlyTheFileOwnerAddsOrDeletes) {
    test.setRights(false, true);
    // A selected row makes the delete button visible for an owner, as the delete test shows, so
    // its absence here comes from the user's rights.
    window.listView()->setCurrentIndex(window.model().index(0));
    window.configureForCurrentUser();
    EXPECT_FALSE(window.addButton()->isVisible());
    EXPECT_FALSE(window.deleteButton()->isVisible());
}

TEST_F(Extras, TheModelHoldsThroughASearchAndItsClearing) {
    test::checkModelThrough(&window.model(), [&] {
        window.searchField()->setText(QStringLiteral("ext"));
        window.refreshView();
        EXPECT_EQ(window.model().rowCount(), 1);
        window.searchField()->clear();
        window.refreshView();
    });
    EXPECT_EQ(window.model().rowCount(), 3);
}

}  // namespace
}  // namespace tarvo::test
