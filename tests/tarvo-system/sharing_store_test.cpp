// The sharing store on both kinds of database: ownership, an invitation through its acceptance to
// its removal, and the end of a production's sharing, each changing the invitation and the
// participant's status together.

#include "tarvo-system/sharing_store.h"

#include <gtest/gtest.h>

#include <iterator>
#include <optional>
#include <utility>

#include "service_database_backends.h"
#include "support/temp_folder.h"
#include "tarvo-system/account_store.h"

namespace tarvo::system {
namespace {

using Kind = ServiceDatabase::Kind;

// Exercises the sharing store directly, without requests, once on each kind of database. An
// account store takes the test database and the sharing store works on that same database, so a
// status written by an invitation, an acceptance or a removal can be read back through the account
// store. The tests follow one order: claim a production, invite, perhaps accept, then remove one
// participant or end the whole sharing. The UUIDs here are plain text values, and accounts are
// stored only where a test inserts one.
const QString kProduction = QStringLiteral("11111111-0000-0000-0000-000000000001");
const QString kOwner = QStringLiteral("aaaaaaaa-0000-0000-0000-000000000001");
const QString kGuest = QStringLiteral("bbbbbbbb-0000-0000-0000-000000000002");
const QString kParticipant = QStringLiteral("22222222-0000-0000-0000-000000000002");

class SharingStoreTest : public ::testing::TestWithParam<Kind> {
protected:
    void SetUp() override {
        // The steps depend on each other: the database is checked before it is moved into the
        // account store, and the sharing store is made only after the account store has opened, as
        // it takes the database from there.
        test::BackendDatabase backend = test::newBackendDatabase(GetParam(), m_folder);
        ASSERT_TRUE(backend.database) << backend.problem.toStdString();
        m_accounts = std::make_unique<AccountStore>(std::move(backend.database));
        ASSERT_TRUE(m_accounts->isOpen());
        m_sharing = std::make_unique<SharingStore>(m_accounts->serviceDatabase());
        ASSERT_TRUE(SharingStore::createTables(m_accounts->serviceDatabase()));
        // Made twice, as each start of the service makes them.
        ASSERT_TRUE(SharingStore::createTables(m_accounts->serviceDatabase()));
    }

