// The diagnostic socket client: a TLS stream to a host and port that writes short lines and logs
// whatever comes back. Only the socket test uses it; everything it learns goes to the log.

#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

class QSslSocket;

namespace tarvo {

// Main thread only. One stream for the whole application: a second Communicator that is set up
// replaces the stream of the first.
class Communicator : public QObject {
    Q_OBJECT
public:
    static constexpr int kHandshakeMilliseconds = 5000;

    Communicator(QUrl host, int port, QObject* parent = nullptr);
    ~Communicator() override;

    const QUrl& host() const { return m_host; }
    int port() const { return m_port; }

    // Connects to the host part of host() and port() and waits for the TLS handshake; logs
    // "Error, writeStream not open" when it does not complete.
    void setup();
    // Writes the text's UTF-8 bytes in one write; nothing when the stream is not open.
    void writeOut(const QString& text);
    // Sends what is written, closes the stream and drops it.
    void close();
    // Whether this communicator holds the application's open stream.
    bool isOpen() const;

private:
    void open();
    void readyRead();
    void readIn(const QString& text);

    QUrl m_host;
    int m_port = 0;
};

}  // namespace tarvo
