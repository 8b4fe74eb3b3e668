// Tests of the call sheet's Sides tab on a real file: a non-manager sees the log with every control
// disabled, one-off sides open one file and log it, the picker lists the day's cast and crew under
// their group rows in one list and refuses a choice of nobody, the chosen people's sides open and
// are logged once the "Print Sides" alert that counts them is answered, and the Returned box is
// saved.

#include "app/stripboard_reports/call_sheet_sides_view_controller.h"

#include "app/callsheet_editor/panes/pane_test_host.h"
#include "app/callsheet_panels/select_side_rows_model.h"
#include "app/reports/report_pipeline.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/dialogs/popover.h"
#include "app/stripboard_reports/select_sides_view_controller.h"
#include "app/stripboard_reports/sides_log_model.h"
#include "app/stripboard_reports/sides_log_row_delegate.h"
#include "app/stripboard_reports/sides_run.h"
#include "kestrin/callsheet/sides_log_repository.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/actor.h"
#include "kestrin/records/participant.h"
#include "kestrin/records/scheduled_actor.h"
#include "sides_fixture.h"
#include "support/app/modal_alert_driver.h"
#include "support/screenshot.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QButtonGroup>
#include <QDir>
#include <QFile>
#include <QListView>
#include <QPushButton>
#include <QTest>

namespace tarvo {
namespace {

// Prepares a shoot day with a scene and works the sides pane by mouse clicks, as a user would. A
// click on the generate button opens the picker; proceeding from it makes the files, hands them to
// the opener, raises the modal alert and then writes the log rows that the pane shows. The host
// supplies the day and the right to manage, the opener collects paths and the alert driver
// collects what was asked, all as members shared by the helpers and tests. Cast must be stored
// before the picker is opened. A test that shows the pane calls cleanHouse on it before it goes
// out of scope.
class CallSheetSidesTest : public test::SidesFixture {
protected:
    // The base set-up runs first because the production file and the day come from it; the host is
    // given the day last, before a test builds its pane.
    void SetUp() override {
        test::SidesFixture::SetUp();
        ReportPipeline::setOpener([this](const QString& path) { m_opened << path; });
        shoot(QStringLiteral("3"), 3, QStringLiteral("2"), 1);
        m_host.day = m_day;
    }
    // The opener holds a pointer to this test object, so it must go before the object does. Doing
    // it here also covers a test that an ASSERT ends early.
    void TearDown() override { ReportPipeline::setOpener({}); }

    // An actor of the day's cast with a sides size.
    QString castActor(const QString& name, qint64 sidesSize) {
        kestrin::Actor actor;
        actor.setFirstName(name);
        // The size decides what the actor gets: 1 leads to full page sides, while 0 leads to no
        // copy, though the person is still counted and logged.
        actor.setSidesSize(sidesSize);
        actor.setHasStandInFlag(0);  // a new actor has a stand-in, who gets sides too
        EXPECT_TRUE(actor.insertIntoDatabase(m_file.production(), true));
        // The row that puts the actor on the day is written directly. Its key is "sa-" and the
        // actor's key, so two actors never collide.
        m_file.execute(
            "INSERT INTO tblScheduledActor (ScheduledActorUUID, StripBoardDayUUID, ActorUUID, "
            "ShootDayActorType, DeletedFlag) VALUES (?, ?, ?, 1, 0)",
            {QStringLiteral("sa-") + actor.key(), m_day->key(), actor.key()});
        // This is the actor's key and not the scheduled row's, because the log names its
        // recipients by actor.
        return actor.key();
    }
    // Reads the display text of the first column from top to bottom, group rows included, so one
    // comparison covers grouping, order and names.
    static QStringList shownRows(const QAbstractItemModel& model) {
        QStringList rows;
        for (int row = 0; row < model.rowCount(); ++row) {
            rows << model.index(row, 0).data().toString();
        }
        return rows;
    }

