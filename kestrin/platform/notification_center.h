// The notification centre through which Kestrin and the application announce changes by name
// ("tarvoStripChangedNotification"). Observers register a handler for a name (or every name) and
// optionally one sender; `post` delivers synchronously on the posting thread, `postToOwnerThread`
// queues delivery onto the thread that owns the centre. Thread-safe.

#pragma once

#include <QMutex>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <atomic>
#include <functional>
#include <memory>
#include <vector>

namespace kestrin {

struct Notification {
    QString name;
    const void* sender = nullptr;  // opaque: compared, never dereferenced
    QVariantMap userInfo;
};

class NotificationCenter {
public:
    using Handler = std::function<void(const Notification&)>;
    using ObserverToken = quint64;

    // The process-wide centre, owned by the thread that first asks for it (the main thread).
    static NotificationCenter& defaultCenter();

    NotificationCenter();
    ~NotificationCenter();
    NotificationCenter(const NotificationCenter&) = delete;
    NotificationCenter& operator=(const NotificationCenter&) = delete;

    // Registers a handler for `name` (the empty name: every name) from `sender` (nullptr: any
    // sender). With a context object the observer goes away when the context is destroyed.
    // Returns a token for removeObserver; tokens are never 0.
    ObserverToken addObserver(const QString& name, const void* sender, Handler handler,
                              QObject* context = nullptr);
    // After this returns, the observer is not called by any later post; a delivery already
    // running on another thread may still be finishing.
    void removeObserver(ObserverToken token);
    // Removes every observer registered with this context.
    void removeObserversWithContext(const QObject* context);

    // Calls every matching observer on this thread, in the order they were added. Handlers may
    // add and remove observers, and post, while being called.
    void post(const QString& name, const void* sender = nullptr,
              const QVariantMap& userInfo = QVariantMap());
    // Delivers the notification later on the owner thread's event loop, from any thread.
    void postToOwnerThread(const QString& name, const void* sender = nullptr,
                           const QVariantMap& userInfo = QVariantMap());

    int observerCount() const;

private:
    struct Observer {
        ObserverToken token = 0;
        QString name;
        const void* sender = nullptr;
        Handler handler;
        const QObject* context = nullptr;  // compared only
        std::shared_ptr<std::atomic<bool>> alive;
    };

    mutable QMutex m_mutex;
    std::vector<Observer> m_observers;
    ObserverToken m_nextToken = 1;
    std::unique_ptr<QObject> m_owner;  // lives in the owner thread; target of queued posts
};

}  // namespace kestrin
