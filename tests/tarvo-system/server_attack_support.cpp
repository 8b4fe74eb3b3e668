#include "server_attack_support.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QUrl>
#include <algorithm>
#include <cstdio>
#include <string>

#include "kestrin/online/soap_keys.h"
#include "service_calls.h"
#include "tarvo-system/service_configuration_file.h"
#include "tarvo-system/system_service.h"

namespace tarvo::system::attack {

using kestrin::SoapOperationId;

bool writeConfiguration(const QString& database, const QStringList& lines) {
    QFile file(serviceConfigurationPath(database));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) {
        return false;
    }
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QStringList all = lines;
    if (qEnvironmentVariableIntValue("TARVO_ATTACK_FULL_COST") == 0) {
        all << QStringLiteral("passwordHashMemoryMiB = 8")
            << QStringLiteral("passwordHashPasses = 1");
    }
    return file.write((all.join(u'\n') + u'\n').toUtf8()) > 0;
}

bool startServer(test::SystemServerProcess& server, const test::TempFolder& folder,
                 const QStringList& lines, const QStringList& arguments) {
    const QString database = folder.filePath(QStringLiteral("service.db"));
    return writeConfiguration(database, lines) &&
           server.start(QStringList{QStringLiteral("--database"), database} + arguments);
}

quint16 portOf(const test::SystemServerProcess& server) {
    return quint16(QUrl(server.address()).port());
}

Account createAccount(const QString& address, const QString& login, const QString& password) {
    const QStringList created = test::answerFieldsFrom(
        address, SoapOperationId::addTarvoSystemAccount,
        test::filledRequest(
            SoapOperationId::addTarvoSystemAccount,
            {{kestrin::keyText(kestrin::TRSOAPLogin), login},
             {kestrin::keyText(kestrin::TRSOAPPassword), password},
             {kestrin::keyText(kestrin::TRSOAPEmailAddress), login + QStringLiteral("@x.org")},
             {kestrin::keyText(kestrin::TRSOAPSecretHintResponse), QString()}}));
    EXPECT_EQ(created.value(0), "SUCCESS") << created.join(u'|').toStdString();
    return {login, password, created.value(1), created.value(2)};
}

QStringList logInFields(const test::RawAnswer& answer) {
    return test::replyFields(answer.body, SoapOperationId::validateLogin);
}

QByteArray updatesCheck(const Account& account) {
    return test::httpRequestBytes(
        SoapOperationId::checkForDataUpdates,
        {{kestrin::keyText(kestrin::TRSOAPProductionUUID),
          QStringLiteral("0d9c3a1e-5b0e-4a51-8d84-7b6b83e2a001")},
         {kestrin::keyText(kestrin::TRSOAPLastDownloadedBatchID), QStringLiteral("0")},
         {kestrin::keyText(kestrin::TRTarvoSystemUserUUID), account.userUUID}},
        account.deviceSecret);
}

bool succeeded(const test::RawAnswer& answer) {
    return test::replyFields(answer.body, SoapOperationId::checkForAppUpdates).value(0) ==
           QLatin1String("Success");
}

void record(const char* figure, qint64 value) {
    std::printf("[ figure ] %s: %lld\n", figure, static_cast<long long>(value));
    ::testing::Test::RecordProperty(figure, std::to_string(value));
}

bool passUntilHolding(test::RawTraffic& traffic, const test::SystemServerProcess& server, int idle,
                      int count, int& held) {
    return traffic.passUntil(
        [&] {
            held = std::max(held, test::openSockets(server.processId()) - idle);
            return held >= count;
        },
        20'000);
}

void userChecksDuringFlood(test::RawTraffic& traffic, const test::SystemServerProcess& server,
                           int idle, int& held, int wait) {
    QList<qint64> waited;
    for (int i = 0; i < 3; ++i) {
        const int check = traffic.send(test::appUpdatesCheck());
        EXPECT_TRUE(traffic.passUntil(
            [&] {
                held = std::max(held, test::openSockets(server.processId()) - idle);
                return traffic.answers().at(check).milliseconds >= 0;
            },
            wait));
        EXPECT_TRUE(succeeded(traffic.answers().at(check)));
        waited.append(traffic.answers().at(check).milliseconds);
    }
    record("slow_connections_closed", traffic.reopened());
    record("server_sockets_held", held);
    record("slowest_user_milliseconds", *std::max_element(waited.begin(), waited.end()));
}

QStringList expectOperatorLog(const QString& log, const QStringList& secrets) {
    static const QRegularExpression line(
        QStringLiteral(R"(^(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z) (\S+) (\S+) (.+)$)"));
    static const QRegularExpression closing(
        QStringLiteral(R"(^answered (\S+) (\S+) in (\d+) ms$)"));
    int requests = 0;
    QSet<QString> closed;
    QStringList otherRequestLines;
    for (const QString& text : log.split(u'\n', Qt::SkipEmptyParts)) {
        if (text == QLatin1String("Stopped.")) {
            continue;
        }
        const QRegularExpressionMatch match = line.match(text);
        EXPECT_TRUE(match.hasMatch()) << text.toStdString();
        if (!match.hasMatch()) {
            continue;
        }
        EXPECT_TRUE(QDateTime::fromString(match.captured(1), Qt::ISODateWithMs).isValid());
        const QRegularExpressionMatch answered = closing.match(match.captured(4));
        if (answered.hasMatch()) {
            ++requests;
            EXPECT_NE(match.captured(2), "-") << text.toStdString();
            EXPECT_FALSE(closed.contains(match.captured(3))) << text.toStdString();
            closed.insert(match.captured(3));
        } else if (match.captured(3) != QLatin1String("-")) {
            otherRequestLines.append(text);
        }
        for (const QString& secret : secrets) {
            EXPECT_FALSE(!secret.isEmpty() && text.contains(secret, Qt::CaseInsensitive))
                << "a secret in: " << text.toStdString();
        }
    }
    EXPECT_GT(requests, 0);
    return otherRequestLines;
}

}  // namespace tarvo::system::attack
