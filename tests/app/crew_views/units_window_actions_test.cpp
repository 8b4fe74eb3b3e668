// The crew windows' actions through their widgets: the questions before a unit is deleted or
// crew is removed, what the notify actions hand to the send-notification window, the editors and
// selections rows open, the reorder of crew and of people by dragging through both lists' models,
// and the crew list report of the selected unit.

#include "app/crew_views/crew_selection_model.h"
#include "app/crew_views/participants_add_edit_participant_view_controller.h"
#include "app/crew_views/participants_list_model.h"
#include "app/crew_views/participants_window.h"
#include "app/crew_views/unit_add_edit_participant_view_controller.h"
#include "app/crew_views/unit_crew_model.h"
#include "app/crew_views/unit_crew_row_delegate.h"
#include "app/crew_views/unit_select_participants_view_controller.h"
#include "app/crew_views/units_window.h"
#include "app/reports/report_pipeline.h"
#include "app/shell/app_controller.h"
#include "app/shell/command_registry.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/dialogs/report_page_settings.h"
#include "kestrin/calendar/unit_role_queries.h"
#include "kestrin/core/date_display_texts.h"
#include "kestrin/crew/crew_changes.h"
#include "kestrin/records/participant.h"
#include "support/app/change_not_saved_text.h"
#include "support/app/model_checking.h"
#include "support/app/shell_fixture.h"
#include "support/app/widget_waiting.h"
#include "support/files/crew_file.h"
#include "support/files/refusing_connection.h"
#include "support/screenshot.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListView>
#include <QMimeData>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <memory>

namespace tarvo {
namespace {

// Runs the crew windows on a file with three people, through clicks, emitted signals and model
// calls, and reads the outcome from the widgets and, where something is written, from the file by
// SQL. The people differ in whether they share data and have an e-mail address, which decides who
// can be notified. Most tests start from openMainUnit, answer an alert by its button number and
// compare the file before and after. UnitsWindowReportTest reuses the same people and replaces the
// print panel and the opener of finished reports. Free helpers further down find presented sheets
// and work the drop-downs of the crew selection's cells.
class UnitsWindowActionsTest : public ::testing::Test {
protected:
    // The data is built in the constructor, not in SetUp: the derived report fixture has its own
    // SetUp that doesn't call a base one, and still gets these people.
    UnitsWindowActionsTest() {
        // Department and title come first, because addPerson writes their UUIDs into each person's
        // rows.
        camera = crew.addDepartment(QStringLiteral("Camera Crew"), 1);
        operatorTitle = crew.addTitle(camera, QStringLiteral("Operator"), 1);
        // Status 3 shares data and 0 does not. Anna has both sharing and an address, Bo lacks the
        // address and Cleo the sharing, so one person out of three is reachable.
        anna = addPerson("Anna", "Smith", 3, "anna@example.com");
        bo = addPerson("Bo", "Berg", 3, "");
        cleo = addPerson("Cleo", "Aalto", 0, "cleo@example.com");
        crew.production().setCurrentUser(
            kestrin::getRecordForUUID<kestrin::Participant>(crew.production(), crew.ownerUUID()));
    }

    // Adds a person and their membership of the main unit. The membership UUID goes to `members`
    // in the order of the calls: 0 is Smith, 1 Berg, 2 Aalto. The window lists them by last name
    // instead, so row 3 is members[0] and row 1 is members[2].
    QString addPerson(const char* first, const char* last, qint64 status, const char* email) {
        const QString person =
            crew.addParticipant(QString::fromUtf8(first), QString::fromUtf8(last));
        // Sharing status, address and the person's own title are set on the participant's record.
        // That title is apart from the one of the membership; the participants list puts it in its
        // drag text.
        crew.file().execute(
            "UPDATE tblParticipant SET DataSharingStatus = ?, EmailAddress = ?, "
            "DepartmentParticipantTitleUUID = ? WHERE ParticipantUUID = ?",
            {QString::number(status), QString::fromUtf8(email), operatorTitle, person});
        members.append(crew.addMembership(person, crew.mainUnitUUID(), camera, operatorTitle));
        return person;
    }

    // Shows the window with the main unit's Camera Crew: the department row, then Aalto, Berg
    // and Smith.
    std::unique_ptr<UnitsWindow> openMainUnit(ApplicationServices* services = nullptr) {
        // Services are needed by the report tests only; the other tests leave them null.
        auto window = std::make_unique<UnitsWindow>(crew.production(), nullptr, nullptr, services);
        // Shown before anything is checked, because a child widget's isVisible() is false as long
        // as its window is hidden.
        window->show();
        window->selectUnit(unitRow(*window, crew.mainUnitUUID()));
        // Setting the combo box's index sends its change signal, so the window filters as it does
        // for a user's choice.
        window->departmentFilter()->setCurrentIndex(
            window->departmentFilter()->findText(QStringLiteral("Camera Crew")));
        return window;
    }

    // The unit's index in the editor, which is also what selectUnit takes. A unit not listed gives
    // -1, and the delete test uses that to see that the unit is gone.
    static int unitRow(UnitsWindow& window, const QString& unitUUID) {
        for (int i = 0; i < window.editor().unitCount(); ++i) {
            if (window.editor().units()[static_cast<size_t>(i)]->unitUUID() == unitUUID) {
                return i;
            }
        }
        return -1;
    }

    // The alert the window shows at the moment, or null with no popover or with one holding
    // something else. Tests ask again after each click, since a new question is a new popover.
    static AlertViewController* question(UnitsWindow& window) {
        return window.popover()
                   ? qobject_cast<AlertViewController*>(window.popover()->contentWidget())
                   : nullptr;
    }

    // Clicks the row's button of that name, as drawn; false when the row draws none.
    static bool clickRowButton(QListView* view, int row, const QString& button) {
        const QModelIndex index = view->model()->index(row, 0);
        const QRect rect = view->visualRect(index);
        // Tries the row's middle line pixel by pixel from the right edge and asks the delegate's
        // own hit test what is there. In a row 400 wide starting at 0 it tries x = 399 down to 0,
        // so the click needs no copy of the button layout.
        for (int x = rect.right(); x >= rect.left(); --x) {
            const QPoint point(x, rect.center().y());
            if (UnitCrewRowDelegate::buttonAt(index, rect, point) == button) {
                // visualRect gives viewport coordinates, so the click goes to the viewport and not
                // to the view.
                QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, point);
                return true;
            }
        }
        return false;
    }

