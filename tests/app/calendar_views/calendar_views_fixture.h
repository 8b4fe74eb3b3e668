// A production file laid out for the calendar views' tests: the strips fixture's main unit,
// production phase, calendar and boards A and B, with helpers that add units, phases, working-day
// periods, blocked dates and shoot days through the records, and count notifications by name.

#pragma once

#include "kestrin/calendar/calendar_changes.h"
#include "support/files/strips_fixture.h"
#include "support/signal_recorder.h"

#include <QString>
#include <memory>
#include <utility>
#include <vector>

namespace tarvo::test {

class CalendarViewsFixture : public StripsFixture {
public:
    CalendarViewsFixture();
    ~CalendarViewsFixture();

    QString addUnit(const QString& title, qint64 sortOrder);
    QString addPhase(const QString& title, qint64 sortOrder);
    QString addCalendarPhase(const QString& calendar, const QString& phaseUUID,
                             const QString& startDate, qint64 durationDays);
    // A working-day period; `weekdays` bit 0 Sunday ... bit 6 Saturday (Monday to Friday by
    // default).
    QString addPeriod(const QString& calendarPhase, const QString& unitUUID, const QString& from,
                      const QString& to, bool main, int weekdays = 0x3E);
    QString block(const QString& unitCalendarUUID, const QString& date);
    // A shoot day with its numbers.
    QString day(const QString& board, qint64 phaseDayNumber, qint64 accountingDayNumber);

    // The calendar phase the strips fixture made (production phase, from Monday 03/03/2025).
    QString fixturePhaseUUID();

    // Counts each emission of a calendars' change signal from the call to listen on.
    using CalendarSignal = void (kestrin::CalendarChanges::*)(const QString&);
    void listen(CalendarSignal signal);
    int posted(CalendarSignal signal) const;

    qint64 integer(const char* sql, const QStringList& values = {}) { return count(sql, values); }
    QString text(const char* sql, const QStringList& values = {}) {
        return file().queryText(sql, values);
    }

private:
    std::vector<std::pair<
        CalendarSignal, std::unique_ptr<SignalRecorder<kestrin::CalendarChanges, const QString&>>>>
        m_recorders;
};

}  // namespace tarvo::test