    // Built from m_file, which belongs to the base class and therefore already exists when this
    // member is initialised.
    test::PaneTestHost m_host{m_file};
    QStringList m_opened;
    // Answers the modal alerts and keeps their texts; the click that starts a run doesn't return
    // until its alert has been answered.
    test::ModalAlertDriver m_alerts;
};

TEST_F(CallSheetSidesTest, ANonManagerSeesTheLogWithEveryControlDisabled) {
    // The entry is stored before the pane is built, so there is a row whose check box can be
    // tested. It has no recipient key and the crew kind, which the log shows as "One Off" under
    // "Crew".
    ASSERT_TRUE(kestrin::insertSidesLogEntries(m_file.production(), m_day->key(), QString(),
                                               QDateTime(QDate(2025, 3, 3), QTime(7, 0)),
                                               {{QString(), kestrin::kSidesRecipientCrew, 1, {}}}));
    // The right is withdrawn before the pane is shown, so the test covers the state it starts in
    // and not a later change.
    m_host.mayManage = false;
    CallSheetSidesViewController pane;
    m_host.show(pane);
    EXPECT_FALSE(pane.cmdGenerateSides()->isEnabled());
    EXPECT_FALSE(pane.cmdOneOff()->isEnabled());
    EXPECT_FALSE(pane.cmdOneOffFullSize()->isEnabled());
    EXPECT_FALSE(pane.segOrder()->button(1)->isEnabled());
    // isHidden tells whether the button itself was hidden, whatever the state of its parents.
    EXPECT_TRUE(pane.cmdCoverSetStrips()->isHidden());
    EXPECT_EQ(shownRows(*pane.sidesLogs()), (QStringList{"Crew", "One Off"}));
    // Row 0 is the group row "Crew"; the entry itself is row 1, and a box that can't be ticked is
    // the row's form of a disabled control.
    EXPECT_FALSE(pane.sidesLogs()->flags(pane.sidesLogs()->index(1)) & Qt::ItemIsUserCheckable);
    pane.cleanHouse();
}

TEST_F(CallSheetSidesTest, OneOffSidesOpenOneFileAndAreLogged) {
    CallSheetSidesViewController pane;
    m_host.show(pane);
    // A click on a disabled button does nothing, so this check separates a missing right from a
    // failed run.
    ASSERT_TRUE(pane.cmdOneOffFullSize()->isEnabled());
    QTest::mouseClick(pane.cmdOneOffFullSize(), Qt::LeftButton);
    ASSERT_EQ(m_opened.size(), 1);
    // Just the end of the path is compared, since the folder and the start of the name depend on
    // the run.
    EXPECT_TRUE(m_opened.front().endsWith(QStringLiteral(" - Harbour Day Sides.pdf")));
    // A one-off run has no named recipient, so its log row looks like the one stored by hand in
    // the test above.
    EXPECT_EQ(shownRows(*pane.sidesLogs()), (QStringList{"Crew", "One Off"}));

    // The manager ticks Returned in the row; the file keeps it.
    pane.show();
    // The row's rectangle is reliable once the view is laid out on screen, so the test waits
    // before working out where to click.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&pane));
    // visualRect gives viewport coordinates, which is why the click goes to the viewport and not
    // to the list view itself.
    const QRect row = pane.tvSides()->visualRect(pane.sidesLogs()->index(1));
    QTest::mouseClick(pane.tvSides()->viewport(), Qt::LeftButton, {},
                      SidesLogRowDelegate::checkBoxRect(row).center());
    // The model and then the file are checked, because a tick that changed the record in memory
    // alone would look right until the file was opened again.
    EXPECT_EQ(pane.sidesLogs()->sidesLogAt(1)->returnedFlag(), 1);
    EXPECT_EQ(m_file.queryText("SELECT ReturnedFlag FROM tblSidesLog"), QStringLiteral("1"));
    test::saveScreenshot(&pane, QStringLiteral("stripboard_reports/sides-tab"));
    pane.cleanHouse();
}

TEST_F(CallSheetSidesTest, ThePickerRefusesNobodyAndTheChosenGetTheirSides) {
    // Emma's key is kept to check the log's recipient; the second actor is there to show that
    // someone not chosen gets nothing.
    const QString emma = castActor(QStringLiteral("Emma"), 1);
    castActor(QStringLiteral("Olli"), 2);
    CallSheetSidesViewController pane;
    m_host.show(pane);
    QTest::mouseClick(pane.cmdGenerateSides(), Qt::LeftButton);
    SelectSidesViewController* picker = pane.picker();
    ASSERT_NE(picker, nullptr);
    ASSERT_TRUE(picker->isVisible());
    // No crew whose titles print sides: no "Crew" group row.
    EXPECT_EQ(shownRows(picker->rows()), (QStringList{"Cast", "Emma #", "Olli #"}));
    test::saveScreenshot(picker, QStringLiteral("stripboard_reports/sides-picker"));

    QTest::mouseClick(picker->cmdUnselectAll(), Qt::LeftButton);
    // With nobody ticked the picker has to stay open, so the choice can be corrected in the same
    // picker below.
    QTest::mouseClick(picker->cmdProceed(), Qt::LeftButton);
    EXPECT_TRUE(picker->isVisible());
    // Stays false when no visible popover is found, so a refusal without a message fails as well.
    bool refused = false;
    // The popover is a window of its own and not a child to look up, so the top-level widgets are
    // searched for it. It is closed after reading, before the picker is used again.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* popover = qobject_cast<Popover*>(widget); popover && popover->isVisible()) {
            refused =
                test::saveScreenshot(popover, QStringLiteral("stripboard_reports/sides-refused"))
                    .texts.contains(QStringLiteral("No one has been selected to receive sides."));
            popover->close();
        }
    }
    EXPECT_TRUE(refused);