    // Keeps the order of the request, so a comparison with a list checks both who is there and in
    // what order.
    static QStringList recipientUUIDs(const NotificationRequest& request) {
        QStringList uuids;
        for (const auto& recipient : request.participants) {
            uuids.append(recipient->participantUUID);
        }
        return uuids;
    }

    // Counts the whole main unit, whatever the window filters. Tests compare the number before and
    // after, so it doesn't matter who else is in the unit.
    qint64 liveMembers() {
        return crew.count(
            "SELECT COUNT(*) FROM tblUnitParticipant WHERE UnitUUID = ? AND DeletedFlag = 0",
            {crew.mainUnitUUID()});
    }

    test::CrewFile crew;
    QString camera;
    QString operatorTitle;
    QString anna;
    QString bo;
    QString cleo;
    // Membership UUIDs in the order the people were added, not in row order.
    QStringList members;
};

// The question is answered twice: button 1 must leave the unit alone, button 2 must delete it.
// Afterwards no unit is selected, and the crew box hides because it has no unit to show.
TEST_F(UnitsWindowActionsTest, DeleteUnitAsksFirstAndDeletesOnlyOnYes) {
    const QString second = crew.addUnit(QStringLiteral("Second Unit"), 2);
    UnitsWindow window(crew.production());
    window.show();
    // The first unit is selected on opening.
    ASSERT_TRUE(window.editor().selectedUnit());
    EXPECT_EQ(window.editor().selectedUnitIndex(), 0);
    window.selectUnit(unitRow(window, second));
    ASSERT_TRUE(window.cmdDeleteUnit()->isVisible());
    EXPECT_TRUE(window.crewBox()->isVisible());
    // A deleted unit keeps its row with DeletedFlag set, so the query counts live rows: 1 before
    // the yes and 0 after it.
    const char* live = "SELECT COUNT(*) FROM tblUnit WHERE UnitUUID = ? AND DeletedFlag = 0";

    window.cmdDeleteUnit()->click();
    AlertViewController* alert = question(window);
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->alertName(), QStringLiteral("deleteUnit"));
    EXPECT_EQ(alert->title(), QStringLiteral("Delete Unit"));
    // Button 1 is the refusal and 2 the consent, as in the other questions of this window.
    alert->alertPanelButtonClicked(1);
    EXPECT_EQ(crew.count(live, {second}), 1);

    const int before = window.unitsView()->model()->rowCount();
    // The first answer closed its question, so the button has to ask again instead of remembering
    // it.
    window.cmdDeleteUnit()->click();
    ASSERT_TRUE(question(window));
    question(window)->alertPanelButtonClicked(2);
    EXPECT_EQ(crew.count(live, {second}), 0);
    EXPECT_EQ(window.unitsView()->model()->rowCount(), before - 1);
    EXPECT_FALSE(window.editor().selectedUnit());
    EXPECT_EQ(unitRow(window, second), -1);
    EXPECT_FALSE(window.crewBox()->isVisible());
}

