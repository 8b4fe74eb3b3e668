// The crew tab on a real production file: rows per board and department with their bookings, the
// add button only where the user may book and crew is left, bookings written from the pick list,
// deleting offered only where the user may book, and notifying reachable crew; with screenshots.

#include "app/strip_editor/strip_crew_pane.h"

#include "app/shell/dialogs/sheet_host.h"
#include "app/strip_editor/strip_window.h"
#include "kestrin/calendar/unit_role_queries.h"
#include "kestrin/core/repository.h"
#include "kestrin/crew/crew_changes.h"
#include "kestrin/records/department.h"
#include "kestrin/records/participant.h"
#include "support/app/model_checking.h"
#include "support/files/strips_fixture.h"
#include "support/screenshot.h"

#include <gtest/gtest.h>
#include <QDialog>
#include <QListView>
#include <QMap>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <utility>
#include <vector>

namespace tarvo {
namespace {

// Runs the crew pane against a production file where one strip stands on board A with a camera
// department, Anna booked on it and Bert a member of the unit but still free. A pane given that
// strip shows three rows, board, department and booking, and the tests address rows by those
// numbers. They book, delete, notify or rename, then read back the pane's rows, its model or the
// bookings table. After bookings or memberships are written straight to the file, an open pane is
// brought up to date by a refresh, another strip or an announced crew change.
class StripCrewPaneTest : public ::testing::Test {
protected:
    void SetUp() override {
        camera = f.addDepartment(QStringLiteral("Camera"), 1);
        strip = f.addStrip(QStringLiteral("12"));
        // The owner is a key given to none of the people added below, so Anna does not own the
        // strip when she signs in later. It is set on the record in memory only.
        strip->setStripOwnerUUID(QStringLiteral("somebody"));
        // The place on a day of board A is what gives the pane its board row.
        f.place(strip->stripUUID(), f.addDay(f.boardA, 1), 1);
        // Bookings hang on this record of the department on the strip, while unit memberships name
        // the department itself; the two keys are not interchangeable.
        stripCamera = f.addStripDepartment(strip->stripUUID(), camera);
        anna = f.addParticipant(QStringLiteral("Anna"), QStringLiteral("A"));
        bert = f.addParticipant(QStringLiteral("Bert"), QStringLiteral("B"));
        f.addMembership(anna, f.mainUnitUUID, camera);
        f.addMembership(bert, f.mainUnitUUID, camera);
        // Only Anna is booked, which leaves Bert as the one person the pick list can offer.
        f.addCrew(f.boardA, stripCamera, anna);
    }

    // Counts over all boards and strips. Deleting only sets a flag and keeps the row, so the flag
    // has to be part of the condition.
    qint64 liveBookingsOf(const QString& participant) {
        return f.count(
            "SELECT COUNT(*) FROM tblStripBoardStripDepartmentParticipant WHERE "
            "ParticipantUUID = ? AND DeletedFlag = 0",
            {participant});
    }

