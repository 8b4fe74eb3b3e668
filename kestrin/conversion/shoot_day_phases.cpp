// The units of the project, then its shoot days: each unit with shoot days gets one calendar
// (1000 days from its first day), one unit calendar and one stripboard, and each old shoot day
// lands on that board by taking over the day off of its date, after the last day, or before the
// first one, with days off for the dates in between. A shoot day without a date (the empty text
// or the old product's null date) has no place among the dated ones: it follows the board's last
// day once the phase has placed them all. A board whose first row is undated gets its calendar
// without dates, and its first dated day gives them; a text that reads as no date at all ends
// the run.
//
// Invariant of each board while the phase runs: its days are numbered 1, 2, 3 ... by
// PhaseDayNumber without holes, day n lies n - 1 days after the calendar phase's start, and
// AccountingDayNumber counts the shooting days (those above 0) in date order. The days are kept
// in memory and stored when the phase ends, each once with its final key and numbers: a day off
// taken over takes the old shoot day's ID text, which the shots, credits and eighths changes
// name.

#include "kestrin/calendar/phase_repository.h"
#include "kestrin/calendar/strip_board_repository.h"
#include "kestrin/calendar/strip_board_visibility.h"
#include "kestrin/calendar/unit_repository.h"
#include "kestrin/conversion/conversion_phases.h"
#include "kestrin/conversion/mapped_phase.h"
#include "kestrin/core/date_utilities.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/calendar.h"
#include "kestrin/records/calendar_phase.h"
#include "kestrin/records/note.h"
#include "kestrin/records/strip_board.h"
#include "kestrin/records/strip_board_day.h"
#include "kestrin/records/strip_board_day_note.h"
#include "kestrin/records/unit.h"
#include "kestrin/records/unit_calendar.h"

#include <QCoreApplication>
#include <QDate>
#include <QLocale>
#include <vector>

namespace kestrin {

namespace {

constexpr qint64 kCalendarDays = 1000;
const QString kDatePattern = QStringLiteral("MM/dd/yyyy");

struct Board {
    QString unitKey;
    StripBoardPtr stripBoard;
    CalendarPhasePtr calendarPhase;
    UnitCalendarPtr unitCalendar;
    QDate start;                            // the first day's date; none before a dated day
    std::vector<StripBoardDayPtr> days;     // day n at n - 1
    std::vector<StripBoardDayPtr> undated;  // the days without a date, in row order
};

// The old columns of a shoot-day row that are times of the day, and their fields.
const MappedField kTimeFields[] = {
    {"CrewCallTime", From::Text, 7},
    {"SecondCallTime", From::Text, 8},
    {"FirstShotTime", From::Text, 9},
    {"TimeOutLunch", From::Text, 10},
    {"TimeInLunch", From::Text, 12},
    {"FirstShotAfterLunchTime", From::Text, 13},
    {"TimeOutDinner", From::Text, 14},
    {"TimeInDinner", From::Text, 16},
    {"FirstShotAfterDinnerTime", From::Text, 17},
    {"CameraWrapTime", From::Text, 18},
    {"SoundWrapTime", From::Text, 19},
    {"ScriptWrapTime", From::Text, 20},
};

// The day notes of a row: its text, by column, and the note type each gives, in making order.
struct DayNotesColumn {
    int column;
    qint64 noteType;
};
constexpr DayNotesColumn kDayNotesColumns[] = {{5, 3}, {6, 1}, {21, 2}};

QString dayTitlePrefix() {
    return QCoreApplication::translate("kestrin::ShootDays", "Day");
}

bool beginsWithDayPrefix(const QString& title) {
    return title.startsWith(dayTitlePrefix());
}

QString numberedDayTitle(qint64 number) {
    return QStringLiteral("%1 %2").arg(dayTitlePrefix(), QLocale().toString(number));
}

// The last date of a calendar that starts on `from`; "" for no date.
QString calendarEndDate(const QDate& from) {
    return from.addDays(kCalendarDays - 1).toString(kDatePattern);
}

qint64 lastAccountingDayNumber(const std::vector<StripBoardDayPtr>& days) {
    for (auto day = days.rbegin(); day != days.rend(); ++day) {
        if ((*day)->accountingDayNumber() > 0) {
            return (*day)->accountingDayNumber();
        }
    }
    return 0;
}

class ShootDayConversion {
public:
    explicit ShootDayConversion(ConversionRun& run)
        : m_run(run),
          m_mainUnitUUID(mainUnitUUID(run.production())),
          m_productionPhaseUUID(phaseUUIDForProductionPhase(run.production())) {}