// Another unit's name in any case is refused with a message quoting it; an emptied name is
// refused as a calendar's is. Either way the unit keeps its name, and the field shows it again.
TEST_F(UnitsWindowActionsTest, AnotherUnitsNameOrAnEmptyOneIsRefusedAndTheNameKept) {
    crew.addUnit(QStringLiteral("Second Unit"), 2);
    auto window = openMainUnit();
    const QString stored = window->editor().selectedUnit()->title();
    // With an empty stored name the blank case below could not tell a restored field from an
    // emptied one.
    ASSERT_FALSE(stored.isEmpty());
    const struct {
        QString typed;
        QString message;
    } cases[] = {
        {QStringLiteral("SECOND UNIT"),
         QStringLiteral("'Second Unit' has already been used. Resetting unit name.")},
        {QString(), QStringLiteral("The unit name cannot be blank.")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        window->titleField()->setText(c.typed);
        // setText doesn't send editingFinished, which a line edit emits on Return or on losing
        // focus, so the test sends it to start the rename.
        Q_EMIT window->titleField()->editingFinished();
        AlertViewController* alert = question(*window);
        ASSERT_TRUE(alert);
        EXPECT_EQ(alert->title(), QStringLiteral("Unit Name"));
        EXPECT_EQ(alert->message(), c.message);
        EXPECT_EQ(window->titleField()->text(), stored);
        EXPECT_EQ(crew.file().queryText("SELECT Title FROM tblUnit WHERE UnitUUID = ?",
                                        {crew.mainUnitUUID()}),
                  stored);
        // The main unit is the first row. The list must not show the refused name either.
        EXPECT_EQ(window->unitsView()->model()->index(0, 0).data().toString(), stored);
        if (c.typed.isEmpty()) {
            (void)test::saveScreenshot(window.get(), QStringLiteral("units-blank-name"));
        }
        alert->alertPanelButtonClicked(1);
        // The popover has to be gone before the next case, or question() could return this case's
        // alert.
        EXPECT_FALSE(window->popover());
    }
}

// A unit name typed while another connection holds the file locked, or after it removed the
// unit's row: the field shows the stored name again and a message says the change was not saved.
TEST_F(UnitsWindowActionsTest, ANameThatCouldNotBeSavedSaysSoAndShowsTheStoredName) {
    auto window = openMainUnit();
    const QString stored = window->editor().selectedUnit()->title();
    // group_concat gives no text when no row matches, so the same query reads the stored name
    // while the unit exists and an empty string once its row is gone. The byte array is kept in a
    // local because constData() points into it.
    const QByteArray name =
        QStringLiteral("SELECT group_concat(Title) FROM tblUnit WHERE UnitUUID = '%1'")
            .arg(crew.mainUnitUUID())
            .toUtf8();
    const QByteArray removal = QStringLiteral("DELETE FROM tblUnit WHERE UnitUUID = '%1'")
                                   .arg(crew.mainUnitUUID())
                                   .toUtf8();
    // The first function is the attempt made for each cause of refusal, and the cause goes into
    // the expected message. The second checks that the file still has the stored name.
    test::forEachRefusingConnection(
        crew.production().database(), crew.file().path(), removal.constData(),
        [&](const QString& cause) {
            window->titleField()->setText(QStringLiteral("Splinter Unit"));
            Q_EMIT window->titleField()->editingFinished();
            EXPECT_EQ(window->titleField()->text(), stored);
            AlertViewController* alert = question(*window);
            ASSERT_TRUE(alert);
            EXPECT_EQ(alert->title(), QStringLiteral("Unit Name"));
            EXPECT_EQ(alert->message(), test::changeNotSavedText(cause));
            alert->alertPanelButtonClicked(1);
        },
        [&] { EXPECT_EQ(crew.file().queryText(name.constData()), stored); });
    // The removal really took the row away: the refused rename must not have put it back.
    EXPECT_EQ(crew.file().queryText(name.constData()), QString());
}

// Rows 1 and 2 are Aalto and Berg below the department row. Button 1 must change nothing, and
// button 2 takes these two memberships and leaves Smith's.
TEST_F(UnitsWindowActionsTest, RemoveAsksFirstAndRemovesTheSelectedCrewOnYes) {
    auto window = openMainUnit();
    ASSERT_EQ(window->crewView()->model()->rowCount(), 4);
    const qint64 before = liveMembers();
    auto* selection = window->crewView()->selectionModel();
    // The Select flag adds to the selection where ClearAndSelect would replace it, so after the
    // second call both rows are selected.
    selection->select(window->crewView()->model()->index(1, 0), QItemSelectionModel::Select);
    selection->select(window->crewView()->model()->index(2, 0), QItemSelectionModel::Select);
    ASSERT_TRUE(window->cmdRemoveCrew()->isVisible());

    window->cmdRemoveCrew()->click();
    ASSERT_TRUE(question(*window));
    EXPECT_EQ(question(*window)->alertName(), QStringLiteral("deleteParticipants"));
    question(*window)->alertPanelButtonClicked(1);
    EXPECT_EQ(liveMembers(), before);

    window->cmdRemoveCrew()->click();
    ASSERT_TRUE(question(*window));
    question(*window)->alertPanelButtonClicked(2);
    EXPECT_EQ(liveMembers(), before - 2);
    const char* memberLive =
        "SELECT DeletedFlag FROM tblUnitParticipant WHERE UnitParticipantUUID = ?";
    EXPECT_EQ(crew.count(memberLive, {members[2]}), 1);  // Aalto
    EXPECT_EQ(crew.count(memberLive, {members[1]}), 1);  // Berg
    EXPECT_EQ(crew.count(memberLive, {members[0]}), 0);  // Smith stays
    // The people stay in the production.
    EXPECT_EQ(crew.count("SELECT COUNT(*) FROM tblParticipant WHERE ParticipantUUID IN (?, ?) "
                         "AND DeletedFlag = 0",
                         {bo, cleo}),
              2);
    // Of four rows the department and Smith are left, without the test asking for a refresh.
    EXPECT_EQ(window->crewView()->model()->rowCount(), 2);
}

TEST_F(UnitsWindowActionsTest, NotifyActionsHandTheirRecipientsToTheSendNotificationWindow) {
    auto window = openMainUnit();
    QList<NotificationRequest> sent;
    // Takes the place of the real send window and keeps what it would be given, so the size of
    // `sent` tells whether an action sent anything.
    window->setSendNotification(
        [&sent](const NotificationRequest& request) { sent.append(request); });
    // Only Anna is sharing with a contact address.
    ASSERT_TRUE(window->cmdNotifyUnits()->isVisible());
    window->cmdNotifyUnits()->click();
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(recipientUUIDs(sent.back()), QStringList{anna});
    // The subject of the notification is the production's title.
    EXPECT_EQ(sent.back().subject, crew.production().title());

    // The selected unit's row offers the unit's crew shown.
    const QString notify = QString::fromLatin1(UnitCrewRowDelegate::kNotifyButton);
    ASSERT_TRUE(clickRowButton(window->unitsView(), window->editor().selectedUnitIndex(), notify));
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(recipientUUIDs(sent.back()), QStringList{anna});
    EXPECT_TRUE(sent.back().message.endsWith(QStringLiteral(" - All Departments")));

    // The department row offers its reachable members; a member row only its own person.
    ASSERT_TRUE(clickRowButton(window->crewView(), 0, notify));
    ASSERT_EQ(sent.size(), 3);
    EXPECT_EQ(recipientUUIDs(sent.back()), QStringList{anna});
    // The message names the group it goes to, though only one of its three members can be reached.
    EXPECT_TRUE(sent.back().message.endsWith(QStringLiteral("\nTo: Camera Crew")));
    ASSERT_TRUE(clickRowButton(window->crewView(), 3, notify));  // Smith
    ASSERT_EQ(sent.size(), 4);
    EXPECT_EQ(recipientUUIDs(sent.back()), QStringList{anna});

    // Berg shares but has no address, Aalto has an address but does not share: their rows draw
    // no notify button and nothing is sent.
    for (int row : {1, 2}) {
        EXPECT_FALSE(clickRowButton(window->crewView(), row, notify)) << row;
        // With no button to click, the action is called directly: it must turn down an unreachable
        // row itself, not rely on the button being absent.
        window->notifyCrewRow(row);
    }
    EXPECT_EQ(sent.size(), 4);
    // Every member row draws its edit button; the department row its add button for the owner.
    for (int row : {1, 2, 3}) {
        // The hit test needs just an index and a rectangle, so a made-up row of 400 by 40 will do.
        // The point 380, 20 lies near the right end at half height.
        EXPECT_FALSE(UnitCrewRowDelegate::buttonAt(window->crewView()->model()->index(row, 0),
                                                   QRect(0, 0, 400, 40), QPoint(380, 20))
                         .isEmpty())
            << row;
    }
    EXPECT_TRUE(window->crewView()->model()->index(0, 0).data(UnitCrewModel::kAddRole).toBool());
}

// The notify-all button keeps the state worked out when the window opened: removing the only
// reachable member leaves it offered, and it then opens the send window with nobody listed.
TEST_F(UnitsWindowActionsTest, NotifyAllUnitsKeepsTheStateOfTheWindowsOpening) {
    auto window = openMainUnit();
    QList<NotificationRequest> sent;
    window->setSendNotification(
        [&sent](const NotificationRequest& request) { sent.append(request); });
    ASSERT_TRUE(window->cmdNotifyUnits()->isVisible());
    // Row 3 is Smith, the one person who shares data and has an address.
    window->crewView()->selectionModel()->select(window->crewView()->model()->index(3, 0),
                                                 QItemSelectionModel::Select);  // Smith
    window->cmdRemoveCrew()->click();
    ASSERT_TRUE(question(*window));
    question(*window)->alertPanelButtonClicked(2);
    EXPECT_TRUE(window->cmdNotifyUnits()->isVisible());
    window->cmdNotifyUnits()->click();
    ASSERT_EQ(sent.size(), 1);
    EXPECT_TRUE(sent.back().participants.isEmpty());
    // Nobody reachable is left in the unit shown: its row offers no notify button.
    EXPECT_FALSE(window->unitsView()
                     ->model()
                     ->index(window->editor().selectedUnitIndex(), 0)
                     .data(UnitCrewModel::kNotifyRole)
                     .toBool());
}

// A member row shows the person's full name, title, e-mail, phone and both dates; a department
// row the number of its crew rows shown, following the filters.
TEST_F(UnitsWindowActionsTest, RowsShowTheMembersContactsAndTheDepartmentsCount) {
    // The dates are stored year first with a time, while a row shows them short and localized.
    crew.file().execute(
        "UPDATE tblParticipant SET Phone = '555-0101', HireDate = '2026-03-02 00:00:00', "
        "TerminationDate = '2026-04-30 00:00:00' WHERE ParticipantUUID = ?",
        {anna});
    // The role is added before the window opens, so that the department head filter below has one
    // person to show.
    crew.addRole(members[0], kestrin::kUnitRoleDepartmentHead);
    auto window = openMainUnit();
    QAbstractItemModel* model = window->crewView()->model();
    // Reads the row afresh at each call, so the texts after the filter change are not those of
    // before.
    const auto texts = [&](int row) {
        return model->index(row, 0).data(UnitCrewModel::kTextsRole).value<UnitCrewRowTexts>();
    };
    EXPECT_EQ(texts(0).kind, UnitCrewRowTexts::Kind::Department);
    EXPECT_EQ(texts(0).name, QStringLiteral("Camera Crew"));
    EXPECT_EQ(texts(0).title, QStringLiteral("3"));
    const UnitCrewRowTexts smith = texts(3);
    EXPECT_EQ(smith.kind, UnitCrewRowTexts::Kind::Member);
    EXPECT_EQ(smith.name, QStringLiteral("Anna Smith"));
    EXPECT_EQ(smith.title, QStringLiteral("Operator"));
    EXPECT_EQ(smith.email, QStringLiteral("anna@example.com"));
    EXPECT_EQ(smith.phone, QStringLiteral("555-0101"));
    // The expected text comes from the same formatter the production code has for dates, so the
    // test doesn't depend on the machine's locale.
    EXPECT_EQ(smith.hireDate, kestrin::localizedShortDateStringForDays(1, "03/02/2026"));
    EXPECT_EQ(smith.terminationDate, kestrin::localizedShortDateStringForDays(1, "04/30/2026"));
    // Two empty strings would also compare equal above; this makes sure there is a date at all.
    // Row 1, Aalto, has none, and must show nothing for it.
    EXPECT_FALSE(smith.hireDate.isEmpty());
    EXPECT_TRUE(texts(1).hireDate.isEmpty());
    EXPECT_EQ(model->index(3, 0).data().toString(), QStringLiteral("Anna Smith"));
    // Heights are read from the view, which shows that it uses the delegate's sizes: department
    // and member rows differ.
    EXPECT_EQ(window->crewView()->visualRect(model->index(0, 0)).height(),
              UnitCrewRowDelegate::kDepartmentHeight);
    EXPECT_EQ(window->crewView()->visualRect(model->index(3, 0)).height(),
              UnitCrewRowDelegate::kMemberHeight);

    // With the department head filter on, the department of three shows 1.
    window->roleFilterButton(CrewRoleFilter::DepartmentHeads)->click();
    // The role filters exclude each other: switching one on must switch All off.
    EXPECT_TRUE(window->roleFilterButton(CrewRoleFilter::DepartmentHeads)->isChecked());
    EXPECT_FALSE(window->roleFilterButton(CrewRoleFilter::All)->isChecked());
    // The department row and Smith, the one head. The department's count drops from 3 to 1 with
    // them.
    ASSERT_EQ(model->rowCount(), 2);
    EXPECT_EQ(texts(0).title, QStringLiteral("1"));
    const test::Screenshot shot =
        test::saveScreenshot(window.get(), QStringLiteral("crew_views/units_window_rows"));
    EXPECT_TRUE(shot.shows(QStringLiteral("Department Heads")));
}

// No function was set for sending, so the button has to explain itself with an alert instead of
// doing nothing.
TEST_F(UnitsWindowActionsTest, WithoutASendNotificationWindowTheUserIsToldSo) {
    auto window = openMainUnit();
    window->cmdNotifyUnits()->click();
    AlertViewController* alert = question(*window);
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->title(), QStringLiteral("Not Available Yet"));
    alert->alertPanelButtonClicked(1);
    EXPECT_FALSE(window->popover());
}