    // Declared first and so destroyed last, after the strip pointer below has let go of its
    // record.
    test::StripsFixture f;
    QString camera, stripCamera, anna, bert;
    kestrin::StripPtr strip;
};

// One pane goes through the whole sequence, so each step starts from the bookings the last one
// left: one at first, two after Bert is added, still two after a refused and a declined deletion,
// none at the end.
TEST_F(StripCrewPaneTest, RowsBookingAndDeleting) {
    StripCrewPane pane(f.production());
    pane.setStrip(strip);
    const auto& rows = pane.rows().rows();
    ASSERT_EQ(rows.size(), 3u);  // board, camera, Anna
    EXPECT_EQ(rows[0].kind, StripCrewRows::Kind::Board);
    EXPECT_EQ(rows[1].kind, StripCrewRows::Kind::Department);
    EXPECT_EQ(pane.rows().rowText(2), QStringLiteral("Anna A"));
    EXPECT_TRUE(pane.rows().offersBooking(1, f.production().currentUser().get()));

    // The argument is a row number, here the camera department, and it decides the board and
    // department the booking is written for.
    pane.addParticipants(1);
    ASSERT_TRUE(pane.openPickList());
    ASSERT_EQ(pane.openPickList()->list().items().size(), 1u);  // Bert, not Anna
    pane.openPickList()->chooseRows({0});
    // Choosing rows writes nothing yet; the booking is made by the save. The pane then shows its
    // fourth row without a refresh from the test.
    pane.openPickList()->save();
    EXPECT_EQ(liveBookingsOf(bert), 1);
    ASSERT_EQ(pane.rows().rows().size(), 4u);
    // Everyone of the unit's camera crew is booked: no more add.
    EXPECT_FALSE(pane.rows().offersBooking(1, f.production().currentUser().get()));

    pane.resize(500, 300);
    const test::Screenshot shot =
        test::saveScreenshot(&pane, QStringLiteral("strip_editor/crew_pane"));
    EXPECT_EQ(shot.size, QSize(500, 300));

    // A crew member without rights is not offered deleting.
    const auto owner = f.production().currentUser();
    // Anna is on the crew but may not book, so the same rows now have to be shown without the
    // delete button.
    f.signInAs(anna);
    pane.chooseRows({2, 3});
    EXPECT_TRUE(pane.cmdDeleteParticipant()->isHidden());
    // Called directly although the button is hidden: the count staying at 2 shows that the right
    // is checked in the deletion too, not just in what the pane displays.
    pane.deleteParticipants();
    pane.answerQuestion(AlertAnswer::Second);
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM tblStripBoardStripDepartmentParticipant WHERE "
                      "DeletedFlag = 0"),
              2);
    // With the first user back, the rows are chosen again before the button is read.
    f.production().setCurrentUser(owner);
    pane.chooseRows({3});
    EXPECT_FALSE(pane.cmdDeleteParticipant()->isHidden());
    pane.deleteParticipants();
    pane.answerQuestion(AlertAnswer::First);  // No
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM tblStripBoardStripDepartmentParticipant WHERE "
                      "DeletedFlag = 0"),
              2);
    pane.chooseRows({2, 3});
    pane.deleteParticipants();
    // The second answer is the one that confirms. Both chosen rows go with this single answer,
    // taking the count from 2 to 0.
    pane.answerQuestion(AlertAnswer::Second);
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM tblStripBoardStripDepartmentParticipant WHERE "
                      "DeletedFlag = 0"),
              0);
}

// Only a booking row leads to a person; board and department rows, and a row number past the end,
// are ignored without calling the callback.
TEST_F(StripCrewPaneTest, ADoubleClickedBookingOpensItsPerson) {
    StripCrewPane pane(f.production());
    QStringList opened;
    pane.setOpenParticipant(
        [&](const QString& participantUUID) { opened.append(participantUUID); });
    pane.setStrip(strip);
    pane.editParticipant(0);  // the board
    pane.editParticipant(1);  // the department
    pane.editParticipant(9);  // no row
    EXPECT_TRUE(opened.isEmpty());
    pane.editParticipant(2);
    EXPECT_EQ(opened, QStringList{anna});
}

