// Hears every signal of the change-event objects it is given while it lives, for checks that an
// action announced nothing (or only what it should) of them, whatever signal a fault would send.

#pragma once

#include <QObject>
#include <QStringList>
#include <initializer_list>

namespace tarvo::test {

// Main thread only.
class EverySignal final : public QObject {
    Q_OBJECT

public:
    explicit EverySignal(std::initializer_list<QObject*> events);

    int count() const { return static_cast<int>(m_heard.size()); }
    // The names of the signals heard, in order ("stripChanged").
    const QStringList& heard() const { return m_heard; }

private Q_SLOTS:
    void hear();

private:
    QStringList m_heard;
};

}  // namespace tarvo::test
