// Records the posts of one notification name (or of every name) while it lives, so a test checks
// how often a change was announced, by whom and with what.

#pragma once

#include "kestrin/platform/notification_center.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <initializer_list>
#include <vector>

namespace tarvo::test {

// Main thread only: observes the default centre from construction until stop() or destruction.
class NotificationSpy {
public:
    // `name` empty: every name; `sender` nullptr: any sender. `onPost` runs inside each post,
    // for checks of what observers find while the change is announced.
    explicit NotificationSpy(const QString& name, const void* sender = nullptr,
                             std::function<void(const kestrin::Notification&)> onPost = {});
    explicit NotificationSpy(const char* name, const void* sender = nullptr,
                             std::function<void(const kestrin::Notification&)> onPost = {});
    // The posts of each of these names, from any sender.
    NotificationSpy(std::initializer_list<const char*> names);
    ~NotificationSpy();
    NotificationSpy(const NotificationSpy&) = delete;
    NotificationSpy& operator=(const NotificationSpy&) = delete;

    // Stops recording; what was recorded stays.
    void stop();
    // Forgets what was recorded; recording goes on.
    void clear() { m_posts.clear(); }

    int count() const { return static_cast<int>(m_posts.size()); }
    // The posts of one name.
    int count(const char* name) const;
    const QList<kestrin::Notification>& posts() const { return m_posts; }
    // The last post; a default notification when nothing was posted.
    kestrin::Notification last() const;
    // The names, in posting order.
    QStringList names() const;
    // The user-info value under `key` of each post, as text, in posting order.
    QStringList values(const char* key) const;

    // Counts the posts of `name` while `action` runs.
    static int countDuring(const char* name, const std::function<void()>& action);

private:
    void observe(const QString& name, const void* sender,
                 std::function<void(const kestrin::Notification&)> onPost);

    QList<kestrin::Notification> m_posts;
    std::vector<kestrin::NotificationCenter::ObserverToken> m_tokens;
};

}  // namespace tarvo::test