// A booking shows the person's name with the title of the unit's membership, the e-mail address,
// phone and notify method; its edit button opens the person, as a double click does.
TEST_F(StripCrewPaneTest, ABookingShowsTheContactsAndItsEditButtonOpensThePerson) {
    f.file().execute(
        "UPDATE tblParticipant SET EmailAddress = 'anna@example.com', Phone = '555-0101', "
        "DataMethod = 2 WHERE ParticipantUUID = ?",
        {anna});
    f.file().execute(
        "INSERT INTO tblDepartmentParticipantTitle (DepartmentParticipantTitleUUID, DeletedFlag, "
        "DepartmentUUID, Title, SortOrder) VALUES ('loader', 0, ?, 'Loader', 1)",
        {camera});
    // The title is set on Anna's membership of the unit, not on her own record or the booking, so
    // the pane has to look the membership up to show "Loader".
    f.file().execute(
        "UPDATE tblUnitParticipant SET DepartmentParticipantTitleUUID = 'loader' WHERE "
        "ParticipantUUID = ?",
        {anna});
    StripCrewPane pane(f.production());
    QStringList opened;
    pane.setOpenParticipant(
        [&](const QString& participantUUID) { opened.append(participantUUID); });
    // The file is changed before the strip is set, so the rows are built with the new contacts and
    // need no refresh.
    pane.setStrip(strip);
    const QModelIndex booking = pane.tvParticipants()->model()->index(2, 0);
    // The order of the list is part of the check: name with title, e-mail address, phone, then the
    // notify method, where the stored 2 reads "Email".
    EXPECT_EQ(booking.data(StripCrewModel::DetailsRole).toStringList(),
              (QStringList{QStringLiteral("Anna A - Loader"), QStringLiteral("anna@example.com"),
                           QStringLiteral("555-0101"), QStringLiteral("Email")}));
    EXPECT_TRUE(pane.tvParticipants()
                    ->model()
                    ->index(1, 0)
                    .data(StripCrewModel::DetailsRole)
                    .toStringList()
                    .isEmpty());
    // The list has to be laid out before its row has a rectangle to search for the button.
    pane.show();
    const QRect shown = pane.tvParticipants()->visualRect(booking);
    bool drawn = false;
    // Walks from the right edge along the middle of the row until a point falls on the edit
    // button, so the test does not depend on the button's exact place. The loop ends with the
    // first hit, which keeps it to one click and one opened person.
    for (int x = shown.right(); x >= shown.left() && !drawn; --x) {
        const QPoint point(x, shown.center().y());
        if (StripCrewDelegate::buttonAt(booking, shown, point) ==
            QLatin1String(StripCrewDelegate::kEditButton)) {
            QTest::mouseClick(pane.tvParticipants()->viewport(), Qt::LeftButton, {}, point);
            drawn = true;
        }
    }
    // Tells a row without an edit button apart from a click that opened nobody.
    EXPECT_TRUE(drawn);
    EXPECT_EQ(opened, QStringList{anna});
}

TEST_F(StripCrewPaneTest, TheWindowsCrewTabHoldsThePane) {
    StripWindow window(f.production(), nullptr);
    window.setStripUUID(strip->stripUUID());
    window.selectTab(StripWindow::Crew);
    ASSERT_TRUE(window.crewPane());
    EXPECT_EQ(window.crewPane()->rows().rows().size(), 3u);
    // The window hands out its crew pane only while the crew tab is selected, so callers must
    // expect null on the other tabs.
    window.selectTab(StripWindow::Notes);
    EXPECT_EQ(window.crewPane(), nullptr);
}

TEST_F(StripCrewPaneTest, AddingAgainClosesThePickListStillOpen) {
    StripCrewPane pane(f.production());
    pane.setStrip(strip);
    pane.show();
    pane.addParticipants(1);
    // Guarded pointers, because the second call may delete the first sheet and its dialog; they
    // turn null then instead of dangling.
    QPointer<StripPickListSheet> first = pane.openPickList();
    ASSERT_TRUE(first);
    QPointer<QDialog> firstSheet = SheetHost::sheetOf(first);
    ASSERT_TRUE(firstSheet);
    pane.addParticipants(1);
    ASSERT_TRUE(pane.openPickList());
    EXPECT_NE(pane.openPickList(), first.data());
    // Either outcome counts as closed, deleted or merely hidden. The null test comes first, so a
    // deleted dialog is not asked whether it is visible.
    EXPECT_TRUE(!firstSheet || !firstSheet->isVisible());
    // The new sheet answers to the pane.
    pane.openPickList()->chooseRows({0});
    pane.openPickList()->save();
    EXPECT_EQ(liveBookingsOf(bert), 1);
}

