// The role picker on a real production: uncast characters only, by number in a single production;
// in a series the "Series Characters" heading first (also with no series-wide character), an
// episode heading only for an episode with uncast characters, headings not selectable, and Save
// enabled only while a character is selected, reporting the characters in row order.

#include "app/actors/select_character_sheet.h"
#include "support/files/production_file.h"
#include "support/screenshot.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QListView>
#include <QPushButton>

namespace tarvo {
namespace {

// Stands in for the sheet's owner: it counts cancels and keeps the names of the saved characters
// in the order they were handed over. Nothing is sorted here, so a test can check the order the
// sheet itself reports.
class RecordingRolePicker : public SelectCharacterViewDelegate {
public:
    void selectCharacterViewWantsToCancel(SelectCharacterSheet*) override { ++cancels; }
    void selectCharacterViewWantsToSaveSelectedCharacters(
        SelectCharacterSheet*, const kestrin::RecordList<kestrin::Character>& chosen) override {
        // Names are appended and never cleared, so a second save would add to those of the first.
        for (const auto& character : chosen) {
            saved << character->characterName();
        }
    }
    int cancels = 0;
    QStringList saved;
};

// Returns the displayed text of every row, headings included, so a position in the result is also
// the row number in the model.
QStringList rolePickerRows(SelectCharacterSheet& sheet) {
    QStringList texts;
    QAbstractItemModel* model = sheet.tvCharacters()->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        texts << model->index(row, 0).data().toString();
    }
    return texts;
}

// Gives each test a file with three episodes and five characters, of which three are uncast and
// not deleted.
class RolePicker : public ::testing::Test {
protected:
    void SetUp() override {
        file.execute(
            "INSERT INTO tblEpisode (EpisodeUUID, EpisodeNumber, SortOrder, DeletedFlag) "
            "VALUES ('e1', '101', 1, 0), ('e2', '102', 2, 0), ('e3', '103', 3, 0)");
        // MIA is inserted before BEN and ANA, so insertion order cannot pass for number order.
        // Episode 103 has only a cast character and a deleted one, which leaves it nothing to
        // list.
        file.execute(
            "INSERT INTO tblCharacter (CharacterUUID, CharacterNumber, CharacterName, EpisodeUUID, "
            "ActorUUID, DeletedFlag) VALUES ('c1', '12', 'MIA', 'e2', '', 0), "
            "('c2', '3', 'BEN', 'e2', '', 0), ('c3', '1', 'ANA', 'e1', '', 0), "
            "('c4', '2', 'CAST', 'e3', 'actor', 0), ('c5', '4', 'GONE', 'e3', '', 1)");
    }
    test::ProductionFile file;
};

TEST_F(RolePicker, ASingleProductionListsTheUncastByNumber) {
    SelectCharacterSheet sheet(file.production());
    // Numbers sort by value: 1, 3, 12. Sorted as text, 12 would come before 3.
    EXPECT_EQ(rolePickerRows(sheet),
              (QStringList{QStringLiteral("1 - ANA"), QStringLiteral("3 - BEN"),
                           QStringLiteral("12 - MIA")}));
}

TEST_F(RolePicker, ASeriesListsEpisodesUnderHeadingsThatAreNotChosen) {
    file.execute("UPDATE tblProduction SET ProductionType = 2");
    // The SQL above changes only the stored row, so the production object already in memory is set
    // as well, before the sheet is built from it.
    file.production().setProductionType(2);
    SelectCharacterSheet sheet(file.production());
    RecordingRolePicker picker;
    sheet.setDelegate(&picker);
    const QStringList rows = rolePickerRows(sheet);
    // Three headings and three characters make six rows, since 103 gets no heading. The count is
    // asserted because the lines below index up to row 5.
    ASSERT_EQ(rows.size(), 6);
    // This heading appears although every character in the file belongs to an episode.
    EXPECT_EQ(rows[0], QStringLiteral("Series Characters"));
    EXPECT_EQ(rows[1], QStringLiteral("101"));
    EXPECT_TRUE(rows[2].startsWith(QStringLiteral("1 - ANA")));
    EXPECT_EQ(rows[3], QStringLiteral("102"));
    EXPECT_TRUE(rows[4].startsWith(QStringLiteral("3 - BEN")));
    EXPECT_TRUE(rows[5].startsWith(QStringLiteral("12 - MIA")));
    QListView* list = sheet.tvCharacters();
    EXPECT_FALSE(list->model()->flags(list->model()->index(1, 0)) & Qt::ItemIsSelectable);
    // Making a heading the current row must not count as a choice, so Save stays disabled.
    list->setCurrentIndex(list->model()->index(1, 0));
    EXPECT_FALSE(sheet.cmdSave()->isEnabled());
    auto* selection = list->selectionModel();
    // The Select flag adds to the selection without clearing it. Row 5 is picked before row 2 on
    // purpose: the save must still report ANA, then MIA, in row order.
    selection->select(list->model()->index(5, 0), QItemSelectionModel::Select);
    selection->select(list->model()->index(2, 0), QItemSelectionModel::Select);
    // Clicking a disabled button does nothing, so this is asserted before the click.
    ASSERT_TRUE(sheet.cmdSave()->isEnabled());
    sheet.cmdSave()->click();
    EXPECT_EQ(picker.saved, (QStringList{QStringLiteral("ANA"), QStringLiteral("MIA")}));
    sheet.cmdCancel()->click();
    EXPECT_EQ(picker.cancels, 1);
    // The checks above work on a sheet that was never shown; it is shown here for the picture.
    sheet.show();
    QApplication::processEvents();
    const test::Screenshot shot =
        test::saveScreenshot(&sheet, QStringLiteral("actors/role_picker_series"));
    EXPECT_TRUE(shot.shows(QStringLiteral("Select Roles")));
}

}  // namespace
}  // namespace tarvo
