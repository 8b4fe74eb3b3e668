// The Tarvo System served over HTTP(S): each connection brings one POST, answered by the
// SystemService on a thread of its own, one request after another (its SQLite connection serves
// the thread that opened it), and is closed after the reply. A log-in its failures closed is
// refused at once with the time to wait, as in the application. Lives on the thread that made it.

#pragma once

#include <QObject>
#include <QSslConfiguration>
#include <QString>
#include <functional>
#include <memory>

#include "tarvo-system-server/server_options.h"

class QTcpServer;
class QTcpSocket;
class QThread;

namespace tarvo::system {

class HttpRequestReader;
class SystemService;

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
    void accept(QTcpSocket* socket);
    void read(QTcpSocket* socket, HttpRequestReader& reader);
    void answer(QTcpSocket* socket, const QByteArray& response);
    // Runs `respond` on the service's thread and answers the socket with what it gives.
    void answerOnServiceThread(QTcpSocket* socket, std::function<QByteArray()> respond);

    ServerOptions m_options;
    std::unique_ptr<QThread> m_serviceThread;
    // Lives on the service thread: what runs there is sent to it.
    std::unique_ptr<QObject> m_serviceContext;
    // Made, used and destroyed on the service thread only.
    std::unique_ptr<SystemService> m_service;
    QTcpServer* m_server = nullptr;
};

}  // namespace tarvo::system