TEST_F(StripCrewPaneTest, ItsModelHoldsThroughABookingAndAnotherStrip) {
    StripCrewPane pane(f.production());
    pane.setStrip(strip);
    QAbstractItemModel* model = pane.tvParticipants()->model();
    ASSERT_EQ(model->rowCount(), 3);
    const auto other = f.addStrip(QStringLiteral("14"));
    // The model is watched during the whole block, so both growing by a row and switching to a
    // strip with other rows must be announced correctly to attached views.
    test::checkModelThrough(model, [&] {
        f.addCrew(f.boardA, stripCamera, bert);
        // The booking above went straight into the file, so the pane is told to read it again.
        pane.refreshParticipants();
        EXPECT_EQ(model->rowCount(), 4);
        pane.setStrip(other);
    });
    // The other strip has no board place and no department, so the rows must shrink; the exact
    // number is left open.
    EXPECT_LT(model->rowCount(), 4);
}

// Each board lists each of the strip's departments with that board's own bookings of it; deleted
// bookings and bookings of another strip are not listed.
TEST_F(StripCrewPaneTest, EachBoardListsItsOwnBookingsOfEachDepartment) {
    // The same strip now stands on both boards, so each department is listed twice, once under
    // each board.
    f.place(strip->stripUUID(), f.addDay(f.boardB, 1), 1);
    const QString grip = f.addDepartment(QStringLiteral("Grip"), 2);
    const QString stripGrip = f.addStripDepartment(strip->stripUUID(), grip);
    f.addMembership(anna, f.mainUnitUUID, grip);
    f.addCrew(f.boardB, stripGrip, anna);
    f.addCrew(f.boardB, stripCamera, bert);
    // Booked and then flagged as deleted, so Grip on board A must stand there with no name below
    // it.
    const QString deleted = f.addCrew(f.boardA, stripGrip, bert);
    f.file().execute(
        "UPDATE tblStripBoardStripDepartmentParticipant SET DeletedFlag = 1 WHERE "
        "StripBoardStripDepartmentParticipantUUID = ?",
        {deleted});
    const auto other = f.addStrip(QStringLiteral("14"));
    // The other strip has its own record of the same department on the same board, so matching by
    // department and board alone would wrongly bring Bert in here.
    f.addCrew(f.boardA, f.addStripDepartment(other->stripUUID(), grip), bert);

    StripCrewPane pane(f.production());
    pane.setStrip(strip);
    // Each row is filed under the last board row seen before it, which works because a board comes
    // before its departments and bookings. The map sorts its keys, so this does not check which
    // board comes first.
    QMap<QString, QStringList> underBoard;
    QString board;
    for (int row = 0; row < static_cast<int>(pane.rows().rows().size()); ++row) {
        if (pane.rows().rows()[static_cast<size_t>(row)].kind == StripCrewRows::Kind::Board) {
            board = pane.rows().rowText(row);
        } else {
            underBoard[board].append(pane.rows().rowText(row));
        }
    }
    EXPECT_EQ(underBoard.keys(), QStringList({QStringLiteral("A"), QStringLiteral("B")}));
    EXPECT_EQ(
        underBoard.value(QStringLiteral("A")),
        QStringList({QStringLiteral("Camera"), QStringLiteral("Anna A"), QStringLiteral("Grip")}));
    EXPECT_EQ(underBoard.value(QStringLiteral("B")),
              QStringList({QStringLiteral("Camera"), QStringLiteral("Bert B"),
                           QStringLiteral("Grip"), QStringLiteral("Anna A")}));
}

// The add button follows the unit's crew: a new member of the department, announced, offers
// booking again where everyone was booked.
TEST_F(StripCrewPaneTest, TheAddButtonFollowsANewMemberOfTheUnit) {
    // With Bert booked as well, the unit's camera crew is used up and the button starts out
    // absent.
    f.addCrew(f.boardA, stripCamera, bert);
    StripCrewPane pane(f.production());
    pane.setStrip(strip);
    const auto* user = f.production().currentUser().get();
    ASSERT_FALSE(pane.rows().offersBooking(1, user));
    f.addMembership(f.addParticipant(QStringLiteral("Cecilia"), QStringLiteral("C")),
                    f.mainUnitUUID, camera);
    // The membership was written without telling anyone; this signal is what makes the open pane
    // look at the unit's crew again. No refresh is called.
    Q_EMIT f.production().changes<kestrin::CrewChanges>().unitParticipantChanged(f.mainUnitUUID);
    EXPECT_TRUE(pane.rows().offersBooking(1, user));
    // The model's role must agree with the rows' own answer, since views read the role.
    EXPECT_TRUE(pane.tvParticipants()
                    ->model()
                    ->index(1, 0)
                    .data(StripCrewModel::OffersBookingRole)
                    .toBool());
}

