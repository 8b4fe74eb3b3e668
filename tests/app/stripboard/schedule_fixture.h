// A real production file laid out for the schedule tests: the strips fixture's main unit, phase,
// calendar (from Monday 03/03/2025) and boards A and B, plus a board without a calendar, with
// helpers that add days, strips and placements through the records and read a schedule's rows
// back as short texts ("day 1", a strip's title, "end 1").

#pragma once

#include "app/stripboard/schedule_host.h"
#include "app/stripboard/strip_board_schedule.h"
#include "support/app/temporary_home.h"
#include "support/files/strips_fixture.h"

#include <QStringList>
#include <memory>

namespace tarvo::test {

// Records what the schedule asked of its window.
class RecordingHost : public ScheduleHost {
public:
    void openStrip(const QString& stripUUID) override { opened.append(stripUUID); }
    void editBanner(const kestrin::StripPtr& banner) override {
        editedBanners.append(banner->stripUUID());
    }
    void refreshDayBreaksLater(const kestrin::RecordList<kestrin::StripBoardDay>& days,
                               int delayMs) override {
        refreshes.append(static_cast<int>(days.size()));
        delays.append(delayMs);
    }
    QStringList opened;
    QStringList editedBanners;
    QList<int> refreshes;
    QList<int> delays;
};

class ScheduleFixture : public StripsFixture {
public:
    ScheduleFixture();

    // A board of the main unit without a calendar.
    QString boardWithoutCalendar(const QString& title = QStringLiteral("Plain"));
    QString day(const QString& board, qint64 phaseDayNumber, qint64 accountingDayNumber,
                qint64 nonShootingDayFlag = 0);
    kestrin::StripPtr strip(const QString& title, qint64 stripType = 1, qint64 durationMinutes = 0,
                            qint64 setupMinutes = 0, const QString& departmentUUID = QString());
    QString place(const kestrin::StripPtr& strip, const QString& dayUUID, qint64 sortOrder,
                  qint64 afterEndOfDay = 0);
    // A unit calendar of the main unit over the whole calendar phase, working Monday to Friday
    // unless `weekdays` says otherwise (bit 0 Sunday ... bit 6 Saturday).
    QString unitCalendar(const QString& fromDate, const QString& toDate, float hoursPerDay,
                         int weekdays = 0x3E);
    void block(const QString& unitCalendarUUID, const QString& date);
    void setEndOfDayRows(bool on);

    // A schedule of the board, loaded, with the recording host.
    std::unique_ptr<StripBoardSchedule> open(const QString& board);
    // The rows as texts.
    static QStringList listing(const StripBoardSchedule& schedule);
    // The rows a new schedule builds from the file.
    QStringList fileListing(const QString& board);

    // The day UUID and the flag of the strip's live link on the board's days or head.
    QString linkDay(const QString& stripUUID);
    qint64 linkAfterEndOfDay(const QString& stripUUID);
    qint64 linkSortOrder(const QString& stripUUID);
    qint64 phaseDayNumber(const QString& dayUUID);
    qint64 accountingDayNumber(const QString& dayUUID);

    TemporaryHome home;
    RecordingHost host;
    QString calendarPhaseUUID;
};

}  // namespace tarvo::test
