// Registering a real production file with the in-process Tarvo System: the flags choose between
// the success message and publishing, a refusal shows the service's code and leaves the file to
// register again, a new episode registers at once, and the last scheduled date reaches the
// service as the calendar date.

#include "app/online/production_registration.h"

#include "app/service_client/account_client.h"
#include "app/service_client/in_process_transport.h"
#include "app/shell/application_defaults.h"
#include "app/shell/device_secret.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/statement.h"
#include "kestrin/platform/user_defaults.h"
#include "kestrin/records/participant.h"
#include "support/app/service_accounts.h"
#include "support/app/temporary_home.h"
#include "support/app/widget_waiting.h"
#include "support/files/production_file.h"
#include "support/zone_guard.h"

#include <sqlite3.h>
#include <QFile>

#include <gtest/gtest.h>

namespace tarvo {
namespace {

// Runs ProductionRegistration against an in-process service that keeps its data in a SQLite file
// under a temporary home. The fixture creates an account, logs it in through the user defaults and
// the device secret, and makes the file's creator participant the current user, so a test can
// register at once. registerWith turns the callbacks of a registration into a returned pair. The
// checks then read both sides: the registered flag in the production file and the rows in the
// service's own database.
struct Told {
    QString name;
    QString message;
};

class ProductionRegistrationTest : public ::testing::Test {
protected:
    ProductionRegistrationTest()
        : transport(system::SystemServiceOptions{
              .databasePath = servicePath(), .scramblerKey = {}, .latestApplicationVersion = {}}),
          client(transport) {}

    void SetUp() override {
        ASSERT_TRUE(file.isOpen());
        const CreateAccountResult creator =
            client.createAccount(test::accountNamed(QStringLiteral("aino")));
        ASSERT_TRUE(creator.succeeded());
        logInAs(creator);
        // The file's current user is a participant row, separate from the service account that
        // logInAs sets. A registration test needs both in place.
        file.production().setCurrentUser(kestrin::getRecordForUUID<kestrin::Participant>(
            file.production(),
            file.queryText(
                "SELECT ParticipantUUID FROM tblParticipant WHERE FileCreatorFlag = 1")));
        ASSERT_TRUE(file.production().currentUser());
    }

    QString servicePath() const { return home.path() + QStringLiteral("/tarvo-system.db"); }

    // The user UUID and the device ID go to two different stores and have to come from the same
    // account. Calling this again switches the caller for the requests that follow.
    void logInAs(const CreateAccountResult& user) {
        auto& defaults = kestrin::UserDefaults::standard();
        defaults.setString(QString::fromLatin1(TRTarvoSystemUserUUID), user.userUUID);
        DeviceSecret::store(user.deviceID);
    }

    qint64 registeredFlag() {
        return file.queryInteger("SELECT FileCreatorRegisteredFlag FROM tblProduction");
    }

    // Reads through a second, read-only connection to the service's database and gives the first
    // column of the first row. A failed open, a failed prepare or no row all give an empty string,
    // so a caller can poll until the value appears.
    QString serviceText(const char* sql) {
        sqlite3* database = nullptr;
        sqlite3_open_v2(QFile::encodeName(servicePath()).constData(), &database,
                        SQLITE_OPEN_READONLY, nullptr);
        QString value;
        {
            // The inner block ends the statement's life before sqlite3_close, which answers
            // SQLITE_BUSY and keeps the connection open while a statement is unfinalized.
            kestrin::Statement statement;
            if (statement.prepare(database, sql) && statement.step() == SQLITE_ROW) {
                value = statement.columnText(0);
            }
        }
        sqlite3_close(database);
        return value;
    }

    // Registers and waits for the answer; what was told, and whether publishing started.
    std::pair<std::optional<Told>, bool> registerWith(bool showSuccessAlert, bool publishProject) {
        std::optional<Told> told;
        bool published = false;
        // Declared after the two locals the callbacks write to, so it is destroyed before them.
        QObject context;
        // This temporary is gone at the end of the statement, before the wait below starts. An
        // answer that comes later can rely only on the context and the callbacks.
        ProductionRegistration(transport, file.production())
            .registerFileCreator(
                &context, showSuccessAlert, publishProject,
                [&told](const QString& name, const QString& message) {
                    told = Told{name, message};
                },
                [&published] { published = true; });
        // Either outcome ends the wait. If neither comes in time, the pair holds no message and
        // false, which the callers' checks catch.
        test::waitFor([&] { return told.has_value() || published; });
        return {told, published};
    }

