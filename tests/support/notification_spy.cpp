// The notification spy of the tests: an observer of the default centre that keeps every post.

#include "support/notification_spy.h"

#include <algorithm>
#include <utility>

namespace tarvo::test {

NotificationSpy::NotificationSpy(const QString& name, const void* sender,
                                 std::function<void(const kestrin::Notification&)> onPost) {
    observe(name, sender, std::move(onPost));
}

// Makes one registration per name, all feeding the same list, so posts of different names stay in
// the order they arrived.
NotificationSpy::NotificationSpy(std::initializer_list<const char*> names) {
    for (const char* name : names) {
        observe(QString::fromLatin1(name), nullptr, {});
    }
}

void NotificationSpy::observe(const QString& name, const void* sender,
                              std::function<void(const kestrin::Notification&)> onPost) {
    // The callback holds `this`, so the token must be kept and its observer removed before the
    // spy's members go.
    m_tokens.push_back(kestrin::NotificationCenter::defaultCenter().addObserver(
        name, sender,
        [this, onPost = std::move(onPost)](const kestrin::Notification& notification) {
            // Recorded before onPost runs, so a check made inside onPost already finds this post
            // in count() and last().
            m_posts.append(notification);
            if (onPost) {
                onPost(notification);
            }
        }));
}

NotificationSpy::NotificationSpy(const char* name, const void* sender,
                                 std::function<void(const kestrin::Notification&)> onPost)
    : NotificationSpy(QString::fromLatin1(name), sender, std::move(onPost)) {}

// Without this the centre would keep callbacks that point to a destroyed spy.
NotificationSpy::~NotificationSpy() {
    stop();
}

void NotificationSpy::stop() {
    for (const auto token : m_tokens) {
        kestrin::NotificationCenter::defaultCenter().removeObserver(token);
    }
    // Emptying the tokens makes a second stop() do nothing, as when the destructor follows a
    // test's own call.
    m_tokens.clear();
}

// Compares whole names: after posts A, B, A, asking for A gives 2, while count() without a name
// gives 3.
int NotificationSpy::count(const char* name) const {
    const QString wanted = QString::fromLatin1(name);
    return static_cast<int>(
        std::count_if(m_posts.begin(), m_posts.end(),
                      [&](const kestrin::Notification& post) { return post.name == wanted; }));
}

kestrin::Notification NotificationSpy::last() const {
    return m_posts.isEmpty() ? kestrin::Notification() : m_posts.last();
}

QStringList NotificationSpy::names() const {
    QStringList names;
    for (const kestrin::Notification& post : m_posts) {
        names.append(post.name);
    }
    return names;
}

// A post without the key still adds an entry, an empty text, so index i here matches index i in
// posts() and names().
QStringList NotificationSpy::values(const char* key) const {
    QStringList values;
    for (const kestrin::Notification& post : m_posts) {
        values.append(post.userInfo.value(QString::fromLatin1(key)).toString());
    }
    return values;
}

// The spy lives only for this call, so only posts delivered before `action` returns are counted,
// from any sender.
int NotificationSpy::countDuring(const char* name, const std::function<void()>& action) {
    NotificationSpy spy(name);
    action();
    return spy.count();
}

}  // namespace tarvo::test