// Only crew sharing the data with a phone or an e-mail address gets notify buttons; each button
// hands its recipients and a message naming the strip to the send-notification window.
TEST_F(StripCrewPaneTest, NotifyButtonsHandReachableCrewToTheSendNotificationWindow) {
    // A failed assertion in here leaves only the lambda, not the test, and needs it to return
    // nothing.
    auto reach = [&](const QString& uuid, qint64 status, const QString& phone) {
        auto person = kestrin::getRecordForUUID<kestrin::Participant>(f.production(), uuid);
        ASSERT_TRUE(person);
        person->setDataSharingStatus(status);
        person->setPhone(phone);
        EXPECT_TRUE(person->save());
    };
    reach(anna, 3, QStringLiteral("555 0101"));
    reach(bert, 99, QStringLiteral("555 0102"));  // accepted, not sharing yet: not reachable
    f.addCrew(f.boardA, stripCamera, bert);
    f.place(strip->stripUUID(), f.addDay(f.boardB, 1), 1);
    f.addCrew(f.boardB, stripCamera, anna);
    strip->setTitle(QStringLiteral("Night chase"));

    // Declared before the pane, so the list the callback writes to outlives it.
    std::vector<NotificationRequest> sent;
    StripCrewPane pane(f.production());
    pane.setSendNotification([&](const NotificationRequest& request) { sent.push_back(request); });
    pane.setStrip(strip);
    // A: Camera, Anna, Bert; B: Camera, Anna.
    ASSERT_EQ(pane.rows().rows().size(), 7u);
    const QAbstractItemModel* model = pane.tvParticipants()->model();
    auto notifies = [&](int row) {
        return model->index(row, 0).data(StripCrewModel::OffersNotifyRole).toBool();
    };
    // Rows 0 to 3 are board A, Camera, Anna and Bert; rows 4 to 6 are board B, Camera and Anna. A
    // department offers notifying when somebody booked on it is reachable, so row 1 does thanks to
    // Anna although Bert is not.
    EXPECT_FALSE(notifies(0));
    EXPECT_TRUE(notifies(1));
    EXPECT_TRUE(notifies(2));
    EXPECT_FALSE(notifies(3));
    EXPECT_TRUE(notifies(6));
    EXPECT_FALSE(pane.cmdNotifyParticipants()->isHidden());

    auto names = [](const NotificationRequest& request) {
        QStringList list;
        for (const auto& recipient : request.participants) {
            list.append(recipient->participantName);
        }
        return list;
    };
    pane.notifyParticipant(3);  // the booking's own button is hidden, but one person is named
    pane.notifyDepartment(1);
    pane.cmdNotifyParticipants()->click();
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(names(sent[0]), QStringList{QStringLiteral("Bert B")});
    // Asked from board A's row, the department's request also takes in board B: Anna is named once
    // for each of her two bookings and Bert is left out. The request for all departments names her
    // once.
    EXPECT_EQ(names(sent[1]), QStringList({QStringLiteral("Anna A"), QStringLiteral("Anna A")}));
    EXPECT_EQ(names(sent[2]), QStringList{QStringLiteral("Anna A")});
    EXPECT_EQ(sent[2].subject, f.production().title());
    // The sender's name after "From: " is left unchecked, as it depends on the signed-in user.
    EXPECT_TRUE(sent[1].message.startsWith(f.production().title() +
                                           QStringLiteral("\nStrip: Night chase\nFrom: ")));
    EXPECT_TRUE(sent[1].message.endsWith(QStringLiteral("\nTo: Camera")));
    EXPECT_TRUE(sent[2].message.endsWith(QStringLiteral("\nTo: All Departments")));

    pane.resize(500, 300);
    const test::Screenshot shot =
        test::saveScreenshot(&pane, QStringLiteral("strip_editor/crew_pane_notify"));
    EXPECT_EQ(shot.size, QSize(500, 300));

    // Nobody reachable: no notify button at all.
    reach(anna, 2, QStringLiteral("555 0101"));
    pane.refreshParticipants();
    EXPECT_TRUE(pane.cmdNotifyParticipants()->isHidden());
    EXPECT_FALSE(notifies(1));
}

