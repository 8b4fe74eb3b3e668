// AccountClient end to end over the in-process service, its reply readers on malformed replies,
// and the transport factory's reading of the service host setting.

#include "app/service_client/account_client.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <chrono>

#include "app/service_client/https_transport.h"
#include "app/service_client/in_process_transport.h"
#include "kestrin/core/text_scrambler.h"
#include "kestrin/online/soap_keys.h"
#include "kestrin/online/tr_schedule_requests.h"
#include "kestrin/platform/standard_folders.h"
#include "kestrin/platform/user_defaults.h"
#include "support/event_waiting.h"
#include "support/temp_folder.h"

namespace tarvo {
namespace {

// Checks the client for accounts, update checks and sharing at three levels. The fixture lets it
// talk to a service running in the same process, with a database in a temporary folder and a clock
// the tests move by hand. Further tests hand finished replies straight to the static readers, to
// pin down how malformed or odd answers are classed. The last one checks which transport is built
// for a given host setting. Throughout, an outcome is one of three: success, a refusal by the
// service, or no usable reply.
AccountDetails sampleAccount() {
    AccountDetails account;
    account.login = QStringLiteral("kaarina");
    // Letters outside ASCII here and in the names make the test notice text that is damaged on its
    // way to the service and back.
    account.password = QStringLiteral("päivä-2026");
    account.firstName = QStringLiteral("Kaarina");
    account.lastName = QStringLiteral("Mäkelä");
    account.phone = QStringLiteral("+358 9 123");
    account.email = QStringLiteral("kaarina@example.com");
    // The second and third address lines and the state are left unset, so the round trip also
    // covers empty fields.
    account.address1 = QStringLiteral("Aleksanterinkatu 2");
    account.city = QStringLiteral("Helsinki");
    account.postalCode = QStringLiteral("00170");
    account.masterCountryUUID = QStringLiteral("0c0c0c0c-0000-0000-0000-000000000246");
    account.dataMethod = QStringLiteral("3");
    account.secretHint = QStringLiteral("Street?");
    account.secretAnswer = QStringLiteral("Lönnrotinkatu");
    account.nameForSignature = QStringLiteral("K. Mäkelä");
    account.signatureFontName = QStringLiteral("SnellRoundhand");
    account.signatureFontSize = QStringLiteral("24");
    return account;
}

class AccountClientTest : public ::testing::Test {
protected:
    // Members are initialized in the order of their declaration: the folder has to exist before
    // the database path is taken from it, and the client is built on the finished transport.
    // Reordering the declarations would break this.
    AccountClientTest()
        : m_transport(
              system::SystemServiceOptions{
                  .databasePath = m_folder.filePath(QStringLiteral("tarvo-system.db")),
                  .scramblerKey = {},
                  .latestApplicationVersion = QStringLiteral("3.1.0")},
              [this] { return m_now; }),
          m_client(m_transport) {}

