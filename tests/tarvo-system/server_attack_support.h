// What the tests of the server program under hostile traffic share: a server started over a
// service database of its own with a cheap password hash, accounts made through it, the requests
// a user sends, the figures each test prints for the record, and the check of the operator's log.
//
// The password hash is made cheap (passwordHashMemoryMiB, passwordHashPasses) so that the bounds
// of the hashing pool, not the hash, are what a flood meets; TARVO_ATTACK_FULL_COST=1 measures
// with the service's own cost.

#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include "raw_traffic.h"
#include "support/system_server_process.h"
#include "support/temp_folder.h"

namespace tarvo::system::attack {

// Writes the service's configuration beside `database` (owner-only, as the service demands).
bool writeConfiguration(const QString& database, const QStringList& lines);

// Starts the server program over a service database of its own in `folder`, with `lines` in its
// configuration and `arguments` besides its database.
bool startServer(test::SystemServerProcess& server, const test::TempFolder& folder,
                 const QStringList& lines, const QStringList& arguments = {});

// A server built with AddressSanitizer holds its shadow memory from the start and answers
// several times slower: its memory bound is its growth, and the flood's timings are only recorded.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kSanitized = true;
#else
inline constexpr bool kSanitized = false;
#endif
#else
inline constexpr bool kSanitized = false;
#endif

quint16 portOf(const test::SystemServerProcess& server);

struct Account {
    QString login;
    QString password;
    QString userUUID;
    QString deviceSecret;
};

Account createAccount(const QString& address, const QString& login, const QString& password);

// The restored reply's fields: "FAILURE", code, text; or "SUCCESS", ...
QStringList logInFields(const test::RawAnswer& answer);

// What the application's data-updates check of a production sends, with the device's secret.
QByteArray updatesCheck(const Account& account);

// Whether the answer to the application's update check says success.
bool succeeded(const test::RawAnswer& answer);

// The head of a request that a slow client never finishes.
inline constexpr char kUnfinishedHead[] =
    "POST /AccountService.asmx HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Slow: a";

// Prints the figure for the record and keeps it as the test's property.
void record(const char* figure, qint64 value);

// Passes the traffic until the server holds `count` sockets besides its `idle` ones, 20 s at most,
// keeping in `held` the most it was seen to hold; whether it came to hold them.
bool passUntilHolding(test::RawTraffic& traffic, const test::SystemServerProcess& server, int idle,
                      int count, int& held);

// A user's three update checks one after another while the traffic's flood goes on, each waited
// for `wait` milliseconds at most and answered with success; their figures recorded (the slow
// connections closed, the most sockets the server held besides its `idle` ones, kept in `held`,
// the slowest check).
void userChecksDuringFlood(test::RawTraffic& traffic, const test::SystemServerProcess& server,
                           int idle, int& held, int wait);

// Every line of the server's log: the time in UTC, the client's address (or "-"), the request's
// identifier (or "-"), then the message; each request closes with one line naming its client,
// operation, result and duration. None holds a secret of the test. Gives the other lines that name
// a request.
QStringList expectOperatorLog(const QString& log, const QStringList& secrets);

}  // namespace tarvo::system::attack
