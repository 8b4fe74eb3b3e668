// A change event of the unit-of-work tests' own, so they watch what a unit emits and when.

#pragma once

#include <QObject>

namespace kestrin::test {

class UnitOfWorkTestEvents final : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

Q_SIGNALS:
    void changed(int step);
};

}  // namespace kestrin::test
