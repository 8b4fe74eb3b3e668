// Taking people out of a production's data sharing through the service's answers, with its tables
// in its SQLite file and in a PostgreSQL database: each removal option gives the status the
// participant's own check then answers, an unknown option is refused and changes nothing, and the
// owner's cancellation ("Cancel Only" sends "6" in each participant's removal, "Cancel and Delete
// File" "7", then the production's removal) leaves everyone at the owner's choice; the
// production's removal answers in its own element.

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

#include "kestrin/core/string_utilities.h"
#include "kestrin/core/text_scrambler.h"
#include "kestrin/online/soap_keys.h"
#include "kestrin/online/soap_operation.h"
#include "service_calls.h"
#include "service_database_backends.h"
#include "support/temp_folder.h"
#include "tarvo-system/service_configuration_file.h"
#include "tarvo-system/service_database.h"
#include "tarvo-system/system_service.h"

namespace tarvo::system::sharing_removal_test {
namespace {

using kestrin::RequestDictionary;
using kestrin::SoapOperationId;

// Runs a real service per test, once for each database kind, and drives it nearly always through
// the requests an application sends; only an acceptance calls the service directly. SetUp picks
// the backend, builds the service and signs up an owner, whose device then sends the invitations
// and removals. A test brings participants into a state with share(), changes it with remove() or
// the production's removal, and reads the outcome from two sides: status() for the number kept
// about a participant, updateCheck() for whether an account still shares the production. share()
// asserts inside a helper, so its callers look at HasFatalFailure() before they go on.
QString k(const char* key) {
    return QString::fromLatin1(key);
}

class SharingRemovalTest : public ::testing::TestWithParam<ServiceDatabase::Kind> {
protected:
    using Account = test::ServiceAccount;

    void SetUp() override {
        SystemServiceOptions options;
        options.databasePath = m_folder.filePath(QStringLiteral("tarvo-system.db"));
        QString problem;
        // The backend has to be chosen before the service is built: the service receives nothing
        // but the database path, and the choice reaches it through the configuration file whose
        // path is derived from that same path.
        ASSERT_TRUE(test::chooseServiceBackend(
            GetParam(), serviceConfigurationPath(options.databasePath), &problem))
            << problem.toStdString();
        m_service = std::make_unique<SystemService>(options);
        ASSERT_TRUE(m_service->isReady());
        m_owner = signUp(QStringLiteral("owner"));
    }

    // Callers give just the values a test cares about, and filledRequest makes the request for the
    // operation from them. An empty device means that no device is named, which suits the
    // production's removal, because that request names its caller by login and password instead.
    QStringList call(SoapOperationId id, const RequestDictionary& values,
                     const QString& device = {}) {
        return test::answerFields(*m_service, id, test::filledRequest(id, values), device);
    }

    Account signUp(const QString& login) { return test::signUp(*m_service, login); }

    // The owner invites the participant; with an account, it accepts.
    void share(const QString& production, const QString& participant,
               const std::optional<Account>& account) {
        // A failed ASSERT returns from share() alone and not from the test that called it. It also
        // needs a function returning void, which is why the helper hands nothing back and the
        // tests ask HasFatalFailure() afterwards.
        ASSERT_EQ(call(SoapOperationId::inviteParticipant,
                       {{k(kestrin::TRSOAPTarvoSystemUserUUID), m_owner.userUUID},
                        {k(kestrin::TRSOAPProductionUUID), production},
                        {k(kestrin::TRSOAPProductionName), QStringLiteral("Talvi")},
                        {k(kestrin::TRSOAPParticipantUUID), participant},
                        {k(kestrin::TRSOAPEmailAddress), QStringLiteral("pia@example.com")}},
                       m_owner.deviceID),
                  QStringList{QStringLiteral("Success")});
        if (account) {
            ASSERT_TRUE(m_service->acceptInvitation(production, participant, account->userUUID));
        }
    }

    // The option travels as plain text rather than as a number, so that badly formed options such
    // as "07" reach the service exactly as a test wrote them.
    QStringList remove(const QString& production, const QString& participant,
                       const QString& option) {
        return call(SoapOperationId::removeParticipantFromDataSharing,
                    {{k(kestrin::TRSOAPProductionUUID), production},
                     {k(kestrin::TRSOAPParticipantUUID), participant},
                     {k(kestrin::TRSOAPRemoveDataSharingOption), option}},
                    m_owner.deviceID);
    }

    // What the participant's status check answers its asker (the owner when not given).
    QStringList status(const QString& production, const QString& participant,
                       const std::optional<Account>& asker = std::nullopt) {
        return call(SoapOperationId::checkParticipantDataSharingStatus,
                    {{k(kestrin::TRSOAPProductionUUID), production},
                     {k(kestrin::TRSOAPParticipantUUID), participant}},
                    asker.value_or(m_owner).deviceID);
    }