    // Emma alone.
    picker->rows().setData(picker->rows().index(1), Qt::Checked, Qt::CheckStateRole);
    QTest::mouseClick(picker->cmdProceed(), Qt::LeftButton);
    // The list has collected paths since the test began, so a size of 1 also shows that the
    // refused attempt opened nothing.
    ASSERT_EQ(m_opened.size(), 1);
    // Emma's size of 1 gives the full page file; the other actor's size is 2 and plays no part
    // because he isn't ticked.
    EXPECT_TRUE(m_opened.front().endsWith(QStringLiteral("Full Page Sides for Cast.pdf")));
    // The log heads the cast with "Actors" where the picker says "Cast", so the two lists can't be
    // compared with the same texts.
    EXPECT_EQ(shownRows(*pane.sidesLogs()), (QStringList{"Actors", "Emma"}));
    EXPECT_EQ(pane.sidesLogs()->sidesLogAt(1)->receipientUUID(), emma);
    pane.cleanHouse();
}

// The picker is one list: the group row "Cast" over the cast, then "Crew" over the crew, each
// group row 28 points high, without a box, and shown only over people.
TEST_F(CallSheetSidesTest, ThePickersGroupRowsStandOverTheirPeopleInOneList) {
    castActor(QStringLiteral("Emma"), 1);
    // The picker is built directly from record lists here, so a bare participant row is enough and
    // no crew title has to print sides.
    m_file.execute(
        "INSERT INTO tblParticipant (ParticipantUUID, FirstName, LastName, DeletedFlag) VALUES "
        "('pat', 'Pat', 'Runner', 0)");
    kestrin::RecordList<kestrin::ScheduledActor> cast{
        kestrin::getRecordForUUID<kestrin::ScheduledActor>(
            m_file.production(), m_file.queryText("SELECT ScheduledActorUUID FROM "
                                                  "tblScheduledActor"))};
    kestrin::RecordList<kestrin::Participant> crew{kestrin::getRecordForUUID<kestrin::Participant>(
        m_file.production(), QStringLiteral("pat"))};
    // A record that wasn't found would be a null entry, and the selection checks further down read
    // through both.
    ASSERT_TRUE(cast.front() && crew.front());
    // The four combinations of cast and crew, with the rows expected for each; an empty side must
    // take its group row with it.
    const struct {
        bool withCast;
        bool withCrew;
        QStringList rows;
    } cases[] = {
        {true, true, {"Cast", "Emma #", "Crew", "Pat Runner"}},
        {false, true, {"Crew", "Pat Runner"}},
        {true, false, {"Cast", "Emma #"}},
        {false, false, {}},
    };
    for (const auto& c : cases) {
        // decltype gives an empty list of the same record type, so both sides are passed in the
        // same way whether or not they hold people.
        SelectSidesViewController picker(m_file.production(), c.withCast ? cast : decltype(cast)(),
                                         c.withCrew ? crew : decltype(crew)());
        EXPECT_EQ(shownRows(picker.rows()), c.rows);
        for (int row = 0; row < picker.rows().rowCount(); ++row) {
            const QModelIndex index = picker.rows().index(row);
            // The group rows are told by their text, which works because the people here show as
            // "Emma #" and "Pat Runner".
            const bool group =
                c.rows[row] == QStringLiteral("Cast") || c.rows[row] == QStringLiteral("Crew");
            EXPECT_EQ(index.data(SelectSideRowsModel::IsGroupRole).toBool(), group) << row;
            EXPECT_EQ(picker.tvSides()->sizeHintForIndex(index).height(), group ? 28 : 30) << row;
            EXPECT_EQ(bool(index.flags() & Qt::ItemIsUserCheckable), !group) << row;
        }
    }

    // Select None unticks both people; the group rows hold no box to tick.
    SelectSidesViewController picker(m_file.production(), cast, crew);
    // Both people are ticked first, so that clearing has something to undo. The picker marks the
    // very records it was given, which is why the result can be read from the lists.
    picker.setAllSelected(true);
    EXPECT_TRUE(cast.front()->selected() && crew.front()->selected());
    picker.setAllSelected(false);
    EXPECT_FALSE(cast.front()->selected() || crew.front()->selected());
    EXPECT_FALSE(picker.anySelected());
    // An invalid value for the check state makes the view draw no box at all; an unticked state
    // would still draw an empty one.
    EXPECT_FALSE(picker.rows().index(0).data(Qt::CheckStateRole).isValid());
    picker.resize(420, 300);
    test::saveScreenshot(&picker, QStringLiteral("stripboard_reports/sides-picker-groups"));
}