    // The members are filled by position, so their order here has to follow the declaration of
    // Invitation. Tests take this as a template and replace just the participant's or the
    // production's UUID. The name has letters outside ASCII, which must come back unchanged from
    // either database.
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
    // Declared before the sharing store and so destroyed after it, because the sharing store uses
    // the database that the account store holds.
    std::unique_ptr<AccountStore> m_accounts;
    std::unique_ptr<SharingStore> m_sharing;
};

TEST_P(SharingStoreTest, TheFirstClaimOwnsTheProduction) {
    EXPECT_EQ(m_sharing->owner(kProduction), QString());
    EXPECT_TRUE(m_sharing->claim(kProduction.toUpper(), kOwner));
    // Ownership goes to the first claim and is not handed over: the guest's claim returns false
    // and leaves the owner as it was. The owner counts as a member without any invitation, the
    // refused guest does not.
    EXPECT_FALSE(m_sharing->claim(kProduction, kGuest));
    EXPECT_EQ(m_sharing->owner(kProduction), kOwner);
    EXPECT_TRUE(m_sharing->isMember(kProduction, kOwner));
    EXPECT_FALSE(m_sharing->isMember(kProduction, kGuest));
}

TEST_P(SharingStoreTest, AnInvitationAcceptedThenRemovedChangesMembershipAndStatus) {
    ASSERT_TRUE(m_sharing->claim(kProduction, kOwner));
    ASSERT_EQ(m_sharing->invite(invitationOfGuest()), SharingStore::InviteResult::Invited);
    // Status 2 stands for an open invitation; the acceptance below turns it into 3 and the removal
    // with KeepCopy into 6. While the invitation is open, owner and guest do not yet count as
    // sharing a production.
    EXPECT_EQ(m_accounts->sharingStatus(kProduction, kParticipant), std::optional<qint64>(2));
    EXPECT_TRUE(m_sharing->hasInvitation(kProduction, kParticipant));
    EXPECT_FALSE(m_sharing->shareAProduction(kOwner, kGuest));

    ASSERT_TRUE(m_sharing->accept(kProduction, kParticipant.toUpper(), kGuest));
    EXPECT_EQ(m_accounts->sharingStatus(kProduction, kParticipant), std::optional<qint64>(3));
    EXPECT_TRUE(m_sharing->isMember(kProduction, kGuest));
    EXPECT_TRUE(m_sharing->shareAProduction(kOwner, kGuest));
    EXPECT_TRUE(m_sharing->mayManage(kProduction, kParticipant, kGuest));
    // A participant who has accepted is not invited a second time: the store answers
    // AlreadySharing instead of opening a new invitation.
    EXPECT_EQ(m_sharing->invite(invitationOfGuest()), SharingStore::InviteResult::AlreadySharing);
    // The date lies before anything the test does, so the acceptance has to be listed. The list is
    // flat, each participant followed by the account that accepted for it, here two entries for
    // one acceptance.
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
    EXPECT_EQ(m_sharing->remove(kProduction, kParticipant, SharingStore::Removal::KeepCopy),
              SharingStore::RemoveResult::Removed);
    EXPECT_EQ(m_accounts->sharingStatus(kProduction, kParticipant), std::optional<qint64>(6));
    EXPECT_FALSE(m_sharing->isMember(kProduction, kGuest));
    // The last argument decides whether a removed participant still counts: with true the account
    // is recognised after its removal, with false it is not. This lets a removed account learn its
    // status while it is no longer a member.
    EXPECT_TRUE(m_sharing->isParticipantAccount(kProduction, kParticipant, kGuest, true));
    EXPECT_FALSE(m_sharing->isParticipantAccount(kProduction, kParticipant, kGuest, false));
    const QString unknown = QStringLiteral("33333333-0000-0000-0000-000000000003");
    // Removing a participant nobody invited reports Unknown and must not leave a status behind,
    // hence the check for nullopt rather than for 7.
    EXPECT_EQ(m_sharing->remove(kProduction, unknown, SharingStore::Removal::DeleteCopy),
              SharingStore::RemoveResult::Unknown);
    EXPECT_EQ(m_accounts->sharingStatus(kProduction, unknown), std::nullopt);
}

TEST_P(SharingStoreTest, EachRemovalGivesTheStatusOfTheOwnersChoiceForTheCopy) {
    using Removal = SharingStore::Removal;
    // Withdrawn and Deleted depend on the acceptance, 4 without and 6 with it. KeepCopy and
    // DeleteCopy give 6 and 7 in both cases, even though a participant who never accepted has no
    // copy.
    const struct {
        Removal removal;
        bool accepted;
        qint64 status;
    } cases[] = {
        {Removal::Withdrawn, false, 4},  {Removal::Withdrawn, true, 6},
        {Removal::Deleted, false, 4},    {Removal::Deleted, true, 6},
        {Removal::KeepCopy, false, 6},   {Removal::KeepCopy, true, 6},
        {Removal::DeleteCopy, false, 7}, {Removal::DeleteCopy, true, 7},
    };
    ASSERT_TRUE(m_sharing->claim(kProduction, kOwner));
    int number = 0;
    for (const auto& [removal, accepted, status] : cases) {
        ++number;
        SCOPED_TRACE(number);
        Invitation invitation = invitationOfGuest();
        invitation.participantUUID =
            QStringLiteral("44444444-0000-0000-0000-%1").arg(number, 12, 10, QLatin1Char('0'));
        // No account with this UUID is stored; accept() records the text it is given. Number 2
        // gives an ending of "000000000002", so each case has a participant and an account of its
        // own.
        const QString account =
            QStringLiteral("cccccccc-0000-0000-0000-%1").arg(number, 12, 10, QLatin1Char('0'));
        ASSERT_EQ(m_sharing->invite(invitation), SharingStore::InviteResult::Invited);
        if (accepted) {
            ASSERT_TRUE(m_sharing->accept(kProduction, invitation.participantUUID, account));
        }
        EXPECT_EQ(m_sharing->remove(kProduction, invitation.participantUUID.toUpper(), removal),
                  SharingStore::RemoveResult::Removed);
        EXPECT_EQ(m_accounts->sharingStatus(kProduction, invitation.participantUUID),
                  std::optional<qint64>(status));
        EXPECT_FALSE(m_sharing->isMember(kProduction, account));
        // Asked with removed participants included, the answer equals the acceptance: an
        // invitation that was never accepted has no account to recognise, so those cases must give
        // false.
        EXPECT_EQ(
            m_sharing->isParticipantAccount(kProduction, invitation.participantUUID, account, true),
            accepted);
    }
}

TEST_P(SharingStoreTest, OnlyTheFourOptionsNameARemoval) {
    using Removal = SharingStore::Removal;
    const std::pair<const char*, std::optional<Removal>> cases[] = {
        {"0", Removal::Withdrawn},  {"1", Removal::Deleted}, {"6", Removal::KeepCopy},
        {"7", Removal::DeleteCopy}, {"", std::nullopt},      {"2", std::nullopt},
        {"4", std::nullopt},        {" 6", std::nullopt},    {"07", std::nullopt},
        {"six", std::nullopt},
    };
    for (const auto& [text, removal] : cases) {
        EXPECT_EQ(SharingStore::removalForOption(QString::fromLatin1(text)), removal) << text;
    }
}

// The owner's cancellation removes each participant with the owner's choice first; the end then
// keeps those statuses and gives the participants left (a removal that failed, an invitation
// never answered) the status of a removal without a choice of the file, never 7.
TEST_P(SharingStoreTest, TheEndOfSharingKeepsTheRemovalsStatusesAndKeepsTheOwner) {
    using Removal = SharingStore::Removal;
    ASSERT_TRUE(m_sharing->claim(kProduction, kOwner));
    const auto participant = [](int number) {
        return QStringLiteral("55555555-0000-0000-0000-%1").arg(number, 12, 10, QLatin1Char('0'));
    };
    const auto account = [](int number) {
        return QStringLiteral("dddddddd-0000-0000-0000-%1").arg(number, 12, 10, QLatin1Char('0'));
    };
    // The rows without a removal are the ones the end of sharing has to settle: a member left over
    // goes from 3 to 6, an open invitation from 2 to 4. The other rows already have their status
    // and must keep it, such as the 7 of the second row.
    const struct {
        bool accepted;
        std::optional<Removal> removal;
        qint64 status;
    } people[] = {
        {true, Removal::KeepCopy, 6},    {true, Removal::DeleteCopy, 7},
        {false, Removal::DeleteCopy, 7}, {true, std::nullopt, 6},
        {false, std::nullopt, 4},        {true, Removal::Withdrawn, 6},
    };
    // The index serves as the number of the participant and of its account, here and in the
    // checking loop below, so row i of the table is always participant(i) with account(i).
    for (int i = 0; i < static_cast<int>(std::size(people)); ++i) {
        Invitation invitation = invitationOfGuest();
        invitation.participantUUID = participant(i);
        ASSERT_EQ(m_sharing->invite(invitation), SharingStore::InviteResult::Invited);
        if (people[i].accepted) {
            ASSERT_TRUE(m_sharing->accept(kProduction, participant(i), account(i)));
        }
        if (people[i].removal) {
            ASSERT_EQ(m_sharing->remove(kProduction, participant(i), *people[i].removal),
                      SharingStore::RemoveResult::Removed);
        }
    }
    // Another production's participant is not touched.
    const QString other = QStringLiteral("11111111-0000-0000-0000-000000000009");
    ASSERT_TRUE(m_sharing->claim(other, kOwner));
    Invitation elsewhere = invitationOfGuest();
    elsewhere.productionUUID = other;
    ASSERT_EQ(m_sharing->invite(elsewhere), SharingStore::InviteResult::Invited);
    ASSERT_TRUE(m_sharing->accept(other, kParticipant, kGuest));

    ASSERT_TRUE(m_sharing->endSharing(kProduction.toUpper()));
    for (int i = 0; i < static_cast<int>(std::size(people)); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(m_accounts->sharingStatus(kProduction, participant(i)),
                  std::optional<qint64>(people[i].status));
        EXPECT_FALSE(m_sharing->isMember(kProduction, account(i)));
        // No invitation may stay open once the sharing has ended, or a late acceptance could bring
        // someone back in.
        EXPECT_FALSE(m_sharing->openInvitation(kProduction, participant(i)));
    }
    // The owner has to remain recorded. The first claim wins, so a production whose owner was
    // forgotten could be claimed by somebody else after its cancellation.
    EXPECT_EQ(m_sharing->owner(kProduction), kOwner);
    EXPECT_TRUE(m_sharing->isMember(kProduction, kOwner));
    EXPECT_EQ(m_accounts->sharingStatus(other, kParticipant), std::optional<qint64>(3));
    EXPECT_TRUE(m_sharing->isMember(other, kGuest));
}

TEST_P(SharingStoreTest, AContactChangeIsSeenByThoseSharingAProduction) {
    // Here the guest has a stored account, since the change is about an account's own data. The
    // hash merely fills its field; no password is checked in this test.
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
    // A date after the change gives a list that is present but empty, which is a different answer
    // from nullopt. Together with the early date above it shows that the date really filters.
    EXPECT_EQ(m_sharing->contactChangesSince(kProduction, QStringLiteral("9999-01-01 00:00:00")),
              std::optional<QStringList>(QStringList()));
}

INSTANTIATE_TEST_SUITE_P(Backends, SharingStoreTest,
                         ::testing::Values(Kind::SQLite, Kind::PostgreSQL), test::backendName);

}  // namespace
}  // namespace tarvo::system
