// Tests of the add-episode sheet on a real production file: the units it offers, the checks of a
// save in their order, and the episode row it writes.

#include "app/shell/dialogs/add_episode_form.h"
#include "app/shell/dialogs/add_episode_view_controller.h"
#include "app/shell/dialogs/add_episode_view_delegate.h"

#include "app/shell/dialogs/alert_view_controller.h"
#include "dialogs_test_files.h"
#include "kestrin/catalogue_tables.h"
#include "kestrin/records/participant.h"
#include "kestrin/scenes/episode_writes.h"

#include <gtest/gtest.h>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>

namespace tarvo {
namespace {

using Refusal = AddEpisodeForm::Refusal;

// Each test runs on a new fixture and so on its own m_file. The helpers insert rows through the
// records rather than through AddEpisodeForm, which lets a test set up states such as deleted rows
// or a chosen sort order before the form or the sheet reads them.
class AddEpisodeTest : public ::testing::Test {
protected:
    kestrin::Production& production() { return m_file.production(); }
    test::TestDatabase& file() { return m_file.file(); }

    // Returns the UUID the record holds after its insert, for comparison with what an episode
    // stores. The insert is checked with EXPECT_TRUE because the ASSERT macros cannot be used in a
    // function that returns a value.
    QString addUnit(const QString& title, qint64 sortOrder, bool deleted = false) {
        auto unit = std::make_shared<kestrin::Unit>();
        unit->setProductionUUID(production().productionUUID());
        unit->setTitle(title);
        unit->setSortOrder(sortOrder);
        unit->setDeletedFlag(deleted ? 1 : 0);
        EXPECT_TRUE(unit->insertIntoDatabase(production(), true));
        return unit->unitUUID();
    }
    // Sets no unit on the episode; the tests that use it look only at numbers, sort orders and the
    // deleted flag.
    void addEpisode(const QString& number, qint64 sortOrder, bool deleted = false) {
        kestrin::Episode episode;
        episode.setProductionUUID(production().productionUUID());
        episode.setEpisodeNumber(number);
        episode.setSortOrder(sortOrder);
        episode.setDeletedFlag(deleted ? 1 : 0);
        EXPECT_TRUE(episode.insertIntoDatabase(production(), true));
    }
    // Makes a new participant the production's current user. Call it before insertEpisode() when
    // the script manager column is to be checked, as the UUID returned here is the one expected
    // there.
    QString bindCurrentUser() {
        auto user = std::make_shared<kestrin::Participant>();
        EXPECT_TRUE(user->insertIntoDatabase(production(), true));
        production().setCurrentUser(user);
        return user->participantUUID();
    }

