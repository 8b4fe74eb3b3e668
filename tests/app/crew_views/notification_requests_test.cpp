// What the units window's and participants list's notify actions hand to the send-notification
// window, on a real production file: who is reachable, the recipients with their titles, and the
// subject and message.

#include "app/crew_views/notification_requests.h"
#include "kestrin/crew/participant_record.h"
#include "kestrin/records/participant.h"
#include "support/files/crew_file.h"

#include <gtest/gtest.h>

namespace tarvo {
namespace {

// Checks who can be notified and what a notification request contains. The first test puts
// participant records made in memory through the two reachability rules. The second adds three
// people with different sharing states to one department, opens the units editor on it and asks
// for the requests of the unit, the department, a member and all units. The fixture makes the file
// owner the current user, whose name the messages carry as the sender.
class NotificationRequestsTest : public ::testing::Test {
protected:
    NotificationRequestsTest() {
        unit = crew.mainUnitUUID();
        camera = crew.addDepartment(QStringLiteral("Camera Crew"), 1);
        operatorTitle = crew.addTitle(camera, QStringLiteral("Operator"), 1);
        crew.production().setCurrentUser(
            kestrin::getRecordForUUID<kestrin::Participant>(crew.production(), crew.ownerUUID()));
    }

    // Adds someone to the main unit as a camera operator. The sharing status and address are set
    // by SQL afterwards, so people have to be added before the editor loads its rows.
    QString addPerson(const char* first, const char* last, qint64 status, const char* email) {
        const QString person =
            crew.addParticipant(QString::fromUtf8(first), QString::fromUtf8(last));
        crew.file().execute(
            "UPDATE tblParticipant SET DataSharingStatus = ?, EmailAddress = ? WHERE "
            "ParticipantUUID = ?",
            {QString::number(status), QString::fromUtf8(email), person});
        crew.addMembership(person, unit, camera, operatorTitle);
        return person;
    }

    // Gives name and title as one text for each recipient, in the request's order, so that
    // comparing two lists also checks the order.
    QStringList names(const NotificationRequest& request) {
        QStringList list;
        for (const auto& recipient : request.participants) {
            list.append(recipient->participantName + u'|' + recipient->title);
        }
        return list;
    }

    test::CrewFile crew;
    QString unit;
    QString camera;
    QString operatorTitle;
};

// Two things are needed to be reachable: status 3 or 99, and an address. The second rule lets a
// file owner pass whatever the status, but not without an address: status 0 passes for an owner
// with one and fails for an owner without.
TEST_F(NotificationRequestsTest, ReachabilityTable) {
    struct Case {
        qint64 status;
        const char* email;
        bool owner;
        bool reachable;
        bool reachableOrOwner;
    };
    const Case cases[] = {
        {3, "a@example.com", false, true, true},   {99, "a@example.com", false, true, true},
        {2, "a@example.com", false, false, false}, {3, "", false, false, false},
        {0, "a@example.com", true, false, true},   {0, "", true, false, false},
    };
    for (const Case& c : cases) {
        kestrin::Participant participant;
        participant.setDataSharingStatus(c.status);
        participant.setEmailAddress(QString::fromUtf8(c.email));
        participant.setFileOwnerFlag(c.owner ? 1 : 0);
        EXPECT_EQ(NotificationRequests::isReachable(participant), c.reachable) << c.status;
        EXPECT_EQ(NotificationRequests::isReachableOrFileOwner(participant), c.reachableOrOwner)
            << c.status;
    }
}

TEST_F(NotificationRequestsTest, UnitDepartmentAndMemberRequests) {
    addPerson("Anna", "Smith", kestrin::kDataSharingSharing, "anna@example.com");
    addPerson("Bo", "Berg", kestrin::kDataSharingAccepted, "bo@example.com");
    addPerson("Cleo", "Aalto", kestrin::kDataSharingInvited, "cleo@example.com");
    UnitsEditor editor(crew.production());
    editor.refreshUnits();
    // The unit is found by its key, so the test does not depend on where the editor lists it.
    for (int i = 0; i < editor.unitCount(); ++i) {
        if (editor.units()[static_cast<size_t>(i)]->unitUUID() == unit) {
            editor.setSelectedUnitIndex(i);
        }
    }
    // The filter takes effect on the rows at the refresh that follows. The four rows are the
    // department's own, at 0, and those of its three members.
    editor.setDepartmentFilter(editor.departmentFilterItemOfText(QStringLiteral("Camera Crew")));
    editor.refreshParticipants();
    ASSERT_EQ(editor.rowCount(), 4);

    // The unit's notice goes to those sharing the data (3) only; the department's to 3 and 99.
    const NotificationRequest forUnit = NotificationRequests::forUnit(editor);
    EXPECT_EQ(names(forUnit), QStringList{QStringLiteral("Anna Smith|Operator")});
    EXPECT_EQ(forUnit.subject, crew.production().title());
    EXPECT_TRUE(forUnit.message.startsWith(crew.production().title() +
                                           QStringLiteral("\nFrom: Aino Virtanen")));
    // The text names all departments although the editor is filtered to Camera Crew, so the filter
    // does not reach the unit's message.
    EXPECT_TRUE(forUnit.message.endsWith(QStringLiteral(" - All Departments")));

    const NotificationRequest forDepartment = NotificationRequests::forDepartment(editor, 0);
    // Anna and Bo; Cleo has only been invited.
    EXPECT_EQ(forDepartment.participants.size(), 2);
    EXPECT_TRUE(forDepartment.message.endsWith(QStringLiteral("\nTo: Camera Crew")));
    EXPECT_TRUE(NotificationRequests::departmentRowNotifyShown(editor, 0));
    // Row 9 is past the last of the four rows and yields a request without recipients.
    EXPECT_TRUE(NotificationRequests::forDepartment(editor, 9).participants.isEmpty());

    int cleoRow = -1;
    for (int row = 0; row < editor.rowCount(); ++row) {
        // A row without a participant, such as the department's, gives null here, hence the test
        // of the pointer before the name.
        if (const auto p = editor.participantOfRow(row); p && p->firstName() == u"Cleo") {
            cleoRow = row;
        }
    }
    ASSERT_GE(cleoRow, 0);
    // Reachability decides whether the row shows its notify button, not what the request holds:
    // for Cleo the button is hidden, yet the request below still names her.
    EXPECT_FALSE(NotificationRequests::memberRowNotifyShown(editor, cleoRow));
    EXPECT_EQ(names(NotificationRequests::forMember(editor, cleoRow)),
              QStringList{QStringLiteral("Cleo Aalto|Operator")});
    // Row 0 is the department's row, so there is no member to address.
    EXPECT_TRUE(NotificationRequests::forMember(editor, 0).participants.isEmpty());

    const NotificationRequest all =
        NotificationRequests::forAllUnits(crew.production(), editor.units());
    // Two recipients, against one in the unit's own notice: the request for all units does not
    // share that stricter rule.
    EXPECT_EQ(all.participants.size(), 2);
    EXPECT_TRUE(all.message.endsWith(QStringLiteral("\nTo: All Units")));
}

}  // namespace
}  // namespace tarvo
