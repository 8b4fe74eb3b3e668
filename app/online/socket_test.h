// The diagnostic socket test of the scenes window's "testSocket" command.

#pragma once

#include <QUrl>

namespace tarvo {

class ServiceTransport;

// User-defaults key of the socket server's address; empty (the default): the service's host.
inline constexpr char kSocketTestHostKey[] = "tarvoSocketTestHost";
inline constexpr int kSocketTestPort = 1111;

// The socket server the test reaches: the stored address, else the service's host ("localhost"
// for the in-process service).
QUrl socketTestServer(const ServiceTransport& transport);

// Sends "StartCommunications" (its answer is only logged), then opens a TLS stream to `server`'s
// host on `port`, writes two greetings and "Stop", and closes it. Everything goes to the log.
void testSocket(ServiceTransport& transport, const QUrl& server, int port);

}  // namespace tarvo