    void convert(const ProjectRow& row);
    // Places the days without a date after each board's last day.
    void placeUndatedDays();
    // Stores every board's days.
    void storeDays();

private:
    Board* boardFor(const ProjectRow& row, const QDate& date);
    void setRowFields(StripBoardDay& day, const ProjectRow& row) const;
    void addDayNotes(const QString& dayUUID, const ProjectRow& row);
    qint64 dateReportGroup(const QDate& date, const StripBoardDay* takenOver = nullptr) const;
    qint64 reportGroupFor(const QDate& date, const Board& board) const;
    StripBoardDayPtr newDay(const Board& board, qint64 phaseDayNumber) const;
    void takeOver(Board& board, std::size_t index, const QDate& date, const ProjectRow& row);
    void append(Board& board, const QDate& date, const ProjectRow& row);
    void prepend(Board& board, const QDate& date, const ProjectRow& row);
    void keepUndated(Board& board, const ProjectRow& row);

    ConversionRun& m_run;
    QString m_mainUnitUUID;
    QString m_productionPhaseUUID;
    std::vector<Board> m_boards;
};

Board* ShootDayConversion::boardFor(const ProjectRow& row, const QDate& date) {
    // Nonzero marks the master unit, as the units step reads it.
    const QString unitKey = row.integer(25) != 0 ? m_mainUnitUUID : row.idText(2);
    for (Board& board : m_boards) {
        if (board.unitKey == unitKey) {
            return &board;
        }
    }
    Production& production = m_run.production();
    const auto unit = getRecordForUUID<Unit>(production, unitKey);
    if (!unit) {
        m_run.fail(QStringLiteral("%1 names no unit of the new production").arg(row.where(2)));
        return nullptr;
    }
    const QString where = row.where();
    const QString from = date.toString(kDatePattern);
    auto calendar = std::make_shared<Calendar>();
    calendar->setProductionUUID(production.productionUUID());
    calendar->setTitle(unit->title());
    calendar->setActiveFlag(1);
    auto calendarPhase = std::make_shared<CalendarPhase>();
    auto unitCalendar = std::make_shared<UnitCalendar>();
    auto stripBoard = std::make_shared<StripBoard>();
    if (!m_run.insert(calendar, true, where)) {
        return nullptr;
    }
    calendarPhase->setCalendarUUID(calendar->calendarUUID());
    calendarPhase->setPhaseUUID(m_productionPhaseUUID);
    calendarPhase->setStartDate(from);
    calendarPhase->setDurationDays(kCalendarDays);
    if (!m_run.insert(calendarPhase, true, where)) {
        return nullptr;
    }
    unitCalendar->setUnitUUID(unitKey);
    unitCalendar->setCalendarPhaseUUID(calendarPhase->calendarPhaseUUID());
    for (int column = UnitCalendar::kSundayFlag; column <= UnitCalendar::kSaturdayFlag; ++column) {
        unitCalendar->setIntegerAt(column, 1);
    }
    unitCalendar->setHoursPerDay(24.0F);
    unitCalendar->setFromDate(from);
    unitCalendar->setToDate(calendarEndDate(date));
    if (!m_run.insert(unitCalendar, true, where)) {
        return nullptr;
    }
    stripBoard->setProductionUUID(production.productionUUID());
    stripBoard->setUnitUUID(unitKey);
    stripBoard->setPhaseUUID(m_productionPhaseUUID);
    stripBoard->setActiveFlag(1);
    stripBoard->setTitle(QStringLiteral("%1 Block %2")
                             .arg(unit->title())
                             .arg(numberOfActiveStripBoardsForUnitUUID(production, unitKey) + 1));
    stripBoard->setCalendarUUID(calendar->calendarUUID());
    stripBoard->setSortOrder(newSortOrderForStripBoard(production));
    if (!m_run.insert(stripBoard, true, where)) {
        return nullptr;
    }
    m_boards.push_back(Board{unitKey, stripBoard, calendarPhase, unitCalendar, date, {}, {}});
    return &m_boards.back();
}

void ShootDayConversion::setRowFields(StripBoardDay& day, const ProjectRow& row) const {
    day.setTitle(row.text(24));
    for (const MappedField& field : kTimeFields) {
        const std::optional<QDateTime> time = timeFromStringMultipleFormats(row.text(field.column));
        setField(day, field.field, time ? timeStringForTransportingFromDate(*time) : QString());
    }
    day.setLunchDuration(row.integer32(11));
    day.setDinnerDuration(row.integer32(15));
    day.setOvertimeToday(row.text(22));
    day.setOvertimeWeek(row.text(23));
    day.setWeatherNotes(row.text(4));
}

void ShootDayConversion::addDayNotes(const QString& dayUUID, const ProjectRow& row) {
    for (const DayNotesColumn& notes : kDayNotesColumns) {
        const QString text = row.text(notes.column).trimmed();
        qint64 sortOrder = 0;
        for (const QString& line : text.split(QLatin1Char('\n'))) {
            if (m_run.failed()) {
                return;
            }
            if (line.trimmed().isEmpty()) {
                continue;
            }
            const auto note = insertConversionNote(m_run, dayUUID, line, ++sortOrder, row.where());
            if (!note) {
                return;
            }
            auto link = std::make_shared<StripBoardDayNote>();
            link->setStripBoardDayUUID(dayUUID);
            link->setNoteUUID(note->noteUUID());
            link->setStripBoardNoteType(notes.noteType);
            link->setSortOrder(sortOrder);
            if (!m_run.insert(link, true, row)) {
                return;
            }
        }
    }
}

// The group of the date on the production's active and approved boards. The file does not hold
// this phase's days yet; its boards come after the file's others in SortOrder, so their days in
// memory answer last, in the order the boards were made. A day off being taken over does not
// answer for its own date.
qint64 ShootDayConversion::dateReportGroup(const QDate& date,
                                           const StripBoardDay* takenOver) const {
    Production& production = m_run.production();
    qint64 group = SchedulingDatabaseTables::reportGroupForDate(date, production);
    for (const Board& board : m_boards) {
        const qint64 index = board.start.daysTo(date);
        if (index >= 0 && index < qint64(board.days.size()) &&
            board.days[std::size_t(index)].get() != takenOver &&
            isApprovedForStripBoardUUID(production, board.stripBoard->stripBoardUUID())) {
            group = board.days[std::size_t(index)]->reportGroup();
        }
    }
    return group;
}

// The group of the date, else one above the board's highest.
qint64 ShootDayConversion::reportGroupFor(const QDate& date, const Board& board) const {
    const qint64 group = dateReportGroup(date);
    return group != 0 ? group
                      : SchedulingDatabaseTables::lastReportGroupInShootDays(board.days) + 1;
}

StripBoardDayPtr ShootDayConversion::newDay(const Board& board, qint64 phaseDayNumber) const {
    auto day = std::make_shared<StripBoardDay>();
    day->setStripBoardUUID(board.stripBoard->stripBoardUUID());
    day->setPhaseDayNumber(phaseDayNumber);
    return day;
}

void ShootDayConversion::takeOver(Board& board, std::size_t index, const QDate& date,
                                  const ProjectRow& row) {
    qint64 accounting = 0;
    qint64 titles = 0;
    for (std::size_t i = 0; i < index; ++i) {
        if (board.days[i]->accountingDayNumber() > 0) {
            ++accounting;
            titles += beginsWithDayPrefix(board.days[i]->title()) ? 1 : 0;
        }
    }
    const StripBoardDayPtr& day = board.days[index];
    day->setStripBoardDayUUID(row.idText(0));
    day->setAccountingDayNumber(++accounting);
    const qint64 dateGroup = dateReportGroup(date, day.get());
    day->setReportGroup(dateGroup != 0
                            ? dateGroup
                            : SchedulingDatabaseTables::lastReportGroupInShootDays(board.days) + 1);
    setRowFields(*day, row);
    addDayNotes(day->stripBoardDayUUID(), row);
    ++titles;
    for (std::size_t i = index + 1; i < board.days.size(); ++i) {
        const StripBoardDayPtr& later = board.days[i];
        if (later->accountingDayNumber() <= 0) {
            continue;
        }
        later->setAccountingDayNumber(++accounting);
        if (dateGroup == 0) {
            later->setReportGroup(later->reportGroup() + 1);
        }
        if (beginsWithDayPrefix(later->title())) {
            later->setTitle(numberedDayTitle(++titles));
        }
    }
}

void ShootDayConversion::append(Board& board, const QDate& date, const ProjectRow& row) {
    const qint64 lastAccounting = lastAccountingDayNumber(board.days);
    // The dates strictly between the last day and the row's.
    const qint64 lastPhase = qint64(board.days.size());
    const qint64 gap = board.start.addDays(lastPhase - 1).daysTo(date) - 1;
    for (qint64 k = 1; k <= gap; ++k) {
        board.days.push_back(newDay(board, lastPhase + k));
    }
    const StripBoardDayPtr day = newDay(board, qint64(board.days.size()) + 1);
    day->setStripBoardDayUUID(row.idText(0));
    day->setAccountingDayNumber(lastAccounting + 1);
    day->setReportGroup(reportGroupFor(date, board));
    setRowFields(*day, row);
    addDayNotes(day->stripBoardDayUUID(), row);
    board.days.push_back(day);
}

void ShootDayConversion::prepend(Board& board, const QDate& date, const ProjectRow& row) {
    const qint64 gap = board.days.empty() ? 0 : date.daysTo(board.start) - 1;
    // Taken while the board's days still lie on their dates: once the start moves, its old first
    // day would answer for the new one's date.
    const qint64 reportGroup = reportGroupFor(date, board);
    const QString from = date.toString(kDatePattern);
    if (board.calendarPhase->setStartDate(from) && !m_run.save(board.calendarPhase, row.where())) {
        return;
    }
    bool unitCalendarChanged = board.unitCalendar->setFromDate(from);
    // A calendar made at an undated row takes its span from its first dated day.
    if (board.unitCalendar->toDate().isEmpty()) {
        unitCalendarChanged =
            board.unitCalendar->setToDate(calendarEndDate(date)) || unitCalendarChanged;
    }
    if (unitCalendarChanged && !m_run.save(board.unitCalendar, row.where())) {
        return;
    }
    board.start = date;
    const StripBoardDayPtr day = newDay(board, 1);
    day->setStripBoardDayUUID(row.idText(0));
    day->setAccountingDayNumber(1);
    day->setReportGroup(reportGroup);
    setRowFields(*day, row);
    addDayNotes(day->stripBoardDayUUID(), row);
    std::vector<StripBoardDayPtr> days{day};
    for (qint64 k = 1; k <= gap; ++k) {
        days.push_back(newDay(board, k + 1));
    }
    days.insert(days.end(), board.days.begin(), board.days.end());
    qint64 accounting = 0;
    qint64 titles = 0;
    for (std::size_t i = 0; i < days.size(); ++i) {
        days[i]->setPhaseDayNumber(qint64(i) + 1);
        if (days[i]->accountingDayNumber() > 0) {
            days[i]->setAccountingDayNumber(++accounting);
            if (beginsWithDayPrefix(days[i]->title())) {
                days[i]->setTitle(numberedDayTitle(++titles));
            }
        }
    }
    board.days = std::move(days);
}

void ShootDayConversion::keepUndated(Board& board, const ProjectRow& row) {
    const StripBoardDayPtr day = newDay(board, 0);
    day->setStripBoardDayUUID(row.idText(0));
    setRowFields(*day, row);
    addDayNotes(day->stripBoardDayUUID(), row);
    board.undated.push_back(day);
}

void ShootDayConversion::convert(const ProjectRow& row) {
    const QString shootDate = row.text(3);
    if (m_run.failed()) {
        return;
    }
    // "" for the old product's "no date".
    const std::optional<QString> converted = convertedProjectDate(shootDate, kDatePattern);
    const QDate date = QDate::fromString(converted.value_or(QString()), kDatePattern);
    if (!converted || (!converted->isEmpty() && !date.isValid())) {
        m_run.fail(QStringLiteral("%1 holds no date").arg(row.where(3)));
        return;
    }
    Board* board = boardFor(row, date);
    if (!board) {
        return;
    }
    if (!date.isValid()) {
        keepUndated(*board, row);
        return;
    }
    const qint64 index = board->start.daysTo(date);
    if (index >= 0 && index < qint64(board->days.size()) &&
        board->days[std::size_t(index)]->accountingDayNumber() == 0) {
        takeOver(*board, std::size_t(index), date, row);
    } else if (!board->days.empty() && index >= 0) {
        append(*board, date, row);
    } else {
        prepend(*board, date, row);
    }
}

// Each a shooting day of a report group of its own: it shares no date with another unit's day.
void ShootDayConversion::placeUndatedDays() {
    for (Board& board : m_boards) {
        qint64 accounting = lastAccountingDayNumber(board.days);
        for (const StripBoardDayPtr& day : board.undated) {
            day->setPhaseDayNumber(qint64(board.days.size()) + 1);
            day->setAccountingDayNumber(++accounting);
            day->setReportGroup(SchedulingDatabaseTables::lastReportGroupInShootDays(board.days) +
                                1);
            board.days.push_back(day);
        }
        board.undated.clear();
    }
}

void ShootDayConversion::storeDays() {
    for (const Board& board : m_boards) {
        for (const StripBoardDayPtr& day : board.days) {
            // Days off have no old row, so a new key.
            if (!m_run.insert(day, day->stripBoardDayUUID().isEmpty(),
                              QStringLiteral("the days of %1").arg(board.stripBoard->title()))) {
                return;
            }
        }
    }
}

void convertUnits(ConversionRun& run) {
    runPhase(run, QStringLiteral("tblUnit"), {"tblUnit"},
             "SELECT UnitID,Description,SortOrder,MasterUnitFlag,RemoteFileOutstandingFlag,"
             "RemoteFileGUID FROM OldDB.tblUnit",
             [&](const ProjectRow& row) {
                 // The new production's main unit stands for the master unit.
                 if (row.integer(3) != 0) {
                     return;
                 }
                 auto unit = std::make_shared<Unit>();
                 unit->setUnitUUID(row.idText(0));
                 unit->setProductionUUID(run.production().productionUUID());
                 unit->setTitle(row.text(1));
                 unit->setMainUnitFlag(0);
                 unit->setSortOrder(row.integer32(2));
                 if (!run.failed()) {
                     run.insert(unit, false, row);
                 }
             });
}

}  // namespace

void convertUnitsAndShootDays(ConversionRun& run) {
    convertUnits(run);
    if (run.failed()) {
        return;
    }
    ShootDayConversion conversion(run);
    runPhase(run, QStringLiteral("tblShootDay"), {"tblShootDay", "tblUnit"},
             "SELECT ShootDayID,Day,OldDB.tblShootDay.UnitID,ShootDate,WeatherNotes,OnSetNotes,"
             "ProductionNotes,CrewCallTime,SecondCallTime,FirstShotTime,LunchOutTime,"
             "LunchDuration,LunchInTime,ALFirstShotTime,DinnerOutTime,DinnerDuration,DinnerInTime,"
             "ADFirstShotTime,CameraWrapTime,SoundWrapTime,ScriptWrapTime,EditorNotes,"
             "OvertimeToday,OvertimeWeek,Title,MasterUnitFlag FROM OldDB.tblShootDay INNER JOIN "
             "OldDB.tblUnit ON OldDB.tblUnit.UnitID = OldDB.tblShootDay.UnitID ORDER BY "
             "OldDB.tblShootDay.UnitID,ShootDayID",
             [&](const ProjectRow& row) { conversion.convert(row); });
    if (!run.failed()) {
        conversion.placeUndatedDays();
        conversion.storeDays();
    }
}

}  // namespace kestrin