TEST_F(UnitsWindowActionsTest, CrewRowsDragAsPlainTextAndDropWithinTheirTitle) {
    auto window = openMainUnit();
    QAbstractItemModel* model = window->crewView()->model();
    // A department row heads its group and can't be moved; a member row can.
    EXPECT_FALSE(model->flags(model->index(0, 0)).testFlag(Qt::ItemIsDragEnabled));
    ASSERT_TRUE(model->flags(model->index(3, 0)).testFlag(Qt::ItemIsDragEnabled));
    EXPECT_EQ(model->mimeTypes(), QStringList{QStringLiteral("text/plain")});

    // A drop of text that no drag of this list started is refused.
    QMimeData foreign;
    // The text is exactly what a real drag of Smith would carry. It is refused all the same, since
    // the model takes only the payload of a drag it started itself.
    foreign.setText(QStringLiteral("UnitParticipant:") + anna + u':' + operatorTitle);
    EXPECT_FALSE(model->canDropMimeData(&foreign, Qt::MoveAction, 1, 0, QModelIndex()));

    // Smith (row 3) dragged above Aalto (row 1).
    std::unique_ptr<QMimeData> data(model->mimeData({model->index(3, 0)}));
    ASSERT_TRUE(data);
    EXPECT_EQ(data->text(), QStringLiteral("UnitParticipant:") + anna + u':' + operatorTitle);
    // Refused are Smith's own row 3 and row 0, above the department. Row -1 with a valid parent is
    // how Qt reports a drop onto an item rather than between two, and that is refused as well.
    EXPECT_FALSE(model->canDropMimeData(data.get(), Qt::MoveAction, 3, 0, QModelIndex()));
    EXPECT_FALSE(model->canDropMimeData(data.get(), Qt::MoveAction, 0, 0, QModelIndex()));
    EXPECT_FALSE(model->canDropMimeData(data.get(), Qt::MoveAction, -1, 0, model->index(1, 0)));
    ASSERT_TRUE(model->canDropMimeData(data.get(), Qt::MoveAction, 1, 0, QModelIndex()));
    ASSERT_TRUE(model->dropMimeData(data.get(), Qt::MoveAction, 1, 0, QModelIndex()));

    const char* order =
        "SELECT CallSheetSortOrder FROM tblUnitParticipant WHERE UnitParticipantUUID = ?";
    // The whole title is numbered anew from 1, not just the row that moved: Smith 1, Aalto 2, Berg
    // 3.
    EXPECT_EQ(crew.count(order, {members[0]}), 1);  // Smith
    EXPECT_EQ(crew.count(order, {members[2]}), 2);  // Aalto
    EXPECT_EQ(crew.count(order, {members[1]}), 3);  // Berg
    EXPECT_EQ(model->data(model->index(1, 0)).toString(), QStringLiteral("Anna Smith"));
    // The drag is over: the same payload is not taken twice.
    EXPECT_FALSE(model->canDropMimeData(data.get(), Qt::MoveAction, 3, 0, QModelIndex()));
}

