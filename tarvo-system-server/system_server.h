// The Tarvo System served over HTTP(S): each connection brings one POST, answered by the
// SystemService on a thread of its own, one request after another (its SQLite connection serves
// the thread that opened it), and is closed after the reply. The password work of a request
// (log-ins, new passwords) is done on a pool of its own, bounded, so no other request waits behind
// it and a flood of log-ins beyond the pool's queue is answered at once as busy. A client that
// must wait after failed log-ins is held, without a thread, until its try may be checked; a
// second try of that client meanwhile is refused with the time to wait. Open connections, those
// of one client address, and the request bytes held over all of them are bounded: every accepted
// socket counts, from its accept (before its TLS handshake) to its close. At the first bound a new
// connection takes the slot of the connection whose head (request line and header fields) has
// been idle longest, so that slow heads, however many addresses send them, cannot keep a client
// who sends its request at once from being served; only when every connection has brought its
// head do new ones wait in the listen queue, and one accepted then is closed at once, as is one
// beyond its address's bound. Beyond the bytes' bound, a request is answered 503. Each connection
// has one deadline at a time (its head, its whole request, the taking of its answer), which one
// sweep a second over the open connections holds it to. A request is answered also when its
// client shut its sending side down after it. Lives on the thread that made it.

#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QSslConfiguration>
#include <QString>
#include <functional>
#include <list>
#include <memory>

#include "tarvo-system-server/server_options.h"
#include "tarvo-system/service_configuration_file.h"

class QTcpServer;
class QTcpSocket;
class QTimer;
class QThread;

namespace tarvo::system {

struct PasswordWork;
class HttpRequestReader;
class PasswordPool;
class SystemService;
struct HttpRequest;

class SystemServer : public QObject {
    Q_OBJECT
public:
    explicit SystemServer(const ServerOptions& options, QObject* parent = nullptr);
    ~SystemServer() override;

    // Opens the database and the certificate and starts listening; false with `problem` set
    // when it cannot.
    bool start(QString* problem);

    // The port listened on, once started.
    quint16 port() const;
    // The address clients reach the service at, e.g. "http://127.0.0.1:8080".
    QString address() const;

private:
    // One connection's request, as the log names it.
    struct Exchange {
        QString clientAddress;
        QString requestID;
        qint64 startedMs = 0;  // on the server's clock
    };

    // One open connection, from its accept to its close.
    struct Connection;

    // Takes a socket just accepted, or closes it when it is beyond the bounds: false then.
    bool accept(QTcpSocket* socket);
    void read(QTcpSocket* socket, Connection& connection);
    void answer(QTcpSocket* socket, const QByteArray& response);
    // Closes the connections whose deadline passed, and accepts again once below the bound.
    void sweep();
    // The connection's head brought bytes (or its TLS handshake went on): it goes last among the
    // heads to be closed for a new connection.
    void headMoved(Connection& connection);
    // The connection's head is in: it is no longer closed for a new connection.
    void headRead(Connection& connection);
    // At the bound, the connection whose head has been idle longest is closed to give its slot to
    // a new one; false, with accepting paused, when every connection brought its head.
    bool closeIdlestHead();
    void closeConnection(QTcpSocket* socket);
    // The connection's counts given back, once, at its socket's close or destruction.
    void connectionClosed(QTcpSocket* socket);
    // Accepting stops at the bound of open connections, and goes on once below it.
    void pauseAccepting();
    void resumeAcceptingBelowTheBound();
    // Service thread: prepares the request and answers it now, after its client's wait, or once
    // the pool did its password work.
    void serve(QPointer<QTcpSocket> socket, std::shared_ptr<const HttpRequest> request,
               Exchange exchange);
    // Service thread: the answer, with the request's password work when it had any.
    void finish(QPointer<QTcpSocket> socket, const std::shared_ptr<const HttpRequest>& request,
                const Exchange& exchange, PasswordWork* done);
    void send(QPointer<QTcpSocket> socket, const Exchange& exchange, const QByteArray& response,
              const QString& operation, const QString& result);

    ServerOptions m_options;
    ServiceSettings m_settings;
    std::unique_ptr<PasswordPool> m_pool;
    // Service thread only: the clients held until their next try may be checked.
    QSet<QString> m_waitingClients;
    // Service thread only: the password checks of each client in the pool.
    QHash<QString, int> m_checkingClients;
    // The open connections, and how many of them each client address has.
    QHash<QTcpSocket*, std::shared_ptr<Connection>> m_connections;
    QHash<QString, int> m_addressConnections;
    // The connections still reading their head, the one whose last bytes came longest ago first.
    std::list<QTcpSocket*> m_heads;
    // Heads closed for new connections since the flood of them began, and at the last sweep.
    qint64 m_headsClosedForSlots = 0;
    qint64 m_headsClosedAtLastSweep = 0;
    // The addresses whose connections beyond their bound were logged, until they have none open.
    QSet<QString> m_addressesAtTheirBound;
    qint64 m_heldBytes = 0;
    bool m_acceptingPaused = false;
    // Whether a connection closed at the bound was logged since accepting last went on, and a
    // failed accept since the last accept.
    bool m_closingAtTheBoundLogged = false;
    bool m_acceptFailureLogged = false;
    std::unique_ptr<QThread> m_serviceThread;
    // Lives on the service thread: what runs there is sent to it.
    std::unique_ptr<QObject> m_serviceContext;
    // Made, used and destroyed on the service thread only.
    std::unique_ptr<SystemService> m_service;
    QTcpServer* m_server = nullptr;
    // Deletes expired device secrets now and then.
    QTimer* m_cleaning = nullptr;
    // Holds the open connections to their deadlines.
    QTimer* m_sweeping = nullptr;
};

}  // namespace tarvo::system
