// The start-up network test: fetches a first page and, when that yields no answer, a second one,
// without blocking the interface. The addresses are settings; by default the test asks the
// configured Tarvo System itself.

#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <functional>

class QNetworkAccessManager;

namespace tarvo {

// What a command that needs the Tarvo System says when the start-up test found no connection.
QString noInternetConnectionText();

// Main thread only; owned by AppController. One probe at a time.
class NetworkProbe : public QObject {
    Q_OBJECT

public:
    static constexpr int kTimeoutMilliseconds = 15000;

    explicit NetworkProbe(QObject* parent = nullptr);
    ~NetworkProbe() override;

    // Fetches `first`, then `second` when the first yields no answer; `done` gets whether either
    // answered (with data or any HTTP status). An empty address answers nothing. Runs `done`
    // later on this thread, never inside the call.
    void start(const QUrl& first, const QUrl& second, std::function<void(bool)> done);

private:
    void fetch(const QUrl& url, std::function<void(bool)> done);

    QNetworkAccessManager* m_network = nullptr;
};

}  // namespace tarvo
