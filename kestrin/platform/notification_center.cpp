// Notification delivery. A post copies the matching observers under the lock and calls them
// without it, so handlers can re-enter the centre; each observer carries an alive flag, cleared on
// removal, that is checked just before its call, so an observer removed during a delivery is not
// called after its removal.

#include "kestrin/platform/notification_center.h"

#include <QMetaObject>
#include <QMutexLocker>
#include <algorithm>

namespace kestrin {

NotificationCenter& NotificationCenter::defaultCenter() {
    static NotificationCenter center;
    return center;
}

NotificationCenter::NotificationCenter() : m_owner(std::make_unique<QObject>()) {}

NotificationCenter::~NotificationCenter() {
    QMutexLocker locker(&m_mutex);
    for (Observer& observer : m_observers) {
        observer.alive->store(false);
    }
    m_observers.clear();
}

NotificationCenter::ObserverToken NotificationCenter::addObserver(const QString& name,
                                                                  const void* sender,
                                                                  Handler handler,
                                                                  QObject* context) {
    ObserverToken token = 0;
    {
        QMutexLocker locker(&m_mutex);
        token = m_nextToken++;
        Observer observer;
        observer.token = token;
        observer.name = name;
        observer.sender = sender;
        observer.handler = std::move(handler);
        observer.context = context;
        observer.alive = std::make_shared<std::atomic<bool>>(true);
        m_observers.push_back(std::move(observer));
    }
    if (context) {
        // Direct connection: the removal runs on the thread that destroys the context; the
        // connection dies with m_owner if the centre goes first.
        QObject::connect(
            context, &QObject::destroyed, m_owner.get(), [this, token] { removeObserver(token); },
            Qt::DirectConnection);
    }
    return token;
}

void NotificationCenter::removeObserver(ObserverToken token) {
    QMutexLocker locker(&m_mutex);
    const auto it = std::find_if(m_observers.begin(), m_observers.end(),
                                 [token](const Observer& o) { return o.token == token; });
    if (it != m_observers.end()) {
        it->alive->store(false);
        m_observers.erase(it);
    }
}

void NotificationCenter::removeObserversWithContext(const QObject* context) {
    if (!context) {
        return;
    }
    QMutexLocker locker(&m_mutex);
    const auto removed =
        std::remove_if(m_observers.begin(), m_observers.end(), [context](const Observer& o) {
            if (o.context == context) {
                o.alive->store(false);
                return true;
            }
            return false;
        });
    m_observers.erase(removed, m_observers.end());
}

void NotificationCenter::post(const QString& name, const void* sender,
                              const QVariantMap& userInfo) {
    struct Call {
        Handler handler;
        std::shared_ptr<std::atomic<bool>> alive;
    };
    std::vector<Call> calls;
    {
        QMutexLocker locker(&m_mutex);
        for (const Observer& observer : m_observers) {
            if ((observer.name.isEmpty() || observer.name == name) &&
                (!observer.sender || observer.sender == sender)) {
                calls.push_back({observer.handler, observer.alive});
            }
        }
    }
    const Notification notification{name, sender, userInfo};
    for (const Call& call : calls) {
        if (call.alive->load()) {
            call.handler(notification);
        }
    }
}

void NotificationCenter::postToOwnerThread(const QString& name, const void* sender,
                                           const QVariantMap& userInfo) {
    // Queued on m_owner: if the centre is destroyed first, the pending call is dropped with it.
    QMetaObject::invokeMethod(
        m_owner.get(), [this, name, sender, userInfo] { post(name, sender, userInfo); },
        Qt::QueuedConnection);
}

int NotificationCenter::observerCount() const {
    QMutexLocker locker(&m_mutex);
    return int(m_observers.size());
}

}  // namespace kestrin
