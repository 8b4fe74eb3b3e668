// The actor editor's availability on real production and master files, through its weekday boxes,
// its buttons and the availability sheet: a production actor's weekday is stored and announced, a
// saved actor's stored quietly; a new window takes its sorted place and an edited one keeps its
// row; a delete acts after "Yes" only and hides the delete button with the last row; a user
// without the right gets no buttons, no edit buttons on the rows and no sheet.

#include "app/actors/actor_dates_pane.h"
#include "app/actors/actor_view_controller.h"
#include "app/actors/casting_rows_model.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/dialogs/availability_date_view_controller.h"
#include "kestrin/calendar/calendar_changes.h"
#include "kestrin/core/repository.h"
#include "kestrin/crew/current_user.h"
#include "kestrin/records/participant.h"
#include "support/files/master_file.h"
#include "support/files/production_file.h"
#include "support/screenshot.h"
#include "support/signal_recorder.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace tarvo {
namespace {

// Drives the availability pane of an open actor editor and checks each step three ways: by SQL on
// the file, by the rows of the pane's model and by the number of availabilityChanged signals.
// SetUp makes the owner the current user, stores actor 'a1' with Monday off and opens the editor
// on the pane. addThroughSheet adds a window as a user would, through button, sheet and save. A
// recorder's count runs on from its creation, so the expected numbers within a test depend on the
// order of its steps.
class ActorDates : public ::testing::Test {
protected:
    void SetUp() override {
        // The owner is set before the editor opens, because the tests click buttons and boxes that
        // need the right to edit.
        ASSERT_TRUE(kestrin::setCurrentUserForTarvoSystemUserUUID(
            file.production(), QString::fromLatin1(test::ProductionFile::kOwnerUserUUID)));
        file.execute(
            "INSERT INTO tblActor (ActorUUID, FirstName, LastName, ActorType, MondayFlag, "
            "DeletedFlag) VALUES ('a1', 'Anna', 'Smith', 1, 0, 0)");
        editor = std::make_unique<ActorViewController>(&file.production(), &master.masterData());
        // Reads the record from the file, so the row must have been inserted by now.
        editor->setActor(kestrin::getRecordForUUID<kestrin::Actor>(file.production(), "a1"));
        pane = editor->datesPane();
        // A fatal failure in SetUp keeps the test's body from running, so no test goes on with a
        // null pane.
        ASSERT_TRUE(pane);
        editor->show();
        editor->tabs()->setCurrentWidget(pane);
    }

