// The change notifications of some names posted while the spy lives, in the order heard.

#pragma once

#include "kestrin/platform/notification_center.h"

#include <QString>
#include <QStringList>
#include <initializer_list>
#include <vector>

namespace tarvo::test {

class NotificationSpy {
public:
    NotificationSpy(std::initializer_list<const char*> names) {
        auto& center = kestrin::NotificationCenter::defaultCenter();
        for (const char* name : names) {
            m_tokens.push_back(center.addObserver(
                QString::fromLatin1(name), nullptr,
                [this](const kestrin::Notification& heard) { m_heard.append(heard.name); }));
        }
    }
    ~NotificationSpy() {
        for (const auto token : m_tokens) {
            kestrin::NotificationCenter::defaultCenter().removeObserver(token);
        }
    }
    NotificationSpy(const NotificationSpy&) = delete;
    NotificationSpy& operator=(const NotificationSpy&) = delete;

    const QStringList& heard() const { return m_heard; }
    qsizetype count(const char* name) const { return m_heard.count(QString::fromLatin1(name)); }

private:
    std::vector<kestrin::NotificationCenter::ObserverToken> m_tokens;
    QStringList m_heard;
};

}  // namespace tarvo::test
