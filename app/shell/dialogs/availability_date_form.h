// What the availability sheet decides, apart from its widgets: the state it opens with for a
// record (or a new window), the checks of a save, and the values it writes into the record.

#pragma once

#include "kestrin/records/entity_availability_date.h"

#include <QDate>
#include <QString>
#include <memory>
#include <optional>

namespace tarvo {

// The sheet's inputs as the user left them. Dates are the pickers' days; times are the texts of
// the two time fields in the short time style.
struct AvailabilityDateInput {
    qint64 availabilityType = 2;  // 1 available only within the window, 2 not available in it
    bool fromAnyDate = false;
    QDate fromDate;
    bool toAnyDate = false;
    QDate toDate;
    bool entireDay = false;
    QString fromTimeText;
    QString toTimeText;
};

// The values a save writes into the record ("MM/dd/yyyy" and "HH:mm:ss", empty for none).
struct AvailabilityDateValues {
    qint64 availabilityType = 2;
    QString fromDate;
    QString toDate;
    QString fromTime;
    QString toTime;
};

// Stateless.
class AvailabilityDateForm {
public:
    enum class Refusal { None, BothAnyDay, FromDateAfterToDate, FromTimeAfterToTime };

    // The inputs the sheet opens with for a stored window: an empty date is an any-day end with
    // the picker on `today`; both times empty is the entire day. A type other than 1 or 2 gives
    // `defaultType`.
    static AvailabilityDateInput inputForRecord(const kestrin::EntityAvailabilityDate& record,
                                                const QDate& today, qint64 defaultType = 2);
    // The inputs of a new window: both ends on today, no any-day end, empty times.
    static AvailabilityDateInput inputForNewWindow(const QDate& today, qint64 defaultType = 2,
                                                   bool entireDay = true);

    // Checks a save in the sheet's order; on None, `values` holds what is to be written. A time
    // field that reads as no time is stored as no time, not refused.
    static Refusal check(const AvailabilityDateInput& input, AvailabilityDateValues* values);
    // The alert message of a refusal (empty for None).
    static QString messageForRefusal(Refusal refusal);

    // A new window's record from the plain initializer: type 2, empty key, entity, dates, times.
    static std::shared_ptr<kestrin::EntityAvailabilityDate> newRecord();

    // Writes the values into the record (its dirty columns follow).
    static void apply(const AvailabilityDateValues& values,
                      kestrin::EntityAvailabilityDate& record);
};

}  // namespace tarvo
