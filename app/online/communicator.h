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

    // Makes the application's stream to the host part of host() and port() and waits for the
    // TLS handshake; opens the stream when it completes, else logs "Error, writeStream not open".
    void setup();
    // Writes the text's UTF-8 bytes in one write (nowhere when the stream is not open) and logs
    // them.
    void writeOut(const QString& text);
    // Sends what is written, closes the application's stream and drops it.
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
