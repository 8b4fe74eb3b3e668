// One open connection of the SystemServer, as its accepting (system_server_connections.cpp) and
// its serving (system_server.cpp) both hold it, and the clock its deadlines read.

#pragma once

#include <QString>
#include <QtGlobal>
#include <list>
#include <optional>

#include "tarvo-system-server/http_request_reader.h"
#include "tarvo-system-server/system_server.h"

namespace tarvo::system {

// Milliseconds since the server's first reading of its clock: the deadlines' time.
qint64 serverClock();

// A connection that brings no whole request in this time from its accept is closed, and so is
// one that has not taken its answer this long after it was sent. Its head has less
// (requestHeadSeconds).
inline constexpr qint64 kRequestTimeoutMilliseconds = 30'000;

// The request being read, the body bytes it holds, and the time it must be done by: its head's
// from the accept on, then its whole request's, none while the service answers, then the taking of
// its answer. While its request is read, its place among the requests by their last bytes. Lives
// on the server's thread, from its socket's accept to its close.
struct SystemServer::Connection {
    QString clientAddress;
    qint64 acceptedMs = 0;  // on the server's clock, as the deadline
    qint64 deadlineMs = 0;
    // When its head's rate runs from, on the server's clock: its accept, or over TLS the end of
    // its handshake.
    qint64 headFromMs = 0;
    // When its head was read, on the server's clock: its body's rate runs from then; 0 before.
    qint64 headReadMs = 0;
    // When its last bytes came (or it was accepted), on the server's clock.
    qint64 lastBytesMs = 0;
    // Over TLS, until when its client's answer to the handshake bytes the server wrote may take:
    // it is not idle before; 0 when none is awaited.
    qint64 handshakeAwaitedUntilMs = 0;
    qint64 heldBytes = 0;
    HttpRequestReader reader;
    std::optional<std::list<QTcpSocket*>::iterator> reading;

    // From when the request being read is slow, on the server's clock: a head once it has been
    // idle a tenth of a second or brings less than a head's least rate past its grace, a body once
    // it brings less than a body's least rate past its own; a slow one's slot may be taken
    // whenever bytes came from it last.
    qint64 slowFromMs() const;
    // When the grace of the request being read ends: a head's from headFromMs, a body's from
    // headReadMs.
    qint64 graceEndsMs() const;
};

}  // namespace tarvo::system
