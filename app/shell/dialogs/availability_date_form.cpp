// Availability windows: reading a stored record into the sheet's inputs, checking a save and
// turning the inputs into the record's stored texts.

#include "app/shell/dialogs/availability_date_form.h"

#include "app/shell/dialogs/select_time_view_controller.h"
#include "app/shell/tr.h"

#include <QCoreApplication>

namespace tarvo {

namespace {

// Converts in both directions between a record's stored texts and the sheet's inputs. An empty
// stored date stands for any day, and two empty times stand for the entire day. Editing starts
// from inputForRecord or inputForNewWindow; check() then validates the input and produces the
// values that apply() writes to a record. The functions share no state, so the caller carries the
// input and the values from one to the next.
const QString kDateFormat = QStringLiteral("MM/dd/yyyy");

// Gives an invalid date for empty text or another layout: 03/09/2025 is read, 2025-03-09 is not.
// Callers test isValid() before using it.
QDate storedDate(const QString& text) {
    return QDate::fromString(text, kDateFormat);
}

}  // namespace

AvailabilityDateInput AvailabilityDateForm::inputForRecord(
    const kestrin::EntityAvailabilityDate& record, const QDate& today, qint64 defaultType) {
    AvailabilityDateInput input;
    const qint64 type = record.availabilityType();
    // Types other than 1 and 2 fall back to the caller's default, which is taken as it is.
    input.availabilityType = type == 1 || type == 2 ? type : defaultType;

    const QDate from = storedDate(record.fromDate());
    input.fromAnyDate = record.fromDate().isEmpty();
    // Any day still gets today as its date, so the input holds a valid day if the user turns any
    // day off. Text that cannot be read also gives today, but with any day left off.
    input.fromDate = input.fromAnyDate || !from.isValid() ? today : from;
    const QDate to = storedDate(record.toDate());
    input.toAnyDate = record.toDate().isEmpty();
    input.toDate = input.toAnyDate || !to.isValid() ? today : to;

    // One stored time is enough to make the window a timed one.
    input.entireDay = record.fromTime().isEmpty() && record.toTime().isEmpty();
    if (!input.entireDay) {
        input.fromTimeText = SelectTimeViewController::shortTimeFromStoredTime(record.fromTime());
        input.toTimeText = SelectTimeViewController::shortTimeFromStoredTime(record.toTime());
    }
    return input;
}

AvailabilityDateInput AvailabilityDateForm::inputForNewWindow(const QDate& today,
                                                              qint64 defaultType, bool entireDay) {
    AvailabilityDateInput input;
    input.availabilityType = defaultType;
    input.fromDate = today;
    input.toDate = today;
    input.entireDay = entireDay;
    return input;
}

// Stops at the first refusal, so the order of the tests decides which message the user sees. The
// values are written on success and otherwise left untouched; a null pointer just checks.
AvailabilityDateForm::Refusal AvailabilityDateForm::check(const AvailabilityDateInput& input,
                                                          AvailabilityDateValues* values) {
    if (input.fromAnyDate && input.toAnyDate) {
        return Refusal::BothAnyDay;
    }
    // Days are compared, not moments, so two ends on the same day always pass.
    if (!input.fromAnyDate && !input.toAnyDate && input.fromDate > input.toDate) {
        return Refusal::FromDateAfterToDate;
    }
    AvailabilityDateValues result;
    // 1 stays 1 and every other number is stored as 2.
    result.availabilityType = input.availabilityType == 1 ? 1 : 2;
    result.fromDate = input.fromAnyDate ? QString() : input.fromDate.toString(kDateFormat);
    result.toDate = input.toAnyDate ? QString() : input.toDate.toString(kDateFormat);
    // For an entire day the time texts are ignored and both stored times stay empty, which
    // inputForRecord reads back as an entire day.
    if (!input.entireDay) {
        result.fromTime = SelectTimeViewController::storedTimeFromShortTime(input.fromTimeText);
        result.toTime = SelectTimeViewController::storedTimeFromShortTime(input.toTimeText);
    }
    // Times are compared whatever the dates are: 6 PM to 9 AM is refused even from 03/10 to 03/12.
    // Equal times pass, and so does a window with one time empty.
    if (!result.fromTime.isEmpty() && !result.toTime.isEmpty()) {
        const auto from = SelectTimeViewController::timeFromStoredTime(result.fromTime);
        const auto to = SelectTimeViewController::timeFromStoredTime(result.toTime);
        if (from && to && *from > *to) {
            return Refusal::FromTimeAfterToTime;
        }
    }
    if (values) {
        *values = result;
    }
    return Refusal::None;
}

QString AvailabilityDateForm::messageForRefusal(Refusal refusal) {
    switch (refusal) {
        case Refusal::None:
            return {};
        case Refusal::BothAnyDay:
            return shell::Tr::tr(
                "With 'Any Day' selected for both dates, that means you are not actually selecting "
                "a date. Please select a date or date range.");
        case Refusal::FromDateAfterToDate:
            return shell::Tr::tr("The From Date cannot be after the To Date.");
        case Refusal::FromTimeAfterToTime:
            return shell::Tr::tr("The From Time cannot be after the To Time.");
    }
    return {};
}

std::shared_ptr<kestrin::EntityAvailabilityDate> AvailabilityDateForm::newRecord() {
    return std::make_shared<kestrin::EntityAvailabilityDate>();
}

// Overwrites all five fields, so an empty value clears the date or time the record held before.
// Expects values filled by a check() that returned None.
void AvailabilityDateForm::apply(const AvailabilityDateValues& values,
                                 kestrin::EntityAvailabilityDate& record) {
    record.setAvailabilityType(values.availabilityType);
    record.setFromDate(values.fromDate);
    record.setToDate(values.toDate);
    record.setFromTime(values.fromTime);
    record.setToTime(values.toTime);
}

}  // namespace tarvo