// Works on the list and its model without a window. The order changed here is the one of the
// person in tblParticipant, apart from the call sheet order of a unit's membership.
TEST_F(UnitsWindowActionsTest, PeopleOfTheParticipantsListDragAsPlainText) {
    ParticipantsList list(&crew.production(), nullptr, false);
    ParticipantsListModel model(list);
    model.refresh(QString());
    // Rows are looked up after the refresh that fills the list. Both people have the same title,
    // so one can take the other's place.
    const int smith = list.rowOfParticipantUUID(anna);
    const int aalto = list.rowOfParticipantUUID(cleo);
    ASSERT_GT(smith, aalto);
    ASSERT_TRUE(model.flags(model.index(smith, 0)).testFlag(Qt::ItemIsDragEnabled));
    std::unique_ptr<QMimeData> data(model.mimeData({model.index(smith, 0)}));
    ASSERT_TRUE(data);
    EXPECT_EQ(data->text(), QStringLiteral("Participant:") + anna + u':' + operatorTitle);
    // Row 0 is a heading. Being refused there doesn't end the drag: the drop below still goes
    // through with the same data.
    EXPECT_FALSE(model.canDropMimeData(data.get(), Qt::MoveAction, 0, 0, QModelIndex()));
    ASSERT_TRUE(model.dropMimeData(data.get(), Qt::MoveAction, aalto, 0, QModelIndex()));
    // Moving up, Smith takes the very row Aalto had, and the file gives her order 1.
    EXPECT_EQ(list.rowOfParticipantUUID(anna), aalto);
    EXPECT_EQ(crew.count("SELECT CallSheetSortOrder FROM tblParticipant WHERE ParticipantUUID = ?",
                         {anna}),
              1);
}

// Adds to the crew file a running application shell and replacements for the page layout panel and
// the opener. Those hooks and the print settings are shared by the whole process, so they are set
// for the test and put back after it.
class UnitsWindowReportTest : public UnitsWindowActionsTest {
protected:
    // The print settings are saved before a report can change them, as the page layout panel works
    // on shared ones.
    void SetUp() override {
        m_saved = ReportPageSettings::saveSharedPrintInfo();
        ReportPipeline::setOpener([this](const QString& path) { opened.append(path); });
    }
    // The hooks capture this fixture, so they must be cleared before it is destroyed; a later
    // report would otherwise call into a dead object.
    void TearDown() override {
        ReportPipeline::setOpener({});
        ReportPageSettings::setPageLayoutRunner({});
        ReportPageSettings::restoreSharedPrintInfo(m_saved);
    }
    // Sets how the page layout panel answers from now on, without showing it. Each time the panel
    // would open, the printer's file name is noted, so panelFiles also counts the openings.
    void answerPanel(bool confirm) {
        ReportPageSettings::setPageLayoutRunner(
            [this, confirm](QPrinter& printer, PageMarginsViewController&, QWidget*) {
                panelFiles.append(printer.outputFileName());
                return confirm;
            });
    }

    test::ShellFixture shell;
    QStringList opened;
    QStringList panelFiles;

private:
    // The shared print settings as they were before the test, kept as bytes for TearDown to
    // restore.
    QByteArray m_saved;
};

// Goes through the three outcomes in turn: no unit selected, panel confirmed, panel cancelled.
// Between them it checks that the menu command is enabled by the selection of the active units
// window.
TEST_F(UnitsWindowReportTest, CrewListPrintsTheSelectedUnitAndIsACommandOfTheApplication) {
    const Command* command = shell.app().commands().find(QStringLiteral("crewListReport"));
    ASSERT_TRUE(command);
    EXPECT_EQ(command->scope, Command::Scope::Production);

    answerPanel(true);
    UnitsWindow none(crew.production(), nullptr, nullptr, &shell.app());
    // The window selects its first unit on opening, so the selection has to be cleared to get a
    // window without a unit.
    none.unitsView()->clearSelection();
    EXPECT_FALSE(none.crewListReportEnabled());
    EXPECT_TRUE(none.crewListReport().isEmpty());
    // Without a unit the report stops before the panel, although the panel would have confirmed.
    EXPECT_TRUE(panelFiles.isEmpty());

    auto window = openMainUnit(&shell.app());
    EXPECT_TRUE(window->crewListReportEnabled());
    // The menu item follows the units window in front.
    window->activateWindow();
    // The window system activates a window in its own time, and the command looks at the active
    // one, so the test waits for it.
    ASSERT_TRUE(test::waitFor([&] { return QApplication::activeWindow() == window.get(); }));
    ASSERT_TRUE(command->validate);
    EXPECT_TRUE(command->validate(nullptr));
    window->unitsView()->clearSelection();
    // The same command on the same window: clearing the selection alone must disable it.
    EXPECT_FALSE(command->validate(nullptr));
    window->selectUnit(unitRow(*window, crew.mainUnitUUID()));
    const QString path = window->crewListReport();
    ASSERT_FALSE(path.isEmpty());
    EXPECT_EQ(QFileInfo(path).fileName(), QStringLiteral("Cast List.pdf"));
    QFile pdf(path);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    // A PDF file begins with these five bytes, so the report was really printed and not just
    // named.
    EXPECT_TRUE(pdf.read(5) == "%PDF-");

    answerPanel(false);
    EXPECT_TRUE(window->crewListReport().isEmpty());
    // One opening was confirmed and one cancelled; the call without a unit added none.
    EXPECT_EQ(panelFiles.size(), 2);
    // The printed file opens a moment later, through this test's opener.
    test::runEventsFor(250);
    // One path for two attempts: the cancelled report must not be opened.
    EXPECT_EQ(opened, QStringList{path});
}