// After the chosen people's sides the modal "Print Sides" alert, with its one button "Ok", counts
// everyone chosen; when their sides' folder cannot be made it still counts them, says so, and
// logs those who get no copy.
TEST_F(CallSheetSidesTest, ThePrintSidesAlertCountsEveryoneChosen) {
    const QString emma = castActor(QStringLiteral("Emma"), 1);
    // With a size of 0 this actor gets no file but still has to appear in the alert's count and in
    // the log.
    const QString olli = castActor(QStringLiteral("Olli"), 0);
    CallSheetSidesViewController pane;
    m_host.show(pane);
    // Nothing is ticked before proceeding, so the run covers the people the picker selects by
    // itself when it opens. An ASSERT that fails in here leaves the lambda and not the test.
    const auto proceed = [&pane] {
        QTest::mouseClick(pane.cmdGenerateSides(), Qt::LeftButton);
        ASSERT_NE(pane.picker(), nullptr);
        QTest::mouseClick(pane.picker()->cmdProceed(), Qt::LeftButton);
    };
    // Both actors are counted although just one of them gets a copy: the number is of people
    // chosen, not of files.
    const QString counted =
        QStringLiteral("Sides have been prepared for 0 crew members and 2 actors.");
    const QString distribution = QStringLiteral("\n\nA distribution list will now be prepared.");
    proceed();
    ASSERT_EQ(m_alerts.names(), QStringList{AlertViewController::kMessageOnly});
    EXPECT_EQ(m_alerts.titles(), QStringList{QStringLiteral("Print Sides")});
    EXPECT_EQ(m_alerts.firstButtons(), QStringList{QStringLiteral("Ok")});
    EXPECT_EQ(m_alerts.defaultButtons(), QList<qint64>{1});
    EXPECT_EQ(m_alerts.messages().front(), counted + distribution);
    EXPECT_EQ(m_opened.size(), 1);

    // A file where the run's folder goes.
    SidesRunRequest request;
    request.day = m_day;
    // Asks for the folder path that a run for this day uses, so that the pane's next run meets the
    // obstacle put there.
    const QString folder = SidesRun::freshFolder(m_file.production(), request);
    ASSERT_FALSE(folder.isEmpty());
    ASSERT_TRUE(QDir(folder).removeRecursively());
    // A plain file under the folder's name keeps the folder from being created, which makes the
    // second run fail when it writes.
    QFile blocking(folder);
    ASSERT_TRUE(blocking.open(QIODevice::WriteOnly));
    blocking.close();
    proceed();
    ASSERT_EQ(m_alerts.messages().size(), 2);
    // The note about the failure stands between the count and the line on the distribution list,
    // and the count is unchanged from the first run.
    EXPECT_EQ(
        m_alerts.messages().back(),
        counted + QStringLiteral("\n\nSome of the sides could not be written.") + distribution);
    // Still the one file from the first run: the failed run opened nothing.
    EXPECT_EQ(m_opened.size(), 1);
    // Counts the log rows of one actor over both runs. The column has to be spelled as it is in
    // the table.
    const auto logged = [this](const QString& actor) {
        return m_file.queryInteger("SELECT COUNT(*) FROM tblSidesLog WHERE ReceipientUUID = ?",
                                   {actor});
    };
    // Emma is logged for the first run but not the second, where her copy failed. The other actor
    // was due no copy, so nothing of his could fail and both runs log him: 1 and 2.
    EXPECT_EQ(logged(emma), 1);
    EXPECT_EQ(logged(olli), 2);
    pane.cleanHouse();
}

