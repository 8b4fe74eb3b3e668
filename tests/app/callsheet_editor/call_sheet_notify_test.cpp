// Notifications from the call sheet: who of the day's crew is listed, one member or actor
// without a test, the subject and message, and the notify button while someone shares data.

#include "app/callsheet_editor/call_sheet_notify.h"
#include "app/callsheet_editor/call_sheet_view_controller.h"
#include "call_sheet_editor_fixture.h"
#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/crew/participant_record.h"
#include "kestrin/records/participant.h"

#include <gtest/gtest.h>
#include <QPushButton>

namespace tarvo {
namespace {

// Gives each test a day with two scheduled departments, "sd-grip" and "sd-elec", and no crew until
// addCrew is called.
class NotifyFixture : public test::CallSheetEditorFixture {
public:
    NotifyFixture() {
        day = addDay(1, 1);
        file().execute(
            "INSERT INTO tblDepartment (DepartmentUUID, Title) VALUES ('grip', "
            "'Grip'), ('elec', 'Electric')");
        file().execute(
            "INSERT INTO tblDepartmentParticipantTitle (DepartmentParticipantTitleUUID, "
            "DepartmentUUID, Title) VALUES ('key-grip', 'grip', 'Key Grip')");
        file().execute(
            "INSERT INTO tblScheduledDepartment (ScheduledDepartmentUUID, StripBoardDayUUID, "
            "DepartmentUUID) VALUES ('sd-grip', ?, 'grip'), ('sd-elec', ?, 'elec')",
            {day->key(), day->key()});
    }
    // A crew member of the day under a department; answers the crew row.
    kestrin::RecordPtr addCrew(const QString& name, qint64 status, const QString& phone,
                               const QString& scheduledDepartment) {
        // The name doubles as the key of the whole chain: "ann" makes participant "ann", scheduled
        // participant "sp-ann" and department row "sdp-ann". A name can therefore serve for one
        // crew member per fixture.
        file().execute(
            "INSERT INTO tblParticipant (ParticipantUUID, FirstName, Phone, "
            "DataSharingStatus) VALUES (?, ?, ?, ?)",
            {name, name, phone, QString::number(status)});
        file().execute(
            "INSERT INTO tblScheduledParticipant (ScheduledParticipantUUID, "
            "StripBoardDayUUID, ParticipantUUID) VALUES (?, ?, ?)",
            {QStringLiteral("sp-") + name, day->key(), name});
        // The title is "key-grip" for everyone, even for a member placed under "sd-elec".
        file().execute(
            "INSERT INTO tblScheduledDepartmentParticipant (ScheduledDepartmentParticipantUUID, "
            "ScheduledDepartmentUUID, ScheduledParticipantUUID, DepartmentParticipantTitleUUID) "
            "VALUES (?, ?, ?, 'key-grip')",
            {QStringLiteral("sdp-") + name, scheduledDepartment, QStringLiteral("sp-") + name});
        // Comes back as the base record pointer, the type the crew lists are made of; a test that
        // needs the concrete row casts it down again.
        return kestrin::getRecordForUUID<kestrin::ScheduledDepartmentParticipant>(
            production(), QStringLiteral("sdp-") + name);
    }
    kestrin::StripBoardDayPtr day;
};

// Reduces a request to its participant keys in list order, so a comparison checks both who is
// listed and in which order.
QStringList namesOf(const NotificationRequest& request) {
    QStringList names;
    for (const auto& recipient : request.participants) {
        names << recipient->participantUUID;
    }
    return names;
}

// Each crew member stands for one case: "ann" (status 3, phone) and "di" (99, phone) are listed,
// "bo" lacks a phone, and "cy" has a phone but status 2.
TEST(CallSheetNotifyTest, OnlyReachableCrewOfTheAskedDepartmentsAreListed) {
    NotifyFixture fixture;
    const std::vector<kestrin::RecordPtr> rows = {
        fixture.addCrew(QStringLiteral("ann"), 3, QStringLiteral("555"), QStringLiteral("sd-grip")),
        fixture.addCrew(QStringLiteral("bo"), 3, QString(), QStringLiteral("sd-grip")),
        fixture.addCrew(QStringLiteral("cy"), 2, QStringLiteral("556"), QStringLiteral("sd-elec")),
        fixture.addCrew(QStringLiteral("di"), 99, QStringLiteral("557"),
                        QStringLiteral("sd-elec"))};
    kestrin::Production& production = fixture.production();
    // An empty department key asks for the crew of all departments; "sd-elec" further down narrows
    // the same rows to "di".
    const NotificationRequest all =
        CallSheetNotify::forScheduledDepartment(production, fixture.unitUUID, QString(), rows);
    EXPECT_EQ(namesOf(all), QStringList({"ann", "di"}));
    EXPECT_EQ(all.participants.first()->title, QStringLiteral("Key Grip"));
    EXPECT_TRUE(all.participants.first()->selected);
    EXPECT_EQ(all.subject, production.title());
    EXPECT_EQ(namesOf(CallSheetNotify::forScheduledDepartment(production, fixture.unitUUID,
                                                              QStringLiteral("sd-elec"), rows)),
              QStringList({"di"}));
    // The same "cy" who was left out of the department lists is listed when asked for directly, so
    // the status filter does not apply to a single member.
    const auto cy = std::dynamic_pointer_cast<kestrin::ScheduledDepartmentParticipant>(rows[2]);
    EXPECT_EQ(namesOf(CallSheetNotify::forScheduledDepartmentParticipant(production,
                                                                         fixture.unitUUID, *cy)),
              QStringList({"cy"}));
}

// The message is the production title, a line break, "From: " and the sender's full name, followed
// by a comma and the sender's title if the unit has one for them.
TEST(CallSheetNotifyTest, TheMessageNamesTheSenderAndTheirTitleInTheUnit) {
    NotifyFixture fixture;
    kestrin::Production& production = fixture.production();
    const auto user = production.currentUser();
    // Fatal, because the expected text below dereferences the user.
    ASSERT_TRUE(user);
    const QString start =
        production.title() + QStringLiteral("\nFrom: ") + kestrin::fullName(*user);
    // No crew rows are passed: the message depends on the sender and the unit, not on who is
    // listed.
    EXPECT_EQ(CallSheetNotify::forScheduledDepartment(production, fixture.unitUUID, QString(), {})
                  .message,
              start);
    // This row is the sole difference between the two calls, so the added ", Key Grip" must come
    // from the current user's membership in the unit asked for.
    fixture.file().execute(
        "INSERT INTO tblUnitParticipant (UnitParticipantUUID, UnitUUID, ParticipantUUID, "
        "DepartmentParticipantTitleUUID) VALUES ('me', ?, ?, 'key-grip')",
        {fixture.unitUUID, user->participantUUID()});
    EXPECT_EQ(CallSheetNotify::forScheduledDepartment(production, fixture.unitUUID, QString(), {})
                  .message,
              start + QStringLiteral(", Key Grip"));
}

TEST(CallSheetNotifyTest, TheNotifyButtonShowsWhileSomeoneSharesAndNotifyAllHandsOver) {
    NotifyFixture fixture;
    fixture.addCrew(QStringLiteral("ed"), 2, QStringLiteral("558"), QStringLiteral("sd-grip"));
    CallSheetViewController window(fixture.production(), nullptr);
    std::vector<NotificationRequest> sent;
    // Captures each request in the vector, so the test can inspect what would be handed over.
    window.setSendNotification(
        [&sent](const NotificationRequest& request) { sent.push_back(request); });
    window.setStripBoardDay(fixture.day);
    // The window is never shown, so isVisible() would be false for the button in both states;
    // isVisibleTo() tells whether it would appear if the window did.
    EXPECT_FALSE(window.button(QStringLiteral("cmdNotify"))->isVisibleTo(&window));
    fixture.file().execute(
        "UPDATE tblParticipant SET DataSharingStatus = 99 WHERE ParticipantUUID = 'ed'");
    // The update above went straight to the file, past the record the repository may already hold,
    // so that record is read again before the window looks at it.
    kestrin::getRecordForUUID<kestrin::Participant>(fixture.production(), QStringLiteral("ed"))
        ->loadFromPrimaryKey(QStringLiteral("ed"), fixture.production());
    // Setting the same day once more makes the window work out the button's state anew.
    window.setStripBoardDay(fixture.day);
    EXPECT_TRUE(window.button(QStringLiteral("cmdNotify"))->isVisibleTo(&window));
    // The crew pane is not shown: the window opens with nobody listed.
    window.notifyAll();
    // The handler runs once even though nobody is listed; an empty list does not hold the request
    // back.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_TRUE(sent[0].participants.isEmpty());
}

// A cast or extras row's Notify reaches the actor of its scheduled actor; a scheduled actor that
// is gone, or whose actor is, opens nothing.
TEST(CallSheetNotifyTest, AnActorsNotifyHandsOverThatActorOrNothing) {
    NotifyFixture fixture;
    fixture.file().execute(
        "INSERT INTO tblActor (ActorUUID, FirstName, LastName, Phone, DataSharingStatus) VALUES "
        "('actor', 'Ilse', 'Actor', '777', 3)");
    // "sa" points to an existing actor, while "orphan" points to an actor key that has no row.
    fixture.file().execute(
        "INSERT INTO tblScheduledActor (ScheduledActorUUID, StripBoardDayUUID, ActorUUID, "
        "ShootDayActorType) VALUES ('sa', ?, 'actor', 1), ('orphan', ?, 'no-actor', 1)",
        {fixture.day->key(), fixture.day->key()});
    CallSheetViewController window(fixture.production(), nullptr);
    std::vector<NotificationRequest> sent;
    window.setSendNotification(
        [&sent](const NotificationRequest& request) { sent.push_back(request); });
    window.setStripBoardDay(fixture.day);
    // "orphan" fails at the second lookup, from scheduled actor to actor; "missing" already fails
    // at the first, as no scheduled actor has that key.
    for (const char* key : {"orphan", "missing", ""}) {
        window.callSheetActorCellWantsToNotifyScheduledActorUUID(QLatin1String(key));
    }
    // Checked before "sa" is asked for, so the single request counted afterwards can only be that
    // one.
    EXPECT_TRUE(sent.empty());
    window.callSheetActorCellWantsToNotifyScheduledActorUUID(QStringLiteral("sa"));
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(namesOf(sent[0]), QStringList{"actor"});
    EXPECT_EQ(sent[0].participants[0]->phone, QStringLiteral("777"));
}

}  // namespace
}  // namespace tarvo
