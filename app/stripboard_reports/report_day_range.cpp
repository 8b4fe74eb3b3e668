/*
 * Collects the days of a strip board that can be offered as a report range, names them, and picks
 * the day the range starts from. The constructor does the selection once; titles() then follows
 * the same order, so m_fromIndex is an index into both lists. The days kept stay retained until
 * the destructor releases them. The naming rule is static and needs no range, which lets the sides
 * use it for a single day.
 */
#include "app/stripboard_reports/report_day_range.h"

#include "app/stripboard_reports/tr.h"
#include "kestrin/calendar/calendar_phase_repository.h"
#include "kestrin/calendar/phase_repository.h"
#include "kestrin/calendar/strip_board_day_counts.h"
#include "kestrin/calendar/strip_board_day_record.h"
#include "kestrin/calendar/strip_board_day_repository.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/platform/user_defaults.h"
#include "kestrin/records/calendar_phase.h"

#include <QCoreApplication>
#include <QLocale>

namespace tarvo {

namespace {

using stripboard_reports::Tr;

}  // namespace

using namespace kestrin;

ReportDayRange::ReportDayRange(Production& production, const StripBoardPtr& board,
                               const QDate& today)
    : m_production(production), m_board(board) {
    // The list stays empty, so titles() never reaches the null board.
    if (!board) {
        return;
    }
    RecordList<StripBoardDay> all;
    retainStripBoardDaysForStripBoardUUID(production, all, board->stripBoardUUID());
    sortWithComparison(all, &sortByPhaseDayNumber);
    const bool calendar = !board->calendarUUID().isEmpty();
    // The flag the schedule keeps for showing the board's days off.
    const bool showingDaysOff = UserDefaults::standard().boolForKey(
        board->stripBoardUUID() + QStringLiteral("ShowingNonWorkingDays"));
    for (const auto& day : all) {
        // Without a calendar each day is listed. With one, numbers above 0 are listed, 0 only when
        // days off are shown or the day has strips, and negative numbers never.
        const bool listed = !calendar || day->accountingDayNumber() > 0 ||
                            (day->accountingDayNumber() == 0 &&
                             (showingDaysOff ||
                              anyStripsForStripBoardDayUUID(production, day->stripBoardDayUUID())));
        if (listed) {
            m_days.push_back(day);
        } else {
            // Each retained day is either kept for the destructor or released here, never both.
            releaseRecords(production, RecordList<StripBoardDay>{day}, false);
        }
    }
    if (m_days.empty()) {
        return;
    }
    m_fromIndex = 0;
    const CalendarPhasePtr phase = calendar
                                       ? getCalendarPhaseForCalendarUUIDForPhaseUUID(
                                             production, board->calendarUUID(), board->phaseUUID())
                                       : nullptr;
    const QDate start =
        phase ? QDate::fromString(phase->startDate(), QStringLiteral("MM/dd/yyyy")) : QDate();
    if (!start.isValid()) {
        return;
    }
    // Day n falls n - 1 days after the phase start. With a start on March 10 and today March 12,
    // day 3 is the first match; if it is not listed, day 4 is taken. When all days are past, the
    // index stays 0.
    for (size_t index = 0; index < m_days.size(); ++index) {
        if (start.addDays(m_days[index]->phaseDayNumber() - 1) >= today) {
            m_fromIndex = static_cast<int>(index);
            return;
        }
    }
}

ReportDayRange::~ReportDayRange() {
    releaseRecords(m_production, m_days, false);
}

QString ReportDayRange::titleForStripBoardDay(Production& production, const StripBoard& board,
                                              const StripBoardDay& day) {
    if (!day.title().isEmpty()) {
        return day.title();
    }
    const QString phase = titleForPhaseUUID(production, board.phaseUUID());
    const QLocale locale;
    if (board.calendarUUID().isEmpty()) {
        return Tr::tr("%1 Day %2").arg(phase, locale.toString(day.phaseDayNumber()));
    }
    // On a calendar board, 0 marks a day outside the count, which gets the "Non-" label below.
    if (day.accountingDayNumber() != 0) {
        return Tr::tr("%1 Day %2").arg(phase, locale.toString(day.accountingDayNumber()));
    }
    return Tr::tr("Non-%1 Day").arg(phase);
}

QStringList ReportDayRange::titles() const {
    QStringList titles;
    for (const auto& day : m_days) {
        titles.append(titleForStripBoardDay(m_production, *m_board, *day));
    }
    return titles;
}

}  // namespace tarvo
