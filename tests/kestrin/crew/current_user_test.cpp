// The current user of a real file: found by its account in any case, never a soft-deleted one,
// with its permissions department; its default unit and script supervisor line.

#include "kestrin/crew/current_user.h"

#include "crew_fixture.h"
#include "kestrin/calendar/unit_repository.h"
#include "kestrin/records/participant.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

// Makes the participant with a given account key the current user and checks what is then derived
// from that user. setCurrentUserForTarvoSystemUserUUID returns the participant it finds and also
// sets it on the production, where later calls such as scriptSupervisorInfo depend on it. The
// tests build their own files, so no user carries over from one to the next.
TEST(CurrentUser, AnUpperCaseAccountKeyIsTheUserOfTheLowerCaseKey) {
    tarvo::test::CrewFile crew;
    const QString guest =
        crew.addParticipant(QStringLiteral("Ann"), QStringLiteral("Lee"), QStringLiteral("ABC-12"));
    const auto user =
        setCurrentUserForTarvoSystemUserUUID(crew.production(), QStringLiteral("abc-12"));
    ASSERT_TRUE(user);
    EXPECT_EQ(user->participantUUID(), guest);
    EXPECT_EQ(crew.production().currentUser(), user);
}

TEST(CurrentUser, ASoftDeletedParticipantNeverBecomesTheUser) {
    tarvo::test::CrewFile crew;
    const QString guest =
        crew.addParticipant(QStringLiteral("Ann"), QStringLiteral("Lee"), QStringLiteral("abc-12"));
    crew.markDeleted("tblParticipant", "ParticipantUUID", guest);
    // The account key matches exactly, so the deleted flag alone keeps the participant out.
    EXPECT_FALSE(setCurrentUserForTarvoSystemUserUUID(crew.production(), QStringLiteral("abc-12")));
    EXPECT_FALSE(crew.production().currentUser());
}

TEST(CurrentUser, PermissionsDepartmentOfTheUser) {
    tarvo::test::CrewFile crew;
    const QString camera = crew.addDepartment(QStringLiteral("Camera"), 4);
    const QString grip = crew.addDepartment(QStringLiteral("Grip"), 5);
    const QString second = crew.addUnit(QStringLiteral("Second Unit"), 2);

    // No department of its own: the second unit's membership wins over the main unit's, which
    // sorts last whatever its order.
    const QString member = crew.addParticipant(QStringLiteral("Mia"), QStringLiteral("Ek"),
                                               QStringLiteral("member-1"));
    // Added before the second unit's membership, so taking the first one stored would give Camera
    // instead of the expected Grip.
    crew.addMembership(member, crew.mainUnitUUID(), camera);
    crew.addMembership(member, second, grip);
    auto user = setCurrentUserForTarvoSystemUserUUID(crew.production(), QStringLiteral("member-1"));
    ASSERT_TRUE(user);
    EXPECT_EQ(user->permissionsDepartmentUUID(), grip);

    // Its own department comes first; without any membership it stays empty.
    crew.file().execute("UPDATE tblParticipant SET DepartmentUUID = ? WHERE ParticipantUUID = ?",
                        {camera, member});
    // The UPDATE went past the records in memory. Clearing the user and the held objects makes the
    // next look-up read the participant again; a record still held would have its old, empty
    // department.
    crew.production().setCurrentUser(nullptr);
    crew.production().removeAllObjects();
    user = setCurrentUserForTarvoSystemUserUUID(crew.production(), QStringLiteral("member-1"));
    EXPECT_EQ(user->permissionsDepartmentUUID(), camera);
    crew.addParticipant(QStringLiteral("Leo"), QStringLiteral("Aho"), QStringLiteral("loner-1"));
    user = setCurrentUserForTarvoSystemUserUUID(crew.production(), QStringLiteral("loner-1"));
    // Replaces a user whose department was Camera, so the empty answer also shows that nothing is
    // carried over from the user before.
    EXPECT_EQ(user->permissionsDepartmentUUID(), QString());
}

TEST(CurrentUser, DefaultUnitWithoutRolesIsTheMainUnit) {
    tarvo::test::ProductionFile file;
    ASSERT_TRUE(file.isOpen());
    const QString mainUnit = mainUnitUUID(file.production());
    // Without this, two empty answers would compare equal and the test would pass without having
    // found a unit.
    ASSERT_FALSE(mainUnit.isEmpty());
    // No current user has been set in this test, so the answer can't depend on one.
    EXPECT_EQ(defaultUnitForCurrentUser(file.production()), mainUnit);
}

TEST(CurrentUser, SupervisorLineWithoutPhoneAndEmail) {
    tarvo::test::ProductionFile file;
    ASSERT_TRUE(file.isOpen());
    // Before a user is set there is no line at all, not a line with an empty name.
    EXPECT_EQ(scriptSupervisorInfo(file.production()), QString());
    setCurrentUserForTarvoSystemUserUUID(file.production(), QStringLiteral("USER-1"));
    // The line starts with the " * " mark and ends right after the name: a missing phone and email
    // leave no separators behind.
    EXPECT_EQ(scriptSupervisorInfo(file.production()), QStringLiteral(" * Aino Virtanen"));
}

}  // namespace
}  // namespace kestrin
