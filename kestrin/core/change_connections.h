// The connections an observer made to typed change events (DatabaseObject::changes), broken
// together when it stops observing or goes away.

#pragma once

#include <QMetaObject>
#include <QObject>
#include <vector>

namespace kestrin {

class ChangeConnections {
public:
    ChangeConnections() = default;
    ~ChangeConnections() { clear(); }
    ChangeConnections(const ChangeConnections&) = delete;
    ChangeConnections& operator=(const ChangeConnections&) = delete;

    void add(const QMetaObject::Connection& connection) { m_connections.push_back(connection); }
    void clear() {
        for (const QMetaObject::Connection& connection : m_connections) {
            QObject::disconnect(connection);
        }
        m_connections.clear();
    }
    bool isEmpty() const { return m_connections.empty(); }

private:
    std::vector<QMetaObject::Connection> m_connections;
};

}  // namespace kestrin
