// The blob storage emulator the test command starts (scripts/blob-emulator through a CTest
// fixture): its address, read from the port file the fixture writes, and its well-known public
// development account.

#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <utility>

namespace tarvo::test {

class BlobEmulator {
public:
    // Azurite's published development account; for tests only.
    static QString accountName();
    static QByteArray accountKey();

    // "http://127.0.0.1:<port>/devstoreaccount1", or an empty address when no emulator runs
    // (then `problem()` says why). Callers fail the test on an empty address: the test command
    // always starts the emulator.
    static QUrl endpoint();
    static QString problem();
    // The same account's address on a loopback port where nothing listens: storage that gives
    // no answer at all.
    static QUrl unreachableEndpoint();

    // Sends one request to blob storage and waits for it: the HTTP status (0 without one) and
    // the bytes read back.
    static std::pair<int, QByteArray> send(const QByteArray& verb, const QUrl& url,
                                           const QByteArray& body = {});
};

}  // namespace tarvo::test
