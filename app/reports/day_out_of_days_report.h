// The Day-Out-of-Days grid shared by the cast (one board or several), the department elements, the
// special equipment and the locations and sets reports: a row per item and a column per kept shoot
// day holding the item's code for that day, then the totals columns, under three heading rows
// (date, weekday, production day). The grid is scaled by a zoom percentage; columns that don't fit
// continue on further pages, rows too, and the cast report stacks several bands of columns on a
// page when its rows leave room.

#pragma once

#include "app/reports/base_report.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/calendar_phase.h"
#include "kestrin/records/strip_board.h"
#include "kestrin/records/strip_board_day.h"

#include <QDate>
#include <QStringList>
#include <vector>

namespace tarvo {

// The heading texts of a day's column.
struct DayOutOfDaysHeading {
    QString date;
    QString weekday;
};

// One row of the grid, copied from its item once the codes were computed.
struct DayOutOfDaysRow {
    bool drawn = true;   // false for an item without a key: the row stays blank
    QString name;        // the name cell's text
    bool isSet = false;  // a set (not a location) of the locations report
    QStringList codes;   // one per kept day
    QStringList totals;  // one per totals column
};

// Main thread only.
class DayOutOfDaysReport : public BaseReport {
public:
    static constexpr float kNameColumnWidth = 200.0f;
    static constexpr float kColumnWidth = 45.0f;
    static constexpr float kRowHeight = 12.0f;
    static constexpr float kHeadingRowsHeight = 36.0f;

    // The zoom factor of a zoom setting's text: the percentage over 100; a text that is empty, not
    // a number, 0 or below counts as 100 %.
    static float zoomFactor(const QString& percentageText);

    float percentage() const { return m_percentage; }
    const std::vector<DayOutOfDaysRow>& rows() const { return m_rows; }
    const kestrin::RecordList<kestrin::StripBoardDay>& days() const { return m_days; }
    const QStringList& totalHeadings() const { return m_totalHeadings; }
    // The layout counts (each at least 1).
    qint64 rowsPerPage() const { return m_rowsPerPage; }
    qint64 columnsPerPage() const { return m_columnsPerPage; }
    qint64 rowPages() const { return m_rowPages; }
    qint64 columnPages() const { return m_columnPages; }
    qint64 sectionsPerPage() const { return m_sectionsPerPage; }

protected:
    // The grid of one board: its days by phase day number, up to the last one holding a scene or
    // non-scene strip.
    DayOutOfDaysReport(kestrin::Production& production, const kestrin::StripBoardPtr& stripBoard,
                       const kestrin::MasterReportSettingPtr& settings, const QString& reportTitle,
                       const char* zoomSettingKey, QStringList totalHeadings, bool stacksBands);
    // The grid alone, for a report that gathers its own days (setDays) and gives their headings
    // (headingOfDay); it has no board.
    DayOutOfDaysReport(kestrin::Production& production,
                       const kestrin::MasterReportSettingPtr& settings, const QString& reportTitle,
                       const char* zoomSettingKey, QStringList totalHeadings);

    void setDays(kestrin::RecordList<kestrin::StripBoardDay> days) { m_days = std::move(days); }
    // The date ("MM/dd") and weekday of a day's column: from the board's calendar phase, "?" for
    // both on a board without a calendar.
    virtual DayOutOfDaysHeading headingOfDay(const kestrin::StripBoardDay& day) const;

    const kestrin::StripBoard& stripBoard() const { return *m_stripBoard; }
    bool hasCalendar() const { return m_stripBoard && !m_stripBoard->calendarUUID().isEmpty(); }
    // The board's days by phase day number, up to the last one holding a scene or non-scene strip.
    const kestrin::RecordList<kestrin::StripBoardDay>& gatheredDays() const { return m_days; }
    std::vector<DayOutOfDaysRow>& mutableRows() { return m_rows; }
    // "?" in place of a date when the board has no calendar.
    QString dateOrUnknown(const QString& date) const;
    // Keeps the days from the first chosen day to the last chosen one (a day that is not among
    // them leaves that end as it is), with the same codes of every row.
    void keepRange(const QString& firstDayUUID, const QString& lastDayUUID);

    qint64 layOutBody(ReportLayout& layout) override;
    // What a page shows under its last row (the locations report's "* Set" legend).
    virtual void layOutAfterRows(ReportLayout& layout, qreal y, bool pageHoldsSet);

private:
    void countPages();
    // Lays out one band of columns and rows from y0; answers the y of the row that would follow
    // and whether the band held the last column.
    qreal layOutBand(ReportLayout& layout, qreal y0, qint64 band, bool& heldLastColumn,
                     bool& heldSet);

    kestrin::StripBoardPtr m_stripBoard;
    kestrin::CalendarPhasePtr m_calendarPhase;
    // The phase's start text last read by headingOfDay, and its day (invalid: unreadable).
    mutable bool m_phaseStartRead = false;
    mutable QString m_phaseStartText;
    mutable QDate m_phaseStartDay;
    kestrin::RecordList<kestrin::StripBoardDay> m_days;
    std::vector<DayOutOfDaysRow> m_rows;
    QStringList m_totalHeadings;
    bool m_stacksBands = false;
    float m_percentage = 1.0f;
    qint64 m_rowsPerPage = 1;
    qint64 m_columnsPerPage = 1;
    qint64 m_rowPages = 0;
    qint64 m_columnPages = 1;
    qint64 m_sectionsPerPage = 1;
};

}  // namespace tarvo