// The pane kept between showings of the crew tab shows, each time, the notify button of the strip
// it shows then: none on a strip nobody reachable is booked on, one again back on the first.
TEST_F(StripCrewPaneTest, TheCrewTabShownAgainHasTheNotifyButtonOfItsStrip) {
    auto person = kestrin::getRecordForUUID<kestrin::Participant>(f.production(), anna);
    ASSERT_TRUE(person);
    person->setDataSharingStatus(3);
    person->setPhone(QStringLiteral("555 0101"));
    ASSERT_TRUE(person->save());
    const kestrin::StripPtr other = f.addStrip(QStringLiteral("13"));
    // This strip has a board and a department but no booking, hence two rows and nobody to notify.
    f.place(other->stripUUID(), f.addDay(f.boardA, 2), 1);
    f.addStripDepartment(other->stripUUID(), camera);

    StripWindow window(f.production(), nullptr);
    window.setStripUUID(strip->stripUUID());
    window.selectTab(StripWindow::Crew);
    StripCrewPane* pane = window.crewPane();
    ASSERT_TRUE(pane);
    EXPECT_FALSE(pane->cmdNotifyParticipants()->isHidden());
    // The first strip comes twice in a row on purpose: showing the tab again without a change of
    // strip must keep the button too.
    const std::vector<std::pair<QString, bool>> steps{
        {other->stripUUID(), false}, {strip->stripUUID(), true}, {strip->stripUUID(), true}};
    for (const auto& [stripUUID, notifyShown] : steps) {
        // The strip is changed while another tab is in front, so the pane has to catch up when its
        // own tab is selected again.
        window.selectTab(StripWindow::Breakdown);
        window.setStripUUID(stripUUID);
        window.selectTab(StripWindow::Crew);
        // The same pane must come back, although the window gives null for it while another tab is
        // selected; a newly built pane would not test what is kept.
        ASSERT_EQ(window.crewPane(), pane);
        EXPECT_EQ(!pane->cmdNotifyParticipants()->isHidden(), notifyShown)
            << stripUUID.toStdString();
        EXPECT_EQ(pane->rows().rows().size(), notifyShown ? 3u : 2u);
    }
}

// The rows hold the people and departments they name: a rename saved while the tab shows them
// is what the next paint shows.
TEST_F(StripCrewPaneTest, ItsRowsShowARenamedPersonAndDepartment) {
    StripCrewPane pane(f.production());
    pane.setStrip(strip);
    // One model is read before and after the renames, with no refresh, signal or new strip
    // between, so the new names can only come from records the rows already hold.
    const QAbstractItemModel& model = *pane.tvParticipants()->model();
    ASSERT_EQ(model.rowCount(), 3);
    EXPECT_EQ(model.index(1, 0).data().toString(), QStringLiteral("Camera"));
    EXPECT_EQ(model.index(2, 0).data().toString(), QStringLiteral("Anna A"));

    const auto person = kestrin::getRecordForUUID<kestrin::Participant>(f.production(), anna);
    ASSERT_TRUE(person);
    person->setFirstName(QStringLiteral("Annika"));
    ASSERT_TRUE(person->save());
    const auto department = kestrin::getRecordForUUID<kestrin::Department>(f.production(), camera);
    ASSERT_TRUE(department);
    department->setTitle(QStringLiteral("Second camera"));
    ASSERT_TRUE(department->save());
    EXPECT_EQ(model.index(1, 0).data().toString(), QStringLiteral("Second camera"));
    EXPECT_EQ(model.index(2, 0).data().toString(), QStringLiteral("Annika A"));
}

}  // namespace
}  // namespace tarvo
