// The start-up network test: fetches a first public page and, when that yields nothing, a second
// one, without blocking the interface. The two addresses are settings.

#pragma once

#include <QObject>
#include <QUrl>
#include <functional>

class QNetworkAccessManager;

namespace tarvo {

// Main thread only; owned by AppController. One probe at a time.
class NetworkProbe : public QObject {
    Q_OBJECT

public:
    static constexpr int kTimeoutMilliseconds = 15000;

    explicit NetworkProbe(QObject* parent = nullptr);
    ~NetworkProbe() override;

    // Fetches `first`, then `second` when the first yields no data; `done` gets whether either
    // did. Runs `done` later on this thread, never inside the call.
    void start(const QUrl& first, const QUrl& second, std::function<void(bool)> done);

private:
    void fetch(const QUrl& url, std::function<void(bool)> done);

    QNetworkAccessManager* m_network = nullptr;
};

}  // namespace tarvo