    // Adds a window through the Add button and the sheet.
    void addThroughSheet(bool availableOnly, const QDate& from, const QDate& to) {
        pane->cmdAddDate()->click();
        auto* sheet = editor->findChild<AvailabilityDateViewController*>();
        // Ends this helper only; the calling test continues and fails at its own expectations.
        ASSERT_TRUE(sheet);
        (availableOnly ? sheet->radAvailableOnly() : sheet->radNotAvailable())->click();
        sheet->dpToDate()->setDate(to);
        sheet->dpFromDate()->setDate(from);
        sheet->save();
        // Deletions put off with deleteLater wait for an event loop, which the test does not
        // enter. Carrying them out here keeps the findChild of the next call from meeting a closed
        // sheet that still awaits its deletion.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The labels from the top row down, so that a comparison checks the order as well as the
    // content.
    QStringList labels() const {
        QStringList texts;
        for (const CastingRow& row : pane->model().rows()) {
            texts << row.typeLabel;
        }
        return texts;
    }
    // Counts the rows not flagged as deleted, so a delete lowers the number even if its row stays
    // in the table.
    qint64 liveDates() {
        return file.queryInteger(
            "SELECT COUNT(*) FROM tblEntityAvailabilityDate WHERE EntityUUID = 'a1' AND "
            "DeletedFlag = 0");
    }

    test::ProductionFile file;
    test::MasterFile master;
    // Declared after both files and so destroyed before them: the editor holds pointers to their
    // data.
    std::unique_ptr<ActorViewController> editor;
    // Not owned here: the pane comes from the editor and is not to be used after it.
    ActorDatesPane* pane = nullptr;
};

// The same click is made in two editors, one on the production's actor and one on a saved actor,
// while a single recorder listens to the production.
TEST_F(ActorDates, AProductionActorsWeekdayIsAnnouncedASavedActorsIsNot) {
    test::SignalRecorder availability(file.production().changes<kestrin::CalendarChanges>(),
                                      &kestrin::CalendarChanges::availabilityChanged);
    // Index 1 is Monday's box, as the column read next shows.
    editor->weekdayBoxes()[1]->click();
    EXPECT_EQ(file.queryText("SELECT MondayFlag FROM tblActor WHERE ActorUUID = 'a1'"),
              QStringLiteral("1"));
    EXPECT_EQ(availability.count(), 1);

    master.execute(
        "INSERT INTO tblMasterActor (MasterActorUUID, FirstName, MondayFlag, DeletedFlag) "
        "VALUES ('m1', 'Pia', 0, 0)");
    // Without a production the editor has no dates pane, but its weekday boxes still work and
    // store into the master file.
    ActorViewController saved(nullptr, &master.masterData());
    saved.setMasterActor(
        kestrin::getRecordForUUID<kestrin::MasterActor>(master.masterData(), "m1"));
    EXPECT_FALSE(saved.datesPane());
    saved.weekdayBoxes()[1]->click();
    EXPECT_EQ(master.queryText("SELECT MondayFlag FROM tblMasterActor"), QStringLiteral("1"));
    // Still the one signal from the production actor's click: the saved actor's change has added
    // none.
    EXPECT_EQ(availability.count(), 1);
}

TEST_F(ActorDates, ANewWindowTakesItsSortedPlaceAndADeleteWaitsForYes) {
    test::SignalRecorder availability(file.production().changes<kestrin::CalendarChanges>(),
                                      &kestrin::CalendarChanges::availabilityChanged);
    // The unavailable window is added first and is also the earlier one, so finding the June
    // window on top shows that the kind of window outranks both date and order of adding.
    addThroughSheet(false, QDate(2025, 5, 1), QDate(2025, 5, 3));
    addThroughSheet(true, QDate(2025, 6, 1), QDate(2025, 6, 2));
    EXPECT_EQ(availability.count(), 2);
    EXPECT_EQ(liveDates(), 2);
    // Available windows first.
    EXPECT_EQ(labels(),
              (QStringList{QStringLiteral("Available:"), QStringLiteral("Unavailable:")}));
    // No row has been selected yet, and the delete button shows only for a selection.
    EXPECT_TRUE(pane->cmdDeleteDate()->isHidden());

    // An edit keeps the row where it stands.
    AvailabilityDateViewController* sheet = pane->editDate(0);
    ASSERT_TRUE(sheet);
    // Row 0 is the available June window; after this both windows are unavailable.
    sheet->radNotAvailable()->click();
    sheet->save();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(labels(),
              (QStringList{QStringLiteral("Unavailable:"), QStringLiteral("Unavailable:")}));
    // Two additions and one edit.
    EXPECT_EQ(availability.count(), 3);

    // Selecting a row is what brings the delete button out.
    pane->tvDates()->setCurrentIndex(pane->tvDates()->model()->index(1, 0));
    ASSERT_FALSE(pane->cmdDeleteDate()->isHidden());
    pane->cmdDeleteDate()->click();
    ASSERT_TRUE(pane->popoverAlert());
    EXPECT_EQ(pane->popoverAlert()->alertName(), ActorDatesPane::kDeleteDateAlert);
    // Button 1 declines: both windows are still live afterwards. Button 2, used below, confirms.
    pane->popoverAlert()->alertPanelButtonClicked(1);
    EXPECT_EQ(liveDates(), 2);
    // The declined question is over, so the button has to be clicked again for a new one.
    pane->cmdDeleteDate()->click();
    pane->popoverAlert()->alertPanelButtonClicked(2);
    EXPECT_EQ(liveDates(), 1);
    // Two additions, one edit and one confirmed delete make 4; the declined delete announced
    // nothing.
    EXPECT_EQ(availability.count(), 4);
    // After the first delete the remaining window stands at row 0. It is selected explicitly, so
    // the test does not rely on where the selection went.
    pane->tvDates()->setCurrentIndex(pane->tvDates()->model()->index(0, 0));
    pane->cmdDeleteDate()->click();
    pane->popoverAlert()->alertPanelButtonClicked(2);
    EXPECT_EQ(liveDates(), 0);
    EXPECT_TRUE(pane->cmdDeleteDate()->isHidden());
}

TEST_F(ActorDates, AUserWithoutTheRightGetsNoButtonsAndNoSheet) {
    // The window has to be added while the user still has the right; afterwards there is no sheet
    // to add it with.
    addThroughSheet(false, QDate(2025, 5, 1), QDate(2025, 5, 3));
    file.production().currentUser()->setFileOwnerFlag(0);
    // The actor is set again after the flag changes, so that the pane is filled anew under the
    // reduced rights.
    editor->setActor(kestrin::getRecordForUUID<kestrin::Actor>(file.production(), "a1"));
    EXPECT_TRUE(pane->cmdAddDate()->isHidden());
    // The window is still listed: losing the right takes away the changes, not the view. The
    // assertion also guards the index on the next line.
    ASSERT_EQ(pane->model().rows().size(), 1u);
    EXPECT_FALSE(pane->model().rows()[0].showsOpen);
    // These calls go past the hidden buttons, so they show that the methods themselves refuse and
    // return no sheet.
    EXPECT_FALSE(pane->editDate(0));
    EXPECT_FALSE(pane->addDate());
    // Created after the window was added, so that the addition is not counted and the expected
    // number is 0.
    test::SignalRecorder availability(file.production().changes<kestrin::CalendarChanges>(),
                                      &kestrin::CalendarChanges::availabilityChanged);
    // The box can still be clicked, but the column keeps its 0 and nothing is announced.
    editor->weekdayBoxes()[1]->click();
    EXPECT_EQ(file.queryText("SELECT MondayFlag FROM tblActor WHERE ActorUUID = 'a1'"),
              QStringLiteral("0"));
    EXPECT_EQ(availability.count(), 0);
}

TEST_F(ActorDates, PictureOfTheAvailabilityPane) {
    // One window of each kind, so that the picture shows both labels.
    addThroughSheet(true, QDate(2025, 6, 1), QDate(2025, 6, 2));
    addThroughSheet(false, QDate(2025, 5, 1), QDate(2025, 5, 3));
    // Lets the pending layout and paint events run before the picture is taken.
    QApplication::processEvents();
    const test::Screenshot shot =
        test::saveScreenshot(editor.get(), QStringLiteral("actors/actor_availability"));
    EXPECT_TRUE(shot.shows(QStringLiteral("Add Date")));
}

}  // namespace
}  // namespace tarvo