// The sheet of a class that `window` presented.
template <class Sheet>
Sheet* presentedSheet(QWidget* window) {
    // Searches children at any depth and gives null when there is no such sheet. A sheet waiting
    // for its deferred deletion is still a child and is still found.
    return window->findChild<Sheet*>();
}

TEST_F(UnitsWindowActionsTest, MemberRowsOpenTheirEditorAndDepartmentRowsTheCrewSelection) {
    auto window = openMainUnit();
    // A department row has no member to edit, so nothing may open.
    window->editCrewRow(0);
    EXPECT_FALSE(presentedSheet<UnitAddEditParticipantViewController>(window.get()));
    Q_EMIT window->crewView()->doubleClicked(window->crewView()->model()->index(3, 0));
    auto* editor = presentedSheet<UnitAddEditParticipantViewController>(window.get());
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->form().member()->unitParticipantUUID(), members[0]);  // Smith
    window->unitAddEditParticipantViewControllerDidCancel(editor);
    // deleteLater takes effect in an event loop, and none is running here, so pending deletions
    // are carried out by hand before the next sheet opens.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    window->addCrewForDepartmentRow(0);
    auto* selection = presentedSheet<UnitSelectParticipantsViewController>(window.get());
    ASSERT_TRUE(selection);
    EXPECT_EQ(selection->selection().unitUUID(), crew.mainUnitUUID());
    ASSERT_FALSE(selection->selection().participants().empty());
    // Opened from a department's row, the sheet gives its people that department from the start.
    EXPECT_EQ(selection->selection().participants().front()->departmentUUID, camera);
}

// Clicks the crew selection's cell, which opens its drop-down of choices; the texts offered.
QStringList openChoices(QTableView* table, int row, int column) {
    const QModelIndex cell = table->model()->index(row, column);
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(cell).center());
    // The drop-down is the cell's editor, which an item view places as a child of its viewport.
    QComboBox* box = table->viewport()->findChild<QComboBox*>();
    QStringList texts;
    // A cell that opens no drop-down, or a hidden one, gives an empty list. The test of who may
    // choose a department relies on that.
    for (int i = 0; box && box->isVisible() && i < box->count(); ++i) {
        texts.append(box->itemText(i));
    }
    return texts;
}

