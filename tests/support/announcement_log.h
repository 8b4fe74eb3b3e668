// The typed change signals a test follows, in one list in the order they were announced, for
// tests of what an action announces and in which order.

#pragma once

#include <QMetaObject>
#include <QObject>
#include <QString>
#include <QStringList>
#include <vector>

namespace tarvo::test {

// Main thread only. A followed signal is listed by its label and its first argument
// ("stripChanged <key>").
class AnnouncementLog {
public:
    AnnouncementLog() = default;
    ~AnnouncementLog() {
        for (const QMetaObject::Connection& connection : m_connections) {
            QObject::disconnect(connection);
        }
    }
    AnnouncementLog(const AnnouncementLog&) = delete;
    AnnouncementLog& operator=(const AnnouncementLog&) = delete;

    template <typename Events, typename First, typename... Rest>
    void follow(Events& events, void (Events::*signal)(First, Rest...), const QString& label) {
        m_connections.push_back(
            QObject::connect(&events, signal, [this, label](First first, Rest...) {
                m_order.append(label + QLatin1Char(' ') + QString(first));
            }));
    }

    // A signal without arguments, listed by its label alone.
    template <typename Events>
    void follow(Events& events, void (Events::*signal)(), const QString& label) {
        m_connections.push_back(
            QObject::connect(&events, signal, [this, label] { m_order.append(label); }));
    }

    const QStringList& order() const { return m_order; }
    void clear() { m_order.clear(); }

private:
    QStringList m_order;
    std::vector<QMetaObject::Connection> m_connections;
};

}  // namespace tarvo::test
