// The sharing store on both kinds of database: ownership, an invitation through its acceptance to
// its removal, and the end of a production's sharing, each changing the invitation and the
// participant's status together.

#include "tarvo-system/sharing_store.h"

#include <gtest/gtest.h>

#include "service_database_backends.h"
#include "support/temp_folder.h"
#include "tarvo-system/account_store.h"

namespace tarvo::system {
namespace {

using Kind = ServiceDatabase::Kind;

const QString kProduction = QStringLiteral("11111111-0000-0000-0000-000000000001");
const QString kOwner = QStringLiteral("aaaaaaaa-0000-0000-0000-000000000001");
const QString kGuest = QStringLiteral("bbbbbbbb-0000-0000-0000-000000000002");
const QString kParticipant = QStringLiteral("22222222-0000-0000-0000-000000000002");

class SharingStoreTest : public ::testing::TestWithParam<Kind> {
protected:
    void SetUp() override {
        test::BackendDatabase backend = test::newBackendDatabase(GetParam(), m_folder);
        ASSERT_TRUE(backend.database) << backend.problem.toStdString();
        m_accounts = std::make_unique<AccountStore>(std::move(backend.database));
        ASSERT_TRUE(m_accounts->isOpen());
        m_sharing = std::make_unique<SharingStore>(m_accounts->serviceDatabase());
        ASSERT_TRUE(SharingStore::createTables(m_accounts->serviceDatabase()));
        // Made twice, as each start of the service makes them.
        ASSERT_TRUE(SharingStore::createTables(m_accounts->serviceDatabase()));
    }

    Invitation invitationOfGuest() const {
        return {kProduction,
                QStringLiteral("Kesäyö"),
                kParticipant,
                kOwner,
                QStringLiteral("Bea"),
                QStringLiteral("Berg"),
                QStringLiteral("bea@x.org"),
                QStringLiteral("Gaffer")};
    }

    test::TempFolder m_folder;
    std::unique_ptr<AccountStore> m_accounts;
    std::unique_ptr<SharingStore> m_sharing;
};

TEST_P(SharingStoreTest, TheFirstClaimOwnsTheProduction) {
    EXPECT_EQ(m_sharing->owner(kProduction), QString());
    EXPECT_TRUE(m_sharing->claim(kProduction.toUpper(), kOwner));
    EXPECT_FALSE(m_sharing->claim(kProduction, kGuest));
    EXPECT_EQ(m_sharing->owner(kProduction), kOwner);
    EXPECT_TRUE(m_sharing->isMember(kProduction, kOwner));
    EXPECT_FALSE(m_sharing->isMember(kProduction, kGuest));
}

TEST_P(SharingStoreTest, AnInvitationAcceptedThenRemovedChangesMembershipAndStatus) {
    ASSERT_TRUE(m_sharing->claim(kProduction, kOwner));
    ASSERT_EQ(m_sharing->invite(invitationOfGuest()), SharingStore::InviteResult::Invited);
    EXPECT_EQ(m_accounts->sharingStatus(kProduction, kParticipant), std::optional<qint64>(2));
    EXPECT_TRUE(m_sharing->hasInvitation(kProduction, kParticipant));
    EXPECT_FALSE(m_sharing->shareAProduction(kOwner, kGuest));

    ASSERT_TRUE(m_sharing->accept(kProduction, kParticipant.toUpper(), kGuest));
    EXPECT_EQ(m_accounts->sharingStatus(kProduction, kParticipant), std::optional<qint64>(3));
    EXPECT_TRUE(m_sharing->isMember(kProduction, kGuest));
    EXPECT_TRUE(m_sharing->shareAProduction(kOwner, kGuest));
    EXPECT_TRUE(m_sharing->mayManage(kProduction, kParticipant, kGuest));
    EXPECT_EQ(m_sharing->invite(invitationOfGuest()), SharingStore::InviteResult::AlreadySharing);
    const std::optional<QStringList> accepted =
        m_sharing->acceptedSince(kProduction, QStringLiteral("2000-01-01 00:00:00"));
    ASSERT_TRUE(accepted);
    EXPECT_EQ(*accepted, (QStringList{kParticipant.toUpper(), kGuest}));
    const std::optional<QList<SharingStore::SharedProduction>> productions =
        m_sharing->productionsOf(kGuest);
    ASSERT_TRUE(productions);
    ASSERT_EQ(productions->size(), 1);
    EXPECT_EQ(productions->first().name, QStringLiteral("Kesäyö"));

    EXPECT_TRUE(m_sharing->rename(kProduction, kParticipant, QStringLiteral("Beata"),
                                  QStringLiteral("Berg"), QStringLiteral("b@x.org")));
    EXPECT_EQ(m_sharing->remove(kProduction, kParticipant), SharingStore::RemoveResult::Removed);
    EXPECT_EQ(m_accounts->sharingStatus(kProduction, kParticipant), std::optional<qint64>(4));
    EXPECT_FALSE(m_sharing->isMember(kProduction, kGuest));
    EXPECT_TRUE(m_sharing->isParticipantAccount(kProduction, kParticipant, kGuest, true));
    EXPECT_FALSE(m_sharing->isParticipantAccount(kProduction, kParticipant, kGuest, false));
    EXPECT_EQ(
        m_sharing->remove(kProduction, QStringLiteral("33333333-0000-0000-0000-000000000003")),
        SharingStore::RemoveResult::Unknown);
}

TEST_P(SharingStoreTest, TheEndOfSharingRemovesEveryInvitationAndKeepsTheOwner) {
    ASSERT_TRUE(m_sharing->claim(kProduction, kOwner));
    ASSERT_EQ(m_sharing->invite(invitationOfGuest()), SharingStore::InviteResult::Invited);
    ASSERT_TRUE(m_sharing->accept(kProduction, kParticipant, kGuest));
    ASSERT_TRUE(m_sharing->endSharing(kProduction));
    EXPECT_EQ(m_accounts->sharingStatus(kProduction, kParticipant), std::optional<qint64>(7));
    EXPECT_FALSE(m_sharing->isMember(kProduction, kGuest));
    EXPECT_EQ(m_sharing->owner(kProduction), kOwner);
}

TEST_P(SharingStoreTest, AContactChangeIsSeenByThoseSharingAProduction) {
    StoredAccount guest;
    guest.userUUID = kGuest;
    guest.login = QStringLiteral("bea");
    guest.passwordHash = "$argon2id$stand-in";
    ASSERT_EQ(m_accounts->insertAccount(guest), AccountStore::InsertResult::Inserted);
    ASSERT_TRUE(m_sharing->claim(kProduction, kOwner));
    ASSERT_EQ(m_sharing->invite(invitationOfGuest()), SharingStore::InviteResult::Invited);
    ASSERT_TRUE(m_sharing->accept(kProduction, kParticipant, kGuest));
    ASSERT_TRUE(m_sharing->contactChanged(kGuest));
    const std::optional<QStringList> changed =
        m_sharing->contactChangesSince(kProduction, QStringLiteral("2000-01-01 00:00:00"));
    ASSERT_TRUE(changed);
    EXPECT_EQ(*changed, QStringList{kGuest});
    EXPECT_EQ(m_sharing->contactChangesSince(kProduction, QStringLiteral("9999-01-01 00:00:00")),
              std::optional<QStringList>(QStringList()));
}

INSTANTIATE_TEST_SUITE_P(Backends, SharingStoreTest,
                         ::testing::Values(Kind::SQLite, Kind::PostgreSQL), test::backendName);

}  // namespace
}  // namespace tarvo::system