// Picks `text` in the open drop-down of the cell as a user does: its list, then the item.
void choose(QTableView* table, const QString& text) {
    QComboBox* box = table->viewport()->findChild<QComboBox*>();
    ASSERT_TRUE(box);
    const int item = box->findText(text);
    ASSERT_GE(item, 0) << text.toStdString();
    // The popup is opened explicitly so that its list is visible and the item has a place to
    // click.
    box->showPopup();
    QAbstractItemView* list = box->view();
    ASSERT_TRUE(test::waitFor([&] { return list->isVisible(); }));
    const QRect rect = list->visualRect(list->model()->index(item, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
    // Waits until the editor is gone. Otherwise the next openChoices could find this closing
    // drop-down instead of its own.
    ASSERT_TRUE(test::waitFor([&] { return !table->viewport()->findChild<QComboBox*>(); }));
}

// Walks a person without any membership through the sheet: ticked, refused without a department,
// given one with a title, losing the title when the department changes, refused again and at last
// saved.
TEST_F(UnitsWindowActionsTest, AddCrewGivesAPickedPersonTheDepartmentAndTitleOfItsRow) {
    const QString lighting = crew.addDepartment(QStringLiteral("Lighting"), 2);
    const QString gaffer = crew.addTitle(lighting, QStringLiteral("Gaffer"), 1);
    // The title is added as one above the line, so the drop-down must leave it out and offer
    // Gaffer alone.
    crew.addTitle(lighting, QStringLiteral("Director of Photography"), 2, true);
    const QString dana = crew.addParticipant(QStringLiteral("Dana"), QStringLiteral("Dahl"));
    UnitsWindow window(crew.production());
    window.show();
    window.selectUnit(unitRow(window, crew.mainUnitUUID()));
    window.cmdAddCrew()->click();
    auto* sheet = presentedSheet<UnitSelectParticipantsViewController>(&window);
    ASSERT_TRUE(sheet);
    QTableView* table = sheet->tableView();
    // Held in a local so that it keeps watching the model through all the edits below.
    const auto tester = test::watchModel(table->model());
    const int row = sheet->selection().rowOfParticipantUUID(dana);
    ASSERT_GE(row, 0);

    // Space ticks the person's pick box; without a department the save is refused.
    table->setFocus();
    table->setCurrentIndex(table->model()->index(row, CrewSelectionModel::Picked));
    QTest::keyClick(table, Qt::Key_Space);
    ASSERT_TRUE(sheet->selection().participants()[static_cast<size_t>(row)]->selected);
    // Save's refusal is a message beside the row; its Ok closes it.
    const auto refusal = [sheet]() -> QString {
        if (!sheet->popover()) {
            return QString();
        }
        auto* alert = qobject_cast<AlertViewController*>(sheet->popover()->contentWidget());
        const QString message =
            alert ? alert->title() + QStringLiteral(": ") + alert->message() : QString();
        if (alert) {
            alert->alertPanelButtonClicked(1);
        }
        return message;
    };
    sheet->cmdSave()->click();
    EXPECT_EQ(refusal(), QStringLiteral("Save Selected Crew: Be sure to select the Department for "
                                        "all selected crew."));
    EXPECT_FALSE(sheet->popover());

    // Every department is offered; a department's titles below the line only.
    const QStringList departments = openChoices(table, row, CrewSelectionModel::Department);
    EXPECT_TRUE(departments.contains(QStringLiteral("Camera Crew")))
        << departments.join(", ").toStdString();
    EXPECT_TRUE(departments.contains(QStringLiteral("Lighting")));
    choose(table, QStringLiteral("Lighting"));
    EXPECT_EQ(openChoices(table, row, CrewSelectionModel::Title),
              QStringList{QStringLiteral("Gaffer")});
    choose(table, QStringLiteral("Gaffer"));
    QAbstractItemModel* model = table->model();
    EXPECT_EQ(model->index(row, CrewSelectionModel::Department).data().toString(), "Lighting");
    EXPECT_EQ(model->index(row, CrewSelectionModel::Title).data().toString(), "Gaffer");

    // Another department takes the title away; Save asks for one again.
    openChoices(table, row, CrewSelectionModel::Department);
    choose(table, QStringLiteral("Camera Crew"));
    // Gaffer belongs to Lighting, so keeping it under Camera Crew would save a title from another
    // department.
    EXPECT_EQ(model->index(row, CrewSelectionModel::Title).data().toString(), QString());
    sheet->cmdSave()->click();
    EXPECT_EQ(refusal(),
              QStringLiteral("Save Selected Crew: Be sure to select the Title for all selected "
                             "crew."));
    openChoices(table, row, CrewSelectionModel::Department);
    choose(table, QStringLiteral("Lighting"));
    EXPECT_EQ(openChoices(table, row, CrewSelectionModel::Title),
              QStringList{QStringLiteral("Gaffer")});
    choose(table, QStringLiteral("Gaffer"));
    const test::Screenshot shot =
        test::saveScreenshot(sheet->window(), QStringLiteral("crew_views/unit_crew_selection"));
    EXPECT_TRUE(shot.shows(QStringLiteral("Dana Dahl")));
    EXPECT_TRUE(shot.shows(QStringLiteral("Lighting")));
    EXPECT_TRUE(shot.shows(QStringLiteral("Gaffer")));

    sheet->cmdSave()->click();
    // The sheet goes away after the click has returned, so the test waits for it rather than
    // looking at once.
    EXPECT_TRUE(test::waitFor(
        [&] { return !presentedSheet<UnitSelectParticipantsViewController>(&window); }));
    // All four choices are in the condition: the person, the unit, and the department and title
    // picked last.
    EXPECT_EQ(crew.count("SELECT COUNT(*) FROM tblUnitParticipant WHERE ParticipantUUID = ? AND "
                         "UnitUUID = ? AND DepartmentUUID = ? AND DepartmentParticipantTitleUUID = "
                         "? AND DeletedFlag = 0",
                         {dana, crew.mainUnitUUID(), lighting, gaffer}),
              1);
    // The unit's crew shows the new member under the department.
    window.departmentFilter()->setCurrentIndex(
        window.departmentFilter()->findText(QStringLiteral("Lighting")));
    bool listed = false;
    for (int i = 0; i < window.editor().rowCount(); ++i) {
        const auto participant = window.editor().participantOfRow(i);
        listed = listed || (participant && participant->participantUUID() == dana);
    }
    EXPECT_TRUE(listed);
}

// A write that fails leaves the crew selection open with its picks and says so: a sheet that
// closed would pass the failure off as done. Nothing of the picks is kept.
TEST_F(UnitsWindowActionsTest, AFailedCrewWriteKeepsTheSelectionOpenAndSaysSo) {
    const QString dana = crew.addParticipant(QStringLiteral("Dana"), QStringLiteral("Dahl"));
    auto window = openMainUnit();
    window->addCrewForDepartmentRow(0);
    auto* sheet = presentedSheet<UnitSelectParticipantsViewController>(window.get());
    ASSERT_TRUE(sheet);
    const int row = sheet->selection().rowOfParticipantUUID(dana);
    ASSERT_GE(row, 0);
    QAbstractItemModel* model = sheet->tableView()->model();
    // Picks the person through the model, as the check box would; how the cells are worked is
    // covered by other tests.
    ASSERT_TRUE(model->setData(model->index(row, CrewSelectionModel::Picked), Qt::Checked,
                               Qt::CheckStateRole));
    // With the department given by the row and the title chosen here, Save passes its own checks
    // and gets as far as the write.
    sheet->selection().chooseTitle(*sheet->selection().participants()[static_cast<size_t>(row)],
                                   operatorTitle);
    // The trigger makes SQLite abort each insert into the membership table, a failure that comes
    // from the file and not from the sheet's rules.
    crew.file().execute(
        "CREATE TRIGGER refuseMember BEFORE INSERT ON tblUnitParticipant BEGIN SELECT "
        "RAISE(ABORT, 'refused'); END");
    sheet->cmdSave()->click();
    // A sheet that had closed would be deleted here, so finding the same pointer afterwards means
    // it stayed open.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(presentedSheet<UnitSelectParticipantsViewController>(window.get()), sheet);
    const test::Screenshot shot = test::saveScreenshot(
        sheet->window(), QStringLiteral("crew_views/crew_selection_write_failed"));
    EXPECT_TRUE(shot.shows(QStringLiteral("The crew could not be added.")));
    EXPECT_TRUE(sheet->selection().participants()[static_cast<size_t>(row)]->selected);
    // The query doesn't look at DeletedFlag: not even a soft-deleted row may be left behind.
    EXPECT_EQ(
        crew.count("SELECT COUNT(*) FROM tblUnitParticipant WHERE ParticipantUUID = ?", {dana}), 0);
}

// A department or title cell also takes typed text: the whole title, letter case counting, is the
// choice once Return ends the edit; another text chooses nothing.
TEST_F(UnitsWindowActionsTest, ACrewSelectionCellTakesATypedWholeTitle) {
    const QString lighting = crew.addDepartment(QStringLiteral("Lighting"), 2);
    crew.addTitle(lighting, QStringLiteral("Gaffer"), 1);
    const QString dana = crew.addParticipant(QStringLiteral("Dana"), QStringLiteral("Dahl"));
    UnitSelectParticipantsViewController sheet(crew.production(), nullptr, crew.mainUnitUUID(),
                                               QString());
    sheet.show();
    QTableView* table = sheet.tableView();
    const int row = sheet.selection().rowOfParticipantUUID(dana);
    ASSERT_GE(row, 0);
    // Picked, the person's department and title are chosen.
    table->setFocus();
    table->setCurrentIndex(table->model()->index(row, CrewSelectionModel::Picked));
    QTest::keyClick(table, Qt::Key_Space);
    struct Case {
        int column;
        const char* typed;
        const char* shown;
    };
    // The order matters: a title can be chosen only within a department, so "Lighting" has to be
    // accepted before the titles are tried. Each wrong spelling comes first, while the cell is
    // still empty, so a wrongly accepted text would show.
    for (const Case& c : {Case{CrewSelectionModel::Department, "lighting", ""},
                          Case{CrewSelectionModel::Department, "Lighting", "Lighting"},
                          Case{CrewSelectionModel::Title, "gaffer", ""},
                          Case{CrewSelectionModel::Title, "Gaffer", "Gaffer"}}) {
        SCOPED_TRACE(c.typed);
        // Opens the cell's editor without a click, which would drop down the list of choices as
        // well.
        table->edit(table->model()->index(row, c.column));
        QComboBox* box = table->viewport()->findChild<QComboBox*>();
        ASSERT_TRUE(box && box->isEditable()) << "the cell takes no typed text";
        // Selecting everything makes the typed text replace what the field holds instead of adding
        // to it.
        box->lineEdit()->selectAll();
        QTest::keyClicks(box->lineEdit(), QString::fromLatin1(c.typed));
        QTest::keyClick(box->lineEdit(), Qt::Key_Return);
        // The value reaches the model as the editor closes, so the cell is read after that.
        ASSERT_TRUE(test::waitFor([&] { return !table->viewport()->findChild<QComboBox*>(); }));
        EXPECT_EQ(table->model()->index(row, c.column).data().toString(),
                  QString::fromLatin1(c.shown));
    }
}

TEST_F(UnitsWindowActionsTest, OnlyThoseWhoManageTheUnitsCrewChooseADepartment) {
    // A plain crew member of the unit picks titles of the department given, no department.
    crew.production().setCurrentUser(
        kestrin::getRecordForUUID<kestrin::Participant>(crew.production(), bo));
    UnitSelectParticipantsViewController sheet(crew.production(), nullptr, crew.mainUnitUUID(),
                                               camera);
    sheet.show();
    QTableView* table = sheet.tableView();
    // An empty result means that the click opened no drop-down at all. The title cell beside it
    // still opens one.
    EXPECT_TRUE(openChoices(table, 0, CrewSelectionModel::Department).isEmpty());
    EXPECT_EQ(openChoices(table, 0, CrewSelectionModel::Title),
              QStringList{QStringLiteral("Operator")});
}

TEST_F(UnitsWindowActionsTest, TheUsersOwnRowCannotStaySelected) {
    // The owner is not in the crew by default and needs a membership for a row of their own to
    // exist.
    crew.addMembership(crew.ownerUUID(), crew.mainUnitUUID(), camera, operatorTitle);
    auto window = openMainUnit();
    int own = -1;
    for (int row = 0; row < window->editor().rowCount(); ++row) {
        const auto participant = window->editor().participantOfRow(row);
        if (participant && participant->participantUUID() == crew.ownerUUID()) {
            own = row;
        }
    }
    // Row 0 is the department, so a real member's row is above 0; -1 would mean the owner isn't
    // listed.
    ASSERT_GT(own, 0);
    auto* selection = window->crewView()->selectionModel();
    // Any other member will do: row 1, or row 2 when the owner's own row is 1.
    const int other = own == 1 ? 2 : 1;
    selection->select(window->crewView()->model()->index(other, 0), QItemSelectionModel::Select);
    selection->select(window->crewView()->model()->index(own, 0), QItemSelectionModel::Select);
    QList<int> rows;
    for (const QModelIndex& index : selection->selectedRows()) {
        rows.append(index.row());
    }
    // Both rows were selected one after the other; the user's own is dropped again and the one
    // selected before it stays.
    EXPECT_EQ(rows, QList<int>{other});
}

TEST_F(UnitsWindowActionsTest, ParticipantsRowsOpenTheEditorAndNotifyThoseSharingTheData) {
    ParticipantsWindow window(&crew.production(), nullptr, false);
    window.show();
    QList<NotificationRequest> sent;
    window.setSendNotification(
        [&sent](const NotificationRequest& request) { sent.append(request); });
    const int smith = window.list().rowOfParticipantUUID(anna);
    const int aalto = window.list().rowOfParticipantUUID(cleo);
    ASSERT_GE(smith, 0);
    ASSERT_GE(aalto, 0);
    // Smith can be notified, Aalto doesn't share data, and row 0 is a heading with no person
    // behind it.
    EXPECT_TRUE(window.notifyOffered(smith));
    EXPECT_FALSE(window.notifyOffered(aalto));
    EXPECT_FALSE(window.notifyOffered(0));
    // Called without its button, the action still has to turn the row down by itself.
    window.notifyRow(aalto);
    EXPECT_TRUE(sent.isEmpty());
    window.notifyRow(smith);
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(recipientUUIDs(sent.front()), QStringList{anna});

    window.editRow(0);  // a heading
    EXPECT_FALSE(presentedSheet<ParticipantsAddEditParticipantViewController>(&window));
    Q_EMIT window.listView()->doubleClicked(window.listView()->model()->index(smith, 0));
    auto* editor = presentedSheet<ParticipantsAddEditParticipantViewController>(&window);
    ASSERT_TRUE(editor);
    ASSERT_TRUE(editor->form().participant());
    EXPECT_EQ(editor->form().participant()->participantUUID(), anna);
}

TEST_F(UnitsWindowActionsTest, AnOwnerWithoutAnEmailAddressGetsTheirOwnEditorWithTheMessage) {
    // The owner's record has no e-mail address in a new file.
    ParticipantsWindow window(&crew.production(), nullptr, false);
    window.show();
    window.openOwnParticipantWithMissingEmailMessage();
    auto* editor = presentedSheet<ParticipantsAddEditParticipantViewController>(&window);
    ASSERT_TRUE(editor);
    ASSERT_TRUE(editor->form().participant());
    EXPECT_EQ(editor->form().participant()->participantUUID(), crew.ownerUUID());
    // The message belongs to the editor sheet and not to the window, so it is looked for among the
    // sheet's questions.
    ASSERT_TRUE(editor->questions().popover());
    auto* alert =
        qobject_cast<AlertViewController*>(editor->questions().popover()->contentWidget());
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->title(), QStringLiteral("Invite Data Sharing Participants"));
}

TEST_F(UnitsWindowActionsTest, ADepartmentChangedElsewhereRebuildsTheCrewUntilTheWindowCloses) {
    auto window = openMainUnit();
    ASSERT_EQ(window->crewView()->model()->rowCount(), 4);
    // Written straight to the file, so the window still shows four rows until the signal tells it
    // to read again.
    crew.markDeleted("tblUnitParticipant", "UnitParticipantUUID", members[1]);
    auto& changes = crew.production().changes<kestrin::CrewChanges>();
    Q_EMIT changes.participantDepartmentChanged();
    // The department, Aalto and Smith are left.
    EXPECT_EQ(window->crewView()->model()->rowCount(), 3);
    window->close();
    crew.markDeleted("tblUnitParticipant", "UnitParticipantUUID", members[2]);
    // A closed window gave its records back and listens no more.
    Q_EMIT changes.participantDepartmentChanged();
    // No row at all remains, not even the department's. A window still listening would have
    // rebuilt its list and shown two, the department and Smith.
    EXPECT_EQ(window->editor().rowCount(), 0);
}

}  // namespace
}  // namespace tarvo
