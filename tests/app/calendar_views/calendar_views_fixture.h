// A production file laid out for the calendar views' tests: the strips fixture's main unit,
// production phase, calendar and boards A and B, with helpers that add units, phases, working-day
// periods, blocked dates and shoot days through the records, and count notifications by name.

#pragma once

#include "support/files/strips_fixture.h"
#include "support/notification_spy.h"

#include <QString>
#include <map>
#include <memory>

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

    // Counts each named notification posted while the fixture lives.
    void listen(const char* name);
    int posted(const char* name) const;

    qint64 integer(const char* sql, const QStringList& values = {}) { return count(sql, values); }
    QString text(const char* sql, const QStringList& values = {}) {
        return file().queryText(sql, values);
    }

private:
    std::map<QString, std::unique_ptr<NotificationSpy>> m_spies;
};

}  // namespace tarvo::test