    test::TempFolder m_folder;
    // The time the service's throttle after failed log-ins reads.
    std::chrono::steady_clock::time_point m_now{};
    InProcessTransport m_transport;
    AccountClient m_client;
};

TEST_F(AccountClientTest, AccountLifeCycleEndToEnd) {
    const AccountDetails account = sampleAccount();
    const CreateAccountResult created = m_client.createAccount(account);
    ASSERT_TRUE(created.succeeded()) << created.errorMessage.toStdString();
    EXPECT_FALSE(created.userUUID.isEmpty());
    EXPECT_FALSE(created.deviceID.isEmpty());

    // A first log-in knows neither user nor device, so both are passed empty; the service gives
    // them in its reply. The user must be the one just created.
    const LoginResult login = m_client.logIn(account.login, account.password, QString(), QString());
    ASSERT_TRUE(login.succeeded());
    EXPECT_EQ(login.userUUID, created.userUUID);
    EXPECT_FALSE(login.deviceID.isEmpty());

    // The password differs in its last digit alone, and user and device are the right ones, so the
    // password is what the refusal is about.
    const LoginResult wrong =
        m_client.logIn(account.login, QStringLiteral("päivä-2025"), login.userUUID, login.deviceID);
    EXPECT_EQ(wrong.outcome, ServiceOutcome::Failure);
    EXPECT_EQ(wrong.errorCode, "-60001");
    // The failure closes the login for a while, even to the right password.
    const AccountInfoResult closed =
        m_client.accountInformation(account.login, account.password, created.userUUID);
    EXPECT_EQ(closed.outcome, ServiceOutcome::Failure);
    EXPECT_EQ(closed.errorCode, "-60002");
    EXPECT_EQ(closed.errorMessage,
              "Too many failed log-ins for this login. Try again in 1 second.");
    // Moves the service's clock by exactly the waiting time, with no real delay. Without this step
    // the next call would still be refused with "-60002".
    m_now += system::LogInPolicy{}.firstWait;

    const AccountInfoResult info =
        m_client.accountInformation(account.login, account.password, created.userUUID);
    ASSERT_TRUE(info.succeeded());
    EXPECT_EQ(info.userUUID, created.userUUID);
    // The expectation is a copy of what was sent, less what does not come back. Login and password
    // are not among the fields compared below; the secret answer is, and must be empty, while its
    // hint is returned.
    AccountDetails expected = account;
    expected.login.clear();
    expected.password.clear();
    expected.secretAnswer.clear();  // the service never sends a secret back
    const AccountDetails& got = info.details;
    // The ties compare the fields by position, so a field added to one side has to be added at the
    // same place on the other.
    EXPECT_EQ(std::tie(got.firstName, got.lastName, got.phone, got.email, got.address1,
                       got.address2, got.address3, got.city, got.state, got.postalCode,
                       got.masterCountryUUID, got.dataMethod, got.secretHint, got.secretAnswer,
                       got.nameForSignature, got.signatureFontName, got.signatureFontSize),
              std::tie(expected.firstName, expected.lastName, expected.phone, expected.email,
                       expected.address1, expected.address2, expected.address3, expected.city,
                       expected.state, expected.postalCode, expected.masterCountryUUID,
                       expected.dataMethod, expected.secretHint, expected.secretAnswer,
                       expected.nameForSignature, expected.signatureFontName,
                       expected.signatureFontSize));

    EXPECT_TRUE(m_client.logOut(login.userUUID, login.deviceID).succeeded());
    // The first call ended the session of this device, so repeating it is a refusal and not a
    // silent success.
    EXPECT_EQ(m_client.logOut(login.userUUID, login.deviceID).outcome, ServiceOutcome::Failure);

    AccountDetails again = sampleAccount();
    // With another e-mail address but the same login, the address cannot be the cause of the
    // refusal.
    again.email = QStringLiteral("other@example.com");
    const CreateAccountResult taken = m_client.createAccount(again);
    EXPECT_EQ(taken.outcome, ServiceOutcome::Failure);
    EXPECT_EQ(taken.errorCode, "-60024");
}

TEST_F(AccountClientTest, UpdateAndSharingChecks) {
    // The version is the one given to the service in the fixture's options, so the two have to be
    // changed together.
    const UpdateCheckResult update = m_client.checkForUpdates();
    ASSERT_TRUE(update.succeeded());
    EXPECT_EQ(update.latestVersion, "3.1.0");

    // The status is given only to the production's participants, from a logged-in device (it was
    // given to anyone before): the account shares the production by inviting the participant.
    const CreateAccountResult owner = m_client.createAccount(sampleAccount());
    ASSERT_TRUE(owner.succeeded());
    const QString production = QStringLiteral("11111111-2222-3333-4444-555555555555");
    const QString participant = QStringLiteral("66666666-7777-8888-9999-000000000000");
    // Nobody has been invited yet, so even a logged-in device gets no status for this production.
    EXPECT_EQ(m_client.sharingStatus(production, participant, owner.deviceID).outcome,
              ServiceOutcome::Failure);
    kestrin::RequestDictionary invitation;
    // The nine descriptive fields are filled with one placeholder, as their content does not
    // matter here. The four identifiers that tie the invitation to account, device, production and
    // participant follow separately.
    for (const char* key :
         {kestrin::TRSOAPFileOwnerFirstName, kestrin::TRSOAPFileOwnerLastName,
          kestrin::TRSOAPFileOwnerTitle, kestrin::TRSOAPFileOwnerEmailAddress,
          kestrin::TRSOAPProductionName, kestrin::TRSOAPFirstName, kestrin::TRSOAPLastName,
          kestrin::TRSOAPEmailAddress, kestrin::TRSOAPParticipantTitle}) {
        invitation.insert(QString::fromLatin1(key), QStringLiteral("x@example.com"));
    }
    invitation.insert(QString::fromLatin1(kestrin::TRSOAPTarvoSystemUserUUID), owner.userUUID);
    invitation.insert(QString::fromLatin1(kestrin::TRSOAPDeviceID), owner.deviceID);
    invitation.insert(QString::fromLatin1(kestrin::TRSOAPProductionUUID), production);
    invitation.insert(QString::fromLatin1(kestrin::TRSOAPParticipantUUID), participant);
    // The invitation is built with the request library and sent on the transport directly, not
    // through the client. The builder returns an optional, so the result is checked before use.
    std::optional<kestrin::TarvSOAPRequest> invite =
        kestrin::TRScheduleRequests(m_transport.configuration()).inviteParticipant(invitation);
    ASSERT_TRUE(invite.has_value());
    // The device goes onto the request itself as the caller, besides its place among the
    // invitation's fields, and this has to happen before sending.
    invite->setCallerDevice(owner.deviceID);
    // This says that a reply came back, not that the service agreed: a refusal travels inside a
    // reply as well. That the invitation counted is shown by the status read below.
    ASSERT_TRUE(m_transport.send(*invite).ok);

    // Sets the status in the service itself, so that the value read through the client is known.
    ASSERT_TRUE(m_transport.service().setSharingStatus(production, participant, 6));
    const SharingStatusResult status =
        m_client.sharingStatus(production, participant, owner.deviceID);
    ASSERT_TRUE(status.succeeded());
    EXPECT_EQ(status.status, "6");
    // The same production and participant that just gave "6" are refused without a device.
    EXPECT_EQ(m_client.sharingStatus(production, participant, QString()).outcome,
              ServiceOutcome::Failure);
}

TEST_F(AccountClientTest, BackgroundChecksAnswerLaterOnTheContextOnly) {
    QObject context;
    std::optional<UpdateCheckResult> update;
    std::optional<SharingStatusResult> sharing;
    m_client.checkForUpdatesAsync(&context,
                                  [&](const UpdateCheckResult& result) { update = result; });
    // The identifiers are made up and the device is empty, so a refusal is expected. It has to
    // arrive through the callback just as a success does.
    m_client.sharingStatusAsync(&context, QStringLiteral("p"), QStringLiteral("q"), QString(),
                                [&](const SharingStatusResult& result) { sharing = result; });
    EXPECT_FALSE(update.has_value());  // never inside the call
    EXPECT_FALSE(sharing.has_value());
    // Replies are delivered by the event loop, so the test has to let it run. The assertions that
    // follow guard the access to the optionals if the wait ends without an answer.
    test::waitFor([&] { return update.has_value() && sharing.has_value(); }, 2000);
    ASSERT_TRUE(update.has_value());
    EXPECT_EQ(update->latestVersion, "3.1.0");
    ASSERT_TRUE(sharing.has_value());
    EXPECT_EQ(sharing->outcome, ServiceOutcome::Failure);

    bool called = false;
    {
        // The context dies at the end of this block, before any event is handled. Its callback
        // must then be dropped, since in real use it may refer to objects gone with the context.
        QObject shortLived;
        m_client.checkForUpdatesAsync(&shortLived,
                                      [&](const UpdateCheckResult&) { called = true; });
    }
    // Gives a reply that was still queued its chance to arrive; without this the check below would
    // prove nothing.
    QCoreApplication::processEvents();
    EXPECT_FALSE(called);
}

// A reply carrying `text` as the result of `element`, scrambled with the default key.
ServiceReply replyWith(const char* element, const QString& text) {
    // For the element X572 the text ends up inside X572Response and X572Result. Both values go
    // into a single arg() call, so a percent sign in the scrambled text is not taken for another
    // placeholder.
    const QString body = QStringLiteral(
                             "<soap:Envelope><soap:Body><%1Response><%1Result>%2</%1Result>"
                             "</%1Response></soap:Body></soap:Envelope>")
                             .arg(QLatin1String(element), kestrin::stringWithEncryption(text));
    return ServiceReply::success(body.toUtf8());
}

TEST(AccountClientReplies, StatusWordsAndShortRepliesAreReadSafely) {
    struct Case {
        const char* name;
        ServiceReply reply;
        ServiceOutcome outcome;
    };
    // A reply that breaks the expected form counts as no reply, not as a refusal. The status word
    // is read without regard to case, a success needs its fields and a user that is not empty, and
    // a failure stands even without a code.
    const Case loginCases[] = {
        {"transport error", ServiceReply::failure(QStringLiteral("offline")),
         ServiceOutcome::NoReply},
        {"no result element", ServiceReply::success("<soap:Envelope/>"), ServiceOutcome::NoReply},
        {"result not scrambled", ServiceReply::success("<X572Result>SUCCESS|u|d|x</X572Result>"),
         ServiceOutcome::NoReply},
        {"unknown status", replyWith("X572", QStringLiteral("MAYBE|u|d")), ServiceOutcome::NoReply},
        {"too few fields", replyWith("X572", QStringLiteral("SUCCESS|u")), ServiceOutcome::NoReply},
        {"no user", replyWith("X572", QStringLiteral("SUCCESS||d|x")), ServiceOutcome::NoReply},
        {"lower-case success", replyWith("X572", QStringLiteral("success|U|d|x")),
         ServiceOutcome::Success},
        {"mixed-case failure", replyWith("X572", QStringLiteral("Failure|-60001")),
         ServiceOutcome::Failure},
        {"failure without code", replyWith("X572", QStringLiteral("FAILURE")),
         ServiceOutcome::Failure},
    };
    for (const Case& c : loginCases) {
        const LoginResult result = AccountClient::readLoginReply(c.reply);
        EXPECT_EQ(result.outcome, c.outcome) << c.name;
        // Whatever the reply contained, a result that is not a success must not carry a user, so
        // callers cannot pick up half an answer.
        if (result.outcome != ServiceOutcome::Success) {
            EXPECT_TRUE(result.userUUID.isEmpty()) << c.name;
        }
    }
    // A log-in hands the user UUID back as the service wrote it.
    EXPECT_EQ(AccountClient::readLoginReply(replyWith("X572", QStringLiteral("SUCCESS|AbC|d|x")))
                  .userUUID,
              "AbC");

    // This reply has 15 fields, counting the status word, which is one too few. The next one has
    // 16 and is accepted.
    EXPECT_EQ(AccountClient::readAccountInfoReply(
                  replyWith("A02fgfji", QStringLiteral("SUCCESS|u|2|3|4|5|6|7|8|9|10|11|12|13|14")))
                  .outcome,
              ServiceOutcome::NoReply);
    // Counted from 0, "f" is field 4 and becomes the first name, and "x" is field 15 and becomes
    // the data method. The signature's font size would come later in the reply and stays empty, so
    // the trailing fields are optional.
    const AccountInfoResult sixteen = AccountClient::readAccountInfoReply(
        replyWith("A02fgfji", QStringLiteral("SUCCESS|u|2|3|f|l|6|7|8|9|10|11|12|13|14|x")));
    ASSERT_TRUE(sixteen.succeeded());
    EXPECT_EQ(sixteen.details.firstName, "f");
    EXPECT_EQ(sixteen.details.dataMethod, "x");
    EXPECT_TRUE(sixteen.details.signatureFontSize.isEmpty());

    EXPECT_EQ(
        AccountClient::readCreateAccountReply(replyWith("Qz98hg", "FAILURE|-60067")).errorCode,
        "-60067");
    // The service's words come whole, also when they hold the separator themselves.
    EXPECT_EQ(AccountClient::readCreateAccountReply(
                  replyWith("Qz98hg", "FAILURE|-60091|Details may not contain |, ever."))
                  .errorMessage,
              "Details may not contain |, ever.");
    // Whether the service answered at all: nothing back, an error page, an unusable answer.
    EXPECT_FALSE(AccountClient::readLoginReply(ServiceReply::failure(QStringLiteral("refused")))
                     .reachedService);
    // An HTTP error is a failed transport too, but a status such as 500 proves that something
    // answered, unlike the refused connection above.
    EXPECT_TRUE(AccountClient::readLoginReply(ServiceReply::failure(QStringLiteral("error"), 500))
                    .reachedService);
    EXPECT_TRUE(AccountClient::readLoginReply(replyWith("X572", QStringLiteral("MAYBE|u|d")))
                    .reachedService);

    struct CheckCase {
        const char* text;
        ServiceOutcome outcome;
        const char* value;
    };
    // The company and production services write "Success"; either form reads alike.
    const CheckCase checks[] = {{"Success|2.0.1", ServiceOutcome::Success, "2.0.1"},
                                {"SUCCESS|2.0.1", ServiceOutcome::Success, "2.0.1"},
                                {"Failure", ServiceOutcome::Failure, ""},
                                {"SUCCESS|Failure", ServiceOutcome::Failure, ""},
                                {"FAILURE|-60050", ServiceOutcome::Failure, ""},
                                {"SUCCESS", ServiceOutcome::Failure, ""}};
    // Both readers share these rules. A lone "SUCCESS" without a value is a failure here, whereas
    // the log-in reader treats a success with too few fields as no reply. The word "Failure" in
    // the place of the value also makes a failure.
    for (const CheckCase& c : checks) {
        const UpdateCheckResult update =
            AccountClient::readUpdateCheckReply(replyWith("G0DNLb96", c.text));
        EXPECT_EQ(update.outcome, c.outcome) << c.text;
        EXPECT_EQ(update.latestVersion, c.value) << c.text;
        const SharingStatusResult sharing =
            AccountClient::readSharingStatusReply(replyWith("fK74AcVA", c.text));
        EXPECT_EQ(sharing.outcome, c.outcome) << c.text;
    }
}

TEST(AccountClientReplies, AProjectsListReadsItsPairsSortedByTitle) {
    // Titles are scrambled on their own before the whole reply is scrambled again, so a title is
    // wrapped twice. This keeps a separator inside a title from splitting it when the fields are
    // taken apart.
    const auto title = [](const char* text) {
        return kestrin::stringWithEncryption(QString::fromUtf8(text));
    };
    struct Case {
        const char* name;
        QString text;
        ServiceOutcome outcome;
        QStringList projects;  // UUID and title, sorted
    };
    // In the first case "alpha" comes before "Beta" although the reply has them the other way
    // round and capitals sort first by code. A pair whose title cannot be unscrambled is left out,
    // and the pair after it is still read. "No Projects" is a success with an empty list.
    const Case cases[] = {
        {"two pairs",
         "Success|u2|" + title("Beta") + "|u1|" + title("alpha"),
         ServiceOutcome::Success,
         {"u1", "alpha", "u2", "Beta"}},
        {"an empty field after the last pair",
         "SUCCESS|u1|" + title("Talvi") + "|",
         ServiceOutcome::Success,
         {"u1", "Talvi"}},
        {"a title holding the separator",
         "SUCCESS|u1|" + title("Kesä | Syksy"),
         ServiceOutcome::Success,
         {"u1", "Kesä | Syksy"}},
        {"a title that is not scrambled",
         "SUCCESS|u1|Plain|u2|" + title("Beta"),
         ServiceOutcome::Success,
         {"u2", "Beta"}},
        {"none", "Success|No Projects", ServiceOutcome::Success, {}},
        {"refused",
         "Failure|-60042|You do not share this production.",
         ServiceOutcome::Failure,
         {}},
        {"no fields", "SUCCESS", ServiceOutcome::NoReply, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ProjectsListResult result =
            AccountClient::readProjectsListReply(replyWith("PPOF41Rt", c.text));
        EXPECT_EQ(result.outcome, c.outcome);
        QStringList projects;
        // Flattens the projects into UUID, title, UUID, title, so one comparison checks the pairs,
        // their order and their number.
        for (const OnlineProject& project : result.projects) {
            projects << project.productionUUID << project.title;
        }
        EXPECT_EQ(projects, c.projects);
    }
}

TEST(ServiceTransportFactory, HostSettingChoosesTheTransport) {
    test::TempFolder folder;
    // Redirects the data folder before a transport is made, so the test does not depend on the
    // user's own. The override is process-wide and is taken back at the end.
    kestrin::setStandardFolderOverride(kestrin::StandardFolder::Data, folder.path());
    kestrin::UserDefaults defaults(folder.filePath(QStringLiteral("defaults.ini")));
    registerServiceTransportDefaults(defaults);
    // Nothing has been stored yet, so this value comes from the registered defaults.
    EXPECT_EQ(defaults.stringForKey(QString::fromLatin1(TRServiceHostSetting)), "local");

    const QString hostKey = QString::fromLatin1(TRServiceHostSetting);
    struct Case {
        const char* host;
        const char* utilities;
        const char* serviceURL;  // nullptr: the in-process service
        const char* utilitiesURL;
    };
    // The local setting is recognized with spaces around it and in capitals, and an empty host
    // means the same. A bare host name gets https in front, a full URL keeps its port and path,
    // and an empty utilities host takes over the service's URL.
    const Case cases[] = {
        {"local", "", nullptr, nullptr},
        {" LOCAL ", "", nullptr, nullptr},
        {"", "", nullptr, nullptr},
        {"tarvo.example.com", "", "https://tarvo.example.com", "https://tarvo.example.com"},
        {"https://tarvo.example.com:8443/base", "files.example.com",
         "https://tarvo.example.com:8443/base", "https://files.example.com"},
    };
    for (const Case& c : cases) {
        // Both settings are written on each pass, because the values of the previous case would
        // otherwise remain in the defaults.
        defaults.setString(hostKey, QString::fromLatin1(c.host));
        defaults.setString(QString::fromLatin1(TRUtilitiesHostSetting),
                           QString::fromLatin1(c.utilities));
        const std::unique_ptr<ServiceTransport> transport = makeServiceTransport(defaults);
        ASSERT_TRUE(transport) << c.host;
        if (c.serviceURL == nullptr) {
            EXPECT_NE(dynamic_cast<InProcessTransport*>(transport.get()), nullptr) << c.host;
            continue;
        }
        ASSERT_NE(dynamic_cast<HttpsTransport*>(transport.get()), nullptr) << c.host;
        EXPECT_EQ(transport->configuration().serviceURL, QUrl(QString::fromLatin1(c.serviceURL)));
        EXPECT_EQ(transport->configuration().utilitiesURL,
                  QUrl(QString::fromLatin1(c.utilitiesURL)));
    }

    // An unusable host never falls back to the local service: nothing can be sent.
    defaults.setString(hostKey, QStringLiteral("https://bad host name"));
    // The spaces make the host invalid. The transport is still the one for HTTPS, so a mistyped
    // setting cannot lead to accounts being kept locally unnoticed.
    const std::unique_ptr<ServiceTransport> broken = makeServiceTransport(defaults);
    ASSERT_NE(dynamic_cast<HttpsTransport*>(broken.get()), nullptr);
    AccountClient client(*broken);
    // The outcome is that of a missing reply and not of a refusal, since no service has judged the
    // log-in.
    EXPECT_EQ(client.logIn(QStringLiteral("user"), QStringLiteral("secret1"), {}, {}).outcome,
              ServiceOutcome::NoReply);
    // An empty path removes the override, so later tests in this process do not point at the
    // deleted temporary folder.
    kestrin::setStandardFolderOverride(kestrin::StandardFolder::Data, QString());
}

}  // namespace
}  // namespace tarvo
