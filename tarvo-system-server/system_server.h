// The Tarvo System served over HTTP(S): each connection brings one POST, answered by the
// SystemService on a thread of its own, one request after another (its SQLite connection serves
// the thread that opened it), and is closed after the reply. The password work of a request
// (log-ins, new passwords) is done on a pool of its own, bounded, so no other request waits behind
// it and a flood of log-ins beyond the pool's queue is answered at once as busy. A client that
// must wait after failed log-ins is held, without a thread, until its try may be checked; a
// second try of that client meanwhile is refused with the time to wait. Open connections and the
// request bytes held over all of them are bounded: beyond the first, new connections wait in the
// listen queue; beyond the second, a request is answered 503. Lives on the thread that made it.

#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QSslConfiguration>
#include <QString>
#include <functional>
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

    void accept(QTcpSocket* socket);
    void read(QTcpSocket* socket, HttpRequestReader& reader);
    void answer(QTcpSocket* socket, const QByteArray& response);
    // Service thread: prepares the request and answers it now, after its client's wait, or once
    // the pool did its password work.
    void serve(QPointer<QTcpSocket> socket, std::shared_ptr<const HttpRequest> request,
               Exchange exchange);
    // Service thread: the answer, with the request's password work when it had any.
    void finish(QPointer<QTcpSocket> socket, const std::shared_ptr<const HttpRequest>& request,
                const Exchange& exchange, PasswordWork* done);
    void send(QPointer<QTcpSocket> socket, const Exchange& exchange, const QByteArray& response,
              const QString& operation, const QString& result);
    void connectionClosed(qint64 heldBytes);

    ServerOptions m_options;
    ServiceSettings m_settings;
    std::unique_ptr<PasswordPool> m_pool;
    // Service thread only: the clients held until their next try may be checked.
    QSet<QString> m_waitingClients;
    // Service thread only: the password checks of each client in the pool.
    QHash<QString, int> m_checkingClients;
    int m_openConnections = 0;
    qint64 m_heldBytes = 0;
    bool m_acceptingPaused = false;
    std::unique_ptr<QThread> m_serviceThread;
    // Lives on the service thread: what runs there is sent to it.
    std::unique_ptr<QObject> m_serviceContext;
    // Made, used and destroyed on the service thread only.
    std::unique_ptr<SystemService> m_service;
    QTcpServer* m_server = nullptr;
    // Deletes expired device secrets now and then.
    QTimer* m_cleaning = nullptr;
};

}  // namespace tarvo::system
