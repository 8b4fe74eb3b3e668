// What a stripboard window asks of the calendar window it opened, one object per open production
// (production.changes<CalendarRequests>()); the calendar window answers while its user may act on
// the request.

#pragma once

#include <QObject>
#include <QString>

namespace tarvo {

class CalendarRequests final : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

Q_SIGNALS:
    // "tarvoOpenCalenderToPhaseNotification": the calendar selects the production phase of the key.
    void openCalendarToPhase(const QString& phaseUUID);
    // "tarvoOpenCalendarForUnitNotification": the calendar shows the unit of the key.
    void openCalendarForUnit(const QString& unitUUID);
};

}  // namespace tarvo
