// The Tarvo System served over HTTP(S): each connection brings one POST, answered by the
// SystemService on a thread of its own, one request after another (its SQLite connection serves
// the thread that opened it), and is closed after the reply. A request that waits on blob storage
// is answered by a service of its own on one of a few storage threads (StorageWorkers), so that a
// store that stops answering holds only such requests; beyond those threads' queue one is answered
// busy. The password work of a request (log-ins, new passwords) is done on a pool of its own,
// bounded, so no other request waits behind it and a flood of log-ins beyond the pool's queue is
// answered at once as busy. A client that must wait after failed log-ins, or for its turn at a
// login under attack, is held, without a thread, until its try may be checked; a second try of
// that client meanwhile is refused with the time to wait. Open connections, those of one client
// address, and the request bytes held over all of them are bounded: every accepted socket counts,
// from its accept (before its TLS handshake) to its close. At the first bound a new connection
// takes the slot of the slowest request still being read: a head (request line and header
// fields) idle longest or below a head's least rate after its grace, or a body below a body's
// least rate after its grace, however lately it sent a byte; only when there is none, the head or
// body still in its grace idle longest. So slow clients, however many addresses send them and
// however often they send a byte, cannot keep a client who sends its request at once from being
// served. A connection just accepted is not slow yet, nor one whose bytes arrived but wait to be
// read, and neither is taken, nor one whose TLS client has a round trip's time to answer the
// handshake bytes the server wrote it. When no slot can be
// taken new connections wait in the listen queue; one beyond its address's bound is closed at once.
// Beyond the bytes' bound, a request is answered 503. Each connection has one deadline at a time
// (its head, its whole request, the taking of its answer), and a body must keep the least rate
// after its grace, which one sweep a second over the open connections holds it to. A request is
// answered also when its client shut its sending side down after it. Lives on the thread that
// made it.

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
#include <optional>

#include "tarvo-system-server/server_options.h"
#include "tarvo-system/service_configuration_file.h"

class QSocketNotifier;
class QTcpServer;
class QTcpSocket;
class QTimer;
class QThread;

namespace tarvo::system {

struct PasswordWork;
class HttpRequestReader;
class ContainerSweeper;
class PasswordPool;
class StorageWorkers;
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

    // Accepts the connections waiting in the listen queue while there is a slot for them (free,
    // or one to take), and then waits.
    void acceptWaiting();
    // Takes a socket just accepted in the place of `slot` (none: below the bound), or closes it
    // when its address is at its bound: false then.
    bool accept(QTcpSocket* socket, QTcpSocket* slot);
    void read(QTcpSocket* socket, Connection& connection);
    void answer(QTcpSocket* socket, const QByteArray& response);
    // Closes the connections whose deadline passed and the bodies below the least rate, and
    // accepts again.
    void sweep();
    // The connection's request brought bytes (or its TLS handshake went on): it goes last among
    // the requests whose slot a new connection may take.
    void readingMoved(Connection& connection);
    // The connection's request is in: its slot is no longer taken for a new connection.
    void readingDone(Connection& connection);
    // The connection whose slot a new connection takes at the bound: the slowest request still
    // being read (see the class comment); none when every connection is past its request or its
    // bytes wait to be read.
    QTcpSocket* slotToTake();
    // Accepting is tried again by `whenMs` on the server's clock, when a slot may be taken then.
    void resumeBy(qint64 whenMs);
    void closeConnection(QTcpSocket* socket);
    // The connection's counts given back, once, at its socket's close or destruction.
    void connectionClosed(QTcpSocket* socket);
    // Accepting stops while no slot is free or can be taken, and goes on when one may be.
    void pauseAccepting();
    void resumeAccepting();
    // Service thread: prepares the request and answers it now, after its client's wait, or once
    // the pool did its password work.
    void serve(QPointer<QTcpSocket> socket, std::shared_ptr<const HttpRequest> request,
               Exchange exchange);
    // Service thread: the answer, with the request's password work when it had any; on a storage
    // thread for a request that waits on blob storage.
    void finish(QPointer<QTcpSocket> socket, const std::shared_ptr<const HttpRequest>& request,
                const Exchange& exchange, PasswordWork* done);
    void send(QPointer<QTcpSocket> socket, const Exchange& exchange, const QByteArray& response,
              const QString& operation, const QString& result);

    ServerOptions m_options;
    ServiceSettings m_settings;
    std::unique_ptr<PasswordPool> m_pool;
    std::unique_ptr<StorageWorkers> m_storage;
    // Sweeps the containers transfers left behind, at the start and with m_cleaning.
    std::unique_ptr<ContainerSweeper> m_sweeper;
    // Service thread only: the server stops, and what the service thread had queued is dropped.
    bool m_stopping = false;
    // Service thread only: the clients held until their next try may be checked.
    QSet<QString> m_waitingClients;
    // Service thread only: the password checks of each client in the pool.
    QHash<QString, int> m_checkingClients;
    // The open connections, and how many of them each client address has.
    QHash<QTcpSocket*, std::shared_ptr<Connection>> m_connections;
    QHash<QString, int> m_addressConnections;
    // The connections still reading their request, the one whose last bytes came longest ago
    // first.
    std::list<QTcpSocket*> m_reading;
    // Requests closed for new connections since the flood of them began, and at the last sweep.
    qint64 m_slotsTaken = 0;
    qint64 m_slotsTakenAtLastSweep = 0;
    // The addresses whose connections beyond their bound were logged, until they have none open.
    QSet<QString> m_addressesAtTheirBound;
    qint64 m_heldBytes = 0;
    std::optional<QSslConfiguration> m_tls;
    int m_listening = -1;  // the listen queue's descriptor
    QSocketNotifier* m_acceptable = nullptr;
    // Accepts again once the request idle longest has been idle long enough to give its slot.
    QTimer* m_resuming = nullptr;
    bool m_acceptingPaused = false;
    // Whether the wait of new connections was logged since accepting last went on, and a failed
    // accept since the last accept.
    bool m_waitingLogged = false;
    bool m_acceptFailureLogged = false;
    std::unique_ptr<QThread> m_serviceThread;
    // Lives on the service thread: what runs there is sent to it.
    std::unique_ptr<QObject> m_serviceContext;
    // Made, used and destroyed on the service thread only.
    std::unique_ptr<SystemService> m_service;
    QTcpServer* m_server = nullptr;
    // Deletes expired device secrets, and sweeps the containers left behind, now and then.
    QTimer* m_cleaning = nullptr;
    // Holds the open connections to their deadlines.
    QTimer* m_sweeping = nullptr;
};

}  // namespace tarvo::system
