// What the call-sheet window holds of its shoot day: the records it takes from the production's
// caches (stripboard, calendar, calendar phase, versions), the texts of its heading and labels,
// and the permission. A repeated load gives back what the last one took; cleanHouse gives all
// back.

#pragma once

#include "kestrin/core/repository.h"
#include "kestrin/records/calendar.h"
#include "kestrin/records/calendar_phase.h"
#include "kestrin/records/call_sheet.h"
#include "kestrin/records/strip_board.h"
#include "kestrin/records/strip_board_day.h"

#include <QString>

namespace kestrin {
class Production;
}

namespace tarvo {

struct CallSheetDayLabels {
    QString windowTitle;
    QString heading;
    QString stripBoard;
    QString unit;
    QString phase;
    QString calendar;
    QString weekday;  // empty without a calendar phase
    QString date;     // empty without a calendar phase
    QString dayNumber;
    QString phaseDay;  // empty without a calendar phase
};

class CallSheetDayState {
public:
    explicit CallSheetDayState(kestrin::Production& production);
    ~CallSheetDayState();
    CallSheetDayState(const CallSheetDayState&) = delete;
    CallSheetDayState& operator=(const CallSheetDayState&) = delete;

    // The window's title and heading for a day.
    static void headingFor(const QString& baseFileName, const QString& stripBoardTitle,
                           const QString& phaseTitle, const kestrin::StripBoardDay& day,
                           QString* windowTitle, QString* heading);

    // Loads the day: takes its records, regenerates the day's call-sheet rows only when
    // `regenerate` (the user confirmed a refresh), reads the versions oldest first, fills the
    // labels and gives the day its default call times. A null day only gives everything back.
    // Answers false when the regeneration was asked for and failed (`regenerationError` says
    // why); the rest still loads.
    bool load(const kestrin::StripBoardDayPtr& day, const QString& baseFileName, bool regenerate);
    void cleanHouse();

    kestrin::Production& production() const { return m_production; }
    const kestrin::StripBoardDayPtr& day() const { return m_day; }
    const kestrin::StripBoardPtr& stripBoard() const { return m_stripBoard; }
    const kestrin::CalendarPtr& calendar() const { return m_calendar; }
    const kestrin::CalendarPhasePtr& calendarPhase() const { return m_calendarPhase; }
    bool canManageCallSheet() const { return m_canManage; }
    // Whether the copy from the previous day is offered: to a manager, except on accounting day 1.
    bool canCopyCallSheet() const;
    const CallSheetDayLabels& labels() const { return m_labels; }
    const QString& regenerationError() const { return m_regenerationError; }

    // The versions, oldest first.
    kestrin::RecordList<kestrin::CallSheet>& callSheets() { return m_callSheets.list(); }
    const kestrin::RecordList<kestrin::CallSheet>& callSheets() const {
        return m_callSheets.list();
    }
    void sortCallSheets();

private:
    void fillLabels(const QString& baseFileName);

    kestrin::Production& m_production;
    kestrin::StripBoardDayPtr m_day;
    kestrin::RetainedRecords<kestrin::StripBoardDay> m_heldDay;
    kestrin::RetainedRecords<kestrin::StripBoard> m_heldStripBoard;
    kestrin::RetainedRecords<kestrin::Calendar> m_heldCalendar;
    kestrin::RetainedRecords<kestrin::CalendarPhase> m_heldCalendarPhases;
    kestrin::RetainedRecords<kestrin::CallSheet> m_callSheets;
    kestrin::StripBoardPtr m_stripBoard;
    kestrin::CalendarPtr m_calendar;
    kestrin::CalendarPhasePtr m_calendarPhase;
    bool m_canManage = false;
    CallSheetDayLabels m_labels;
    QString m_regenerationError;
};

}  // namespace tarvo