    // The order of these members matters: the transport's database path is built from home, and
    // the client holds on to the transport. Destruction runs the other way, so the folder outlives
    // the service that has its database in it.
    test::TemporaryHome home;
    InProcessTransport transport;
    AccountClient client;
    test::ProductionFile file{QStringLiteral("Road North")};
};

TEST_F(ProductionRegistrationTest, TheFlagsChooseBetweenTheMessageAndPublishing) {
    struct Case {
        bool showSuccessAlert;
        bool publishProject;
        bool messageShown;
        bool published;
    };
    // The message wins when both flags are set: {true, true} tells and does not publish. The cases
    // share one file and one account, so the second and third also show that registering again
    // succeeds.
    for (const Case& flags : {Case{true, false, true, false}, Case{true, true, true, false},
                              Case{false, true, false, true}}) {
        const auto [told, published] = registerWith(flags.showSuccessAlert, flags.publishProject);
        EXPECT_EQ(told.has_value(), flags.messageShown) << flags.showSuccessAlert;
        if (told) {
            EXPECT_EQ(told->name, QStringLiteral("messageOnly"));
            EXPECT_EQ(told->message, ProductionRegistration::successMessage());
        }
        EXPECT_EQ(published, flags.published);
        EXPECT_EQ(registeredFlag(), 1);
    }
    EXPECT_EQ(serviceText("SELECT ProductionName FROM tblRegisteredProduction"),
              QStringLiteral("Road North"));
    // The creator's productions on the service list it by the name it registered.
    auto& defaults = kestrin::UserDefaults::standard();
    const ProjectsListResult listed = client.projectsList(
        defaults.stringForKey(QString::fromLatin1(TRTarvoSystemUserUUID)), DeviceSecret::current());
    // One entry after three registrations: repeating a registration adds no second production to
    // the creator's list. The assertion also guards front() below.
    ASSERT_EQ(listed.projects.size(), 1);
    EXPECT_EQ(listed.projects.front().title, QStringLiteral("Road North"));
}

TEST_F(ProductionRegistrationTest, AProductionAnotherAccountOwnsIsRefusedWithTheServicesCode) {
    // The first account's success sets the flag in the file to 1, so the 0 expected at the end
    // shows that a refusal clears it.
    ASSERT_EQ(registerWith(true, false).first->message, ProductionRegistration::successMessage());
    const CreateAccountResult other =
        client.createAccount(test::accountNamed(QStringLiteral("ville")));
    ASSERT_TRUE(other.succeeded());
    logInAs(other);
    // Asks for publishing without a success message. A refusal is told all the same, and the
    // publish callback does not run.
    const auto [told, published] = registerWith(false, true);
    ASSERT_TRUE(told);
    EXPECT_EQ(told->message, ProductionRegistration::failureMessage(QStringLiteral("-60042")));
    EXPECT_FALSE(published);
    EXPECT_EQ(registeredFlag(), 0);
}

TEST_F(ProductionRegistrationTest, AnUnknownDeviceFailsAndRegistersAgainLater) {
    // Replaces only the device ID. The user UUID in the defaults still names a real account, so
    // the device alone causes the failure.
    DeviceSecret::store(QStringLiteral("not-a-device"));
    const auto [told, published] = registerWith(true, false);
    ASSERT_TRUE(told);
    // The expected text stops after the minus sign, so any negative code passes.
    EXPECT_TRUE(told->message.startsWith(QStringLiteral(
        "Registration of this project for personal data syncing failed with error code: -")));
    EXPECT_EQ(registeredFlag(), 0);
}

TEST_F(ProductionRegistrationTest, ANewEpisodeRegistersAtOnce) {
    QString message;
    const std::optional<bool> registered =
        ProductionRegistration(transport, file.production())
            .registerNewEpisode(
                QStringLiteral("6f1c2b4e-0000-4000-8000-00000000e002"),
                QStringLiteral("Road North Ep"),
                [&message](const QString&, const QString& text) { message = text; });
    // Compared with an optional holding true, because an optional holding false would also pass a
    // plain truth check. There is no wait here: the result and the message are both there when the
    // call returns.
    ASSERT_EQ(registered, std::optional<bool>(true));
    EXPECT_TRUE(message.startsWith(
        QStringLiteral("The new project has been registered for personal data syncing.")));
    EXPECT_EQ(serviceText("SELECT ProductionName FROM tblRegisteredProduction WHERE "
                          "ProductionUUID = '6f1c2b4e-0000-4000-8000-00000000e002'"),
              QStringLiteral("Road North Ep"));
}

// The built-in service whose replies come back as `reply`.
class AnsweringWith : public InProcessTransport {
public:
    // Only the synchronous send is replaced, which is the path registerNewEpisode takes. The same
    // stored reply is given however often it is asked.
    explicit AnsweringWith(ServiceReply reply) : m_reply(std::move(reply)) {}
    ServiceReply send(const kestrin::TarvSOAPRequest&) override { return m_reply; }

private:
    ServiceReply m_reply;
};

// A new episode's registration without a usable answer, unreadable or none at all, tells nothing
// and leaves the file to register at its first publish.
TEST_F(ProductionRegistrationTest, AnEpisodeRegistrationWithoutAUsableAnswerTellsNothing) {
    struct Case {
        const char* name;
        ServiceReply reply;
    };
    // The first reply counts as delivered and fails only when its body is read. The second is a
    // failure of the transport itself.
    const Case cases[] = {
        {"unreadable", ServiceReply::success("<html>not a reply</html>")},
        {"no reply", ServiceReply::failure(QStringLiteral("no connection"))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AnsweringWith answering(c.reply);
        QString message;
        const std::optional<bool> registered =
            ProductionRegistration(answering, file.production())
                .registerNewEpisode(
                    QStringLiteral("6f1c2b4e-0000-4000-8000-00000000e003"),
                    QStringLiteral("Road North Ep 2"),
                    [&message](const QString&, const QString& text) { message = text; });
        // No value, as distinct from false, is how the caller learns that no usable answer came.
        EXPECT_EQ(registered, std::nullopt);
        EXPECT_TRUE(message.isEmpty()) << message.toStdString();
    }
}

TEST_F(ProductionRegistrationTest, TheLastScheduledDateReachesTheServiceAsTheCalendarDate) {
    // The service needs a row for this production first, since the date is read back from that
    // row.
    ASSERT_TRUE(registerWith(true, false).first);
    file.execute(
        "INSERT INTO tblCalendarPhase (CalendarPhaseUUID, CalendarUUID, PhaseUUID, StartDate, "
        "DurationDays, DeletedFlag) VALUES ('cp1', 'cal', 'main', '2021-03-01 00:00:00', 30, 0)");
    file.execute(
        "INSERT INTO tblStripBoard (StripBoardUUID, CalendarUUID, PhaseUUID, ActiveFlag, "
        "DeletedFlag) VALUES ('board', 'cal', 'main', 1, 0)");
    // Day numbers count from 1, so day 10 of a phase starting on 1 March is 1 + 9, the 10th. The
    // phase itself runs for 30 days, to 30 March, so the expected date can only come from the
    // strip board day.
    file.execute(
        "INSERT INTO tblStripBoardDay (StripBoardDayUUID, StripBoardUUID, PhaseDayNumber, "
        "DeletedFlag) VALUES ('d1', 'board', 10, 0)");
    // Tokyo is nine hours ahead of UTC, so midnight on 10 March there is 15:00 on 9 March in UTC.
    // A date converted through UTC would arrive as 2021-03-09. The guard stays in force until the
    // test ends, the wait included.
    const test::ZoneGuard east("Asia/Tokyo");
    QObject context;
    ProductionRegistration(transport, file.production()).postLastScheduledDate(&context);
    // postLastScheduledDate has no callback to wait for, so the service's database is polled until
    // the date is there.
    EXPECT_TRUE(test::waitFor([&] {
        return serviceText("SELECT LastScheduledDate FROM tblRegisteredProduction") ==
               QStringLiteral("2021-03-10");
    }));
}

}  // namespace
}  // namespace tarvo