    test::ProductionTestFile m_file{{&kestrin::tables::tblEpisode, &kestrin::tables::tblUnit,
                                     &kestrin::tables::tblParticipant}};
};

// Only records the calls and never closes the sheet, so a test can go on using the sheet after a
// save or a cancel.
class RecordingEpisodeDelegate : public AddEpisodeViewDelegate {
public:
    void addEpisodeViewWantsToCancel(AddEpisodeViewController*) override { ++cancels; }
    void addEpisodeViewWantsToSaveEpisode(AddEpisodeViewController*,
                                          const kestrin::EpisodePtr& episode) override {
        saved.push_back(episode);
    }
    int cancels = 0;
    std::vector<kestrin::EpisodePtr> saved;
};

// With "1a" live and "9" deleted, "1A" is a duplicate because case is ignored, " 1a" is not
// because spaces count, and "9" is free again. "1a" without a unit reports the duplicate, and an
// empty number without a unit reports the number: the unit comes last.
TEST_F(AddEpisodeTest, NumbersAreCheckedBeforeTheUnitAndIgnoringCase) {
    addEpisode(QStringLiteral("1a"), 1);
    addEpisode(QStringLiteral("9"), 2, true);
    struct Case {
        const char* number;
        bool hasUnit;
        Refusal expected;
    };
    for (const Case& c :
         {Case{"", false, Refusal::EmptyNumber}, Case{"", true, Refusal::EmptyNumber},
          Case{"1A", true, Refusal::DuplicateNumber}, Case{"1a", false, Refusal::DuplicateNumber},
          Case{" 1a", true, Refusal::None}, Case{"9", true, Refusal::None},
          Case{"2", false, Refusal::NoUnit}}) {
        SCOPED_TRACE(c.number);
        EXPECT_EQ(AddEpisodeForm::check(production(), QString::fromLatin1(c.number), c.hasUnit),
                  c.expected);
    }
}

// The live orders 1, 2 and 5 give 5 + 1 = 6: neither the count of episodes plus one (4) nor the
// deleted row's 40 plus one (41). A production without episodes starts at 1.
TEST_F(AddEpisodeTest, SortOrdersFollowTheHighestUndeletedEpisode) {
    EXPECT_EQ(kestrin::nextEpisodeSortOrder(production()), 1);
    addEpisode(QStringLiteral("1"), 1);
    addEpisode(QStringLiteral("2"), 2);
    addEpisode(QStringLiteral("5"), 5);
    addEpisode(QStringLiteral("gone"), 40, true);
    EXPECT_EQ(kestrin::nextEpisodeSortOrder(production()), 6);
}

TEST_F(AddEpisodeTest, TheNewEpisodeIsWrittenWithItsUnitAndScriptManager) {
    const QString unitUUID = addUnit(QStringLiteral("Main Unit"), 1);
    const QString userUUID = bindCurrentUser();
    addEpisode(QStringLiteral("101"), 3);

    const kestrin::EpisodePtr episode =
        AddEpisodeForm::insertEpisode(production(), QStringLiteral(" 102 "), unitUUID);
    ASSERT_NE(episode, nullptr);
    EXPECT_FALSE(episode->episodeUUID().isEmpty());
    // The lookup must give the same record that insertEpisode() returned, not a second one for the
    // same row.
    EXPECT_EQ(kestrin::recordForUUID<kestrin::Episode>(production(), episode->episodeUUID()),
              episode);
    // In SQLite, joining with || gives NULL as soon as one column is NULL, so a column left unset
    // fails the whole comparison. The number keeps its spaces, and the sort order is 4, one above
    // the existing 3.
    EXPECT_EQ(file().queryText(
                  QStringLiteral(
                      "SELECT ProductionUUID || '|' || EpisodeNumber || '|' || UnitUUID || '|' || "
                      "ScriptManagerParticipantUUID || '|' || SortOrder || '|' || "
                      "ShowUnscheduledStripsFlag || '|' || DeletedFlag FROM tblEpisode WHERE "
                      "EpisodeUUID='%1'")
                      .arg(episode->episodeUUID())),
              QStringList({production().productionUUID(), QStringLiteral(" 102 "), unitUUID,
                           userUUID, QStringLiteral("4"), QStringLiteral("1"), QStringLiteral("0")})
                  .join('|'));
}

TEST_F(AddEpisodeTest, AFailedInsertIsNotReportedAsSaved) {
    const QString unitUUID = addUnit(QStringLiteral("Main Unit"), 1);
    // The trigger aborts inserts into tblEpisode alone, so the unit stays readable and the failure
    // comes from writing the episode row.
    file().execute(
        QStringLiteral("CREATE TRIGGER refuseEpisodes BEFORE INSERT ON tblEpisode BEGIN SELECT "
                       "RAISE(ABORT, 'read only'); END"));
    EXPECT_EQ(AddEpisodeForm::insertEpisode(production(), QStringLiteral("7"), unitUUID), nullptr);
}

TEST_F(AddEpisodeTest, TheSheetOffersUndeletedUnitsInSortOrder) {
    addUnit(QStringLiteral("Second Unit"), 2);
    // Its order 0 would put this unit first if deleted units were offered.
    addUnit(QStringLiteral("Old Unit"), 0, true);
    addUnit(QStringLiteral("Main Unit"), 1);
    AddEpisodeViewController sheet(production());
    ASSERT_EQ(sheet.units().size(), 2u);
    EXPECT_EQ(sheet.units()[0]->title(), QStringLiteral("Main Unit"));
    EXPECT_EQ(sheet.units()[1]->title(), QStringLiteral("Second Unit"));
    // With two units to choose from nothing is preselected, unlike the case of an only unit.
    EXPECT_EQ(sheet.selectedUnit(), nullptr);
    EXPECT_EQ(sheet.units()[0]->userCount(), 1);

    // The selection follows the typed text, matched to a title regardless of case; text that
    // matches no title selects nothing.
    sheet.cmbUnit()->setEditText(QStringLiteral("second UNIT"));
    ASSERT_NE(sheet.selectedUnit(), nullptr);
    EXPECT_EQ(sheet.selectedUnit()->title(), QStringLiteral("Second Unit"));
    sheet.cmbUnit()->setEditText(QStringLiteral("Third Unit"));
    EXPECT_EQ(sheet.selectedUnit(), nullptr);
}

TEST_F(AddEpisodeTest, AnOnlyUnitIsChosenWithoutEnablingSave) {
    addUnit(QStringLiteral("Main Unit"), 1);
    // Declared outside the block so that the UUID can still be read once the sheet is gone.
    // Holding this pointer does not keep the unit in the cache, which goes by the use count.
    kestrin::UnitPtr unit;
    {
        AddEpisodeViewController sheet(production());
        ASSERT_NE(sheet.selectedUnit(), nullptr);
        unit = sheet.selectedUnit();
        EXPECT_FALSE(sheet.cmdSave()->isEnabled());
        // Emits the signal by hand, as setText() does not emit textEdited; it is the user's edit,
        // not the preselected unit, that enables Save.
        sheet.tfNumber()->textEdited(QStringLiteral("1"));
        EXPECT_TRUE(sheet.cmdSave()->isEnabled());
    }
    // The sheet gave its unit back: with no use left it left the cache.
    EXPECT_EQ(kestrin::recordForUUID<kestrin::Unit>(production(), unit->unitUUID()), nullptr);
}

TEST_F(AddEpisodeTest, ARefusedSaveWritesNothingAndAnAcceptedOneTellsTheDelegate) {
    QWidget window;
    window.show();
    addUnit(QStringLiteral("Main Unit"), 1);
    addUnit(QStringLiteral("Splinter Unit"), 2);
    auto* sheet = new AddEpisodeViewController(production(), &window);
    RecordingEpisodeDelegate delegate;
    sheet->setDelegate(&delegate);

    sheet->save();  // no number and no unit: only the number is asked for
    ASSERT_NE(sheet->popover(), nullptr);
    auto* alert = qobject_cast<AlertViewController*>(sheet->popover()->contentWidget());
    EXPECT_EQ(alert->title(), QStringLiteral("Episode Number"));
    EXPECT_EQ(alert->message(), QStringLiteral("Please enter the episode number."));
    // Dismisses the alert, so that the popover found after the next save is a new one.
    alert->button(1)->click();
    EXPECT_EQ(sheet->popover(), nullptr);

    sheet->tfNumber()->setText(QStringLiteral("201"));
    sheet->save();
    ASSERT_NE(sheet->popover(), nullptr);
    alert = qobject_cast<AlertViewController*>(sheet->popover()->contentWidget());
    EXPECT_EQ(alert->title(), QStringLiteral("Unit"));
    // Neither refused save has written a row.
    EXPECT_EQ(file().queryInteger(QStringLiteral("SELECT COUNT(*) FROM tblEpisode")), 0);
    alert->button(1)->click();

    sheet->cmbUnit()->setCurrentIndex(1);
    sheet->save();
    ASSERT_EQ(delegate.saved.size(), 1u);
    EXPECT_EQ(delegate.saved[0]->unitUUID(), sheet->units()[1]->unitUUID());
    EXPECT_EQ(file().queryInteger(QStringLiteral("SELECT COUNT(*) FROM tblEpisode")), 1);
    sheet->cancel();
    EXPECT_EQ(delegate.cancels, 1);
    // Deleted while the window and the delegate still exist; a deleted child also leaves its
    // parent, so the window does not delete it again.
    delete sheet;
    // No event loop runs here, so pending deleteLater() calls are carried out by hand before the
    // test ends.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
}  // namespace tarvo
