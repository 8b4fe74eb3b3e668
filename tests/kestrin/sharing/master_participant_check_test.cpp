// The participant check after a master-data synchronisation, on a real master file: a missing
// user gets a master participant, a present one has the account UUIDs lower-cased once when
// asked, and records read before stay usable on the same open database.

#include "kestrin/sharing/master_participant_check.h"

#include "kestrin/crew/participant_lookups.h"
#include "support/files/master_file.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

using tarvo::test::MasterFile;

constexpr char kUser[] = "4f3e2d1c-0b9a-4877-8665-5544332211aa";

class MasterParticipantCheckTest : public ::testing::Test {
protected:
    qint64 count(const char* sql) { return master.queryInteger(sql); }

    MasterFile master;
};

TEST_F(MasterParticipantCheckTest, AMissingUserGetsOneMasterParticipant) {
    EXPECT_EQ(verifyUserIsInMasterDatabase(master.masterData(),
                                           QString::fromLatin1(kUser).toUpper(), true),
              MasterParticipantCheck::Inserted);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblMasterParticipant WHERE TarvoSystemUserUUID = "
                    "TarvoSystemUUID AND TarvoSystemUUID = '4f3e2d1c-0b9a-4877-8665-5544332211aa'"),
              1);
    EXPECT_EQ(verifyUserIsInMasterDatabase(master.masterData(), QLatin1String(kUser), false),
              MasterParticipantCheck::Present);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblMasterParticipant"), 1);
}

TEST_F(MasterParticipantCheckTest, APresentUsersAccountsAreLowerCasedOnlyWhenAsked) {
    ASSERT_TRUE(
        ensureMasterParticipantForTarvoSystemUserUUID(master.masterData(), QLatin1String(kUser)));
    master.execute(
        "INSERT INTO tblMasterParticipant (MasterParticipantUUID, TarvoSystemUserUUID, "
        "TarvoSystemUUID) VALUES ('other', ?, 'ABCDEF-12')",
        {QLatin1String(kUser)});
    const auto held =
        getMasterParticipantForTarvoSystemUserUUID(master.masterData(), QLatin1String(kUser));
    ASSERT_NE(held, nullptr);

    EXPECT_EQ(verifyUserIsInMasterDatabase(master.masterData(), QLatin1String(kUser), false),
              MasterParticipantCheck::Present);
    EXPECT_EQ(master.queryText("SELECT TarvoSystemUUID FROM tblMasterParticipant WHERE "
                               "MasterParticipantUUID = 'other'"),
              QStringLiteral("ABCDEF-12"));
    EXPECT_EQ(verifyUserIsInMasterDatabase(master.masterData(), QLatin1String(kUser), true),
              MasterParticipantCheck::LowerCased);
    EXPECT_EQ(master.queryText("SELECT TarvoSystemUUID FROM tblMasterParticipant WHERE "
                               "MasterParticipantUUID = 'other'"),
              QStringLiteral("abcdef-12"));
    // The database stays open: a record read before still writes.
    EXPECT_EQ(held->masterData(), &master.masterData());
    ASSERT_TRUE(held->setFirstName(QStringLiteral("Aino")));
    EXPECT_TRUE(held->save());
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblMasterParticipant WHERE FirstName = 'Aino'"), 1);
}

}  // namespace
}  // namespace kestrin