    // Serves as the probe for membership: an account that still shares the production gets
    // "Success", one that does not gets kNotSharing. Both the user's UUID in the values and the
    // device come from the same asker, so the two agree.
    QStringList updateCheck(const QString& production, const Account& asker) {
        return call(SoapOperationId::checkForDataUpdates,
                    {{k(kestrin::TRSOAPProductionUUID), production},
                     {k(kestrin::TRSOAPLastDownloadedBatchID), QStringLiteral("0")},
                     {k(kestrin::TRTarvoSystemUserUUID), asker.userUUID}},
                    asker.deviceID);
    }

    // Pads the number with zeros to twelve decimal digits, so numbered("aaaaaaaa", 1) gives
    // "aaaaaaaa-0000-4000-8000-000000000001". The prefix has to be eight hexadecimal digits for
    // the result to have the form of a UUID.
    static QString numbered(const char* prefix, int number) {
        return QStringLiteral("%1-0000-4000-8000-%2")
            .arg(QLatin1String(prefix))
            .arg(number, 12, 10, QLatin1Char('0'));
    }

    // Members are destroyed in reverse order, so the service, declared after the folder, is gone
    // before the folder that holds its database.
    test::TempFolder m_folder;
    std::unique_ptr<SystemService> m_service;
    Account m_owner;
};

const QStringList kNotSharing{QStringLiteral("Failure"), QString::fromLatin1(kErrorNotSharing),
                              QStringLiteral("You do not share this production.")};

TEST_P(SharingRemovalTest, EachOptionGivesTheStatusTheParticipantsCheckThenAnswers) {
    const struct {
        const char* option;
        bool accepted;
        const char* status;
    } cases[] = {
        // An invitation withdrawn, or a participant deleted from the production: a copy (which
        // only an acceptance brings) is kept and its owner told; without one, revoked.
        {"0", false, "4"}, {"0", true, "6"}, {"1", false, "4"},
        {"1", true, "6"},  {"6", true, "6"}, {"7", true, "7"},
    };
    const QString production = numbered("aaaaaaaa", 1);
    int number = 0;
    // All six cases use one production, each with a participant and, where accepted, an account of
    // its own. A removal therefore has to act on its own participant alone for the later cases to
    // hold.
    for (const auto& [option, accepted, expected] : cases) {
        ++number;
        SCOPED_TRACE(std::string(option) + (accepted ? " accepted" : " invited"));
        const QString participant = numbered("bbbbbbbb", number);
        const std::optional<Account> account =
            accepted ? std::optional(signUp(QStringLiteral("guest%1").arg(number))) : std::nullopt;
        share(production, participant, account);
        ASSERT_FALSE(HasFatalFailure());
        // The participant was invited in lower case, is removed in upper case and is then looked
        // up in lower case again, so the removal has to find it whatever the case of its UUID.
        ASSERT_EQ(remove(production, participant.toUpper(), QString::fromLatin1(option)),
                  QStringList{QStringLiteral("Success")});
        const QStringList answered{QStringLiteral("Success"), QString::fromLatin1(expected)};
        EXPECT_EQ(status(production, participant), answered);
        // The owner and the removed account must read the same status, and the account must at the
        // same time have lost access to the data. A participant who was only invited has no
        // account that could ask.
        if (account) {
            EXPECT_EQ(status(production, participant, account), answered);
            EXPECT_EQ(updateCheck(production, *account), kNotSharing);
        }
    }
}

TEST_P(SharingRemovalTest, AnUnknownOptionIsRefusedAndChangesNothing) {
    const QString production = numbered("aaaaaaaa", 2);
    const QString participant = numbered("bbbbbbbb", 1);
    const Account guest = signUp(QStringLiteral("guest"));
    share(production, participant, guest);
    ASSERT_FALSE(HasFatalFailure());
    const QStringList sharing{QStringLiteral("Success"), QStringLiteral("3")};
    ASSERT_EQ(status(production, participant, guest), sharing);
    // " 6" and "07" are here because a conversion to a number that forgives spaces and leading
    // zeros would read them as the valid options 6 and 7. The option has to match as text.
    for (const char* option : {"2", "4", "5", " 6", "07", "seven"}) {
        SCOPED_TRACE(option);
        EXPECT_EQ(remove(production, participant, QString::fromLatin1(option)),
                  (QStringList{QStringLiteral("Failure"), QString::fromLatin1(kErrorInvalidValue),
                               QStringLiteral("The removal option must be 0, 1, 6 or 7.")}));
        EXPECT_EQ(status(production, participant, guest), sharing);
        // The status alone would not show a membership that was ended by mistake, so the guest's
        // access to the data is tried after each refused option as well.
        EXPECT_EQ(updateCheck(production, guest).value(0), QStringLiteral("Success"));
    }
}

// The cancellation as the owner's application sends it: a removal with the chosen option for each
// participant who takes part, then the production's removal. Someone whose removal failed, and so
// was never sent here, is told that the sharing ended and keeps the copy; someone removed before
// keeps the status of that removal.
TEST_P(SharingRemovalTest, CancellingLeavesEachParticipantAtTheOwnersChoice) {
    const struct {
        const char* button;
        const char* option;
    } choices[] = {{"Cancel Only", "6"}, {"Cancel and Delete File", "7"}};
    int number = 0;
    for (const auto& [button, option] : choices) {
        SCOPED_TRACE(button);
        ++number;
        // The second round has a new production but the same four participant UUIDs. It passes
        // only if a status belongs to the pair of production and participant, since the first
        // round has already left all four removed.
        const QString production = numbered("cccccccc", number);
        const QString removedBefore = numbered("dddddddd", 1);
        const QString sharing = numbered("dddddddd", 2);
        const QString invited = numbered("dddddddd", 3);
        const QString failed = numbered("dddddddd", 4);
        const Account earlier = signUp(QStringLiteral("earlier%1").arg(number));
        const Account member = signUp(QStringLiteral("member%1").arg(number));
        const Account unlucky = signUp(QStringLiteral("unlucky%1").arg(number));
        share(production, removedBefore, earlier);
        share(production, sharing, member);
        share(production, invited, std::nullopt);
        share(production, failed, unlucky);
        ASSERT_FALSE(HasFatalFailure());
        // Done with "6" in both rounds. In the round that cancels with "7" this participant must
        // still read 6 at the end, which shows that a later cancellation does not overwrite an
        // earlier removal.
        ASSERT_EQ(remove(production, removedBefore, QStringLiteral("6")).value(0),
                  QStringLiteral("Success"));

        // The participant who was only invited gets the owner's option too and ends at 6 or 7 like
        // a member. Options "0" and "1" would have left it at 4.
        for (const QString& participant : {sharing, invited}) {
            ASSERT_EQ(remove(production, participant, QString::fromLatin1(option)).value(0),
                      QStringLiteral("Success"));
        }
        ASSERT_EQ(call(SoapOperationId::removeProjectFromDataSharing,
                       {{k(kestrin::TRSOAPLogin), m_owner.login},
                        {k(kestrin::TRSOAPPassword), m_owner.password},
                        {k(kestrin::TRSOAPProductionUUID), production},
                        {k(kestrin::TRSOAPParticipantUUID), invited}}),
                  QStringList{QStringLiteral("Success")});

        const auto answer = [](const char* status) {
            return QStringList{QStringLiteral("Success"), QString::fromLatin1(status)};
        };
        EXPECT_EQ(status(production, removedBefore, earlier), answer("6"));
        EXPECT_EQ(status(production, sharing, member), answer(option));
        EXPECT_EQ(status(production, invited), answer(option));
        // Expected to be 6 in both rounds: with "7" chosen, the members removed one by one read 7,
        // but this one was reached by the production's removal alone, which carries no choice
        // about the file.
        EXPECT_EQ(status(production, failed, unlucky), answer("6"));
        for (const Account& account : {earlier, member, unlucky}) {
            EXPECT_EQ(updateCheck(production, account), kNotSharing);
        }
    }
}

// The production's removal answers in an element of its own name, not the one its request's name
// gives: the removal, the same request again and one with a wrong password all read there.
TEST_P(SharingRemovalTest, TheProductionsRemovalAnswersInItsOwnElement) {
    const QString production = numbered("eeeeeeee", 1);
    share(production, numbered("ffffffff", 1), std::nullopt);
    ASSERT_FALSE(HasFatalFailure());
    const struct {
        const char* name;
        QString password;
        const char* answer;
    } cases[] = {{"the removal", m_owner.password, "Success"},
                 {"the same again", m_owner.password, "Success"},
                 {"a wrong password", QStringLiteral("wrong"), "Failure"}};
    // The order counts. The second case repeats a removal that is already done and must succeed
    // again, and the wrong password comes last because a failed log-in makes the login wait before
    // its next check.
    for (const auto& [name, password, expected] : cases) {
        SCOPED_TRACE(name);
        // The raw body is needed here because the name of the element is what is tested. The
        // fields are then unscrambled by hand from that element, and the status is the first of
        // the parts separated by "|".
        const QByteArray body =
            test::answerBody(*m_service, SoapOperationId::removeProjectFromDataSharing,
                             {{k(kestrin::TRSOAPLogin), m_owner.login},
                              {k(kestrin::TRSOAPPassword), password},
                              {k(kestrin::TRSOAPProductionUUID), production},
                              {k(kestrin::TRSOAPParticipantUUID), QStringLiteral("SpaceHolder")}});
        EXPECT_TRUE(body.contains("<h2LkKK1FYfafia>")) << body.toStdString();
        EXPECT_FALSE(body.contains("v7EdDW4LResult")) << body.toStdString();
        bool ok = false;
        const QString text = kestrin::stringWithDecryption(
            kestrin::valueForTag(QString::fromUtf8(body), QStringLiteral("h2LkKK1FYfafia")), {},
            &ok);
        ASSERT_TRUE(ok);
        EXPECT_EQ(text.split(u'|').value(0), QString::fromLatin1(expected));
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, SharingRemovalTest,
                         ::testing::Values(ServiceDatabase::Kind::SQLite,
                                           ServiceDatabase::Kind::PostgreSQL),
                         test::backendName);

}  // namespace
}  // namespace tarvo::system::sharing_removal_test
