// The typed change events of the change log, one object per open production
// (production.changes<ChangeLogChanges>()).

#pragma once

#include <QObject>

namespace kestrin {

class ChangeLogChanges final : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

Q_SIGNALS:
    // "tarvoDataChangeLoggedNotification": what the production's change log holds to send
    // changed (a change of a published production was logged, or its sharing was reset); the
    // sharing indicators look again.
    void dataChangeLogged();
};

}  // namespace kestrin
