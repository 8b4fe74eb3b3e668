// The current user's default unit and script supervisor line on a real new file.

#include "kestrin/crew/current_user.h"

#include "kestrin/calendar/unit_repository.h"
#include "kestrin/records/participant.h"
#include "support/files/production_file.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

TEST(CurrentUser, DefaultUnitWithoutRolesIsTheMainUnit) {
    tarvo::test::ProductionFile file;
    ASSERT_TRUE(file.isOpen());
    const QString mainUnit = mainUnitUUID(file.production());
    ASSERT_FALSE(mainUnit.isEmpty());
    EXPECT_EQ(defaultUnitForCurrentUser(file.production()), mainUnit);
}

TEST(CurrentUser, SupervisorLineWithoutPhoneAndEmail) {
    tarvo::test::ProductionFile file;
    ASSERT_TRUE(file.isOpen());
    EXPECT_EQ(scriptSupervisorInfo(file.production()), QString());
    {
        RetainedRecords<Participant> participants(file.production());
        participants.retainAll();
        ASSERT_FALSE(participants.empty());
        file.production().setCurrentUser(participants.front());
    }
    EXPECT_EQ(scriptSupervisorInfo(file.production()), QStringLiteral(" * Aino Virtanen"));
}

}  // namespace
}  // namespace kestrin