// The chosen people's log rows are written only once the "Print Sides" alert has been answered.
TEST_F(CallSheetSidesTest, TheChosenAreLoggedOnlyAfterThePrintSidesAlertIsAnswered) {
    const QString emma = castActor(QStringLiteral("Emma"), 1);
    castActor(QStringLiteral("Olli"), 0);
    CallSheetSidesViewController pane;
    m_host.show(pane);
    // Starts at -1 so that a callback that never ran can't be taken for a log with no rows.
    qint64 loggedWhileAsked = -1;
    QStringList shownWhileAsked;
    // Set before the click, because the alert is raised and answered while the click is still
    // being handled.
    m_alerts.whileShown([&] {
        loggedWhileAsked = m_file.queryInteger("SELECT COUNT(*) FROM tblSidesLog");
        shownWhileAsked = shownRows(*pane.sidesLogs());
        pane.resize(640, 360);
        test::saveScreenshot(&pane, QStringLiteral("stripboard_reports/sides-tab-while-asked"));
    });
    QTest::mouseClick(pane.cmdGenerateSides(), Qt::LeftButton);
    ASSERT_NE(pane.picker(), nullptr);
    QTest::mouseClick(pane.picker()->cmdProceed(), Qt::LeftButton);
    ASSERT_EQ(m_alerts.titles(), QStringList{QStringLiteral("Print Sides")});
    // Passes only if the callback ran and found no rows, which also gives meaning to the empty
    // list checked next.
    EXPECT_EQ(loggedWhileAsked, 0);
    EXPECT_TRUE(shownWhileAsked.isEmpty()) << shownWhileAsked.join(u'|').toStdString();
    // One row for each person chosen, including the one whose size of 0 gave him no copy.
    EXPECT_EQ(m_file.queryInteger("SELECT COUNT(*) FROM tblSidesLog"), 2);
    // The pane shows the new rows without being reopened, so the run refreshes the log after
    // writing it.
    EXPECT_EQ(shownRows(*pane.sidesLogs()), (QStringList{"Actors", "Emma", "Olli"}));
    test::saveScreenshot(&pane, QStringLiteral("stripboard_reports/sides-tab-after-answer"));
    pane.cleanHouse();
}

}  // namespace
}  // namespace tarvo
