// What the shooting schedule and the extras breakdown share: a list of rows (shoot days, strips
// with two columns of breakdown and notes, end-of-day rows) laid out with the same page breaks,
// the framed day and end-of-day rows, the banners, the column rows and the closing rule. Each of
// the two builds its rows and its strip block's heading lines.

#pragma once

#include "app/reports/base_report.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/calendar_phase.h"
#include "kestrin/records/phase.h"
#include "kestrin/records/strip.h"
#include "kestrin/records/strip_board.h"
#include "kestrin/records/strip_board_day.h"
#include "kestrin/records/strip_board_day_strip.h"

#include <vector>

namespace tarvo {

// One entry of a strip's breakdown column: a bold heading or a text line.
struct ScheduleColumnEntry {
    bool heading = false;
    QString text;
};

// One row of the report.
struct ScheduleRow {
    enum class Kind { Day, Strip, EndOfDay };
    Kind kind = Kind::Strip;
    kestrin::StripBoardDayPtr day;  // Day and EndOfDay rows
    kestrin::StripPtr strip;        // Strip rows
    std::vector<ScheduleColumnEntry> leftColumn;
    std::vector<ScheduleColumnEntry> rightColumn;
    QStringList notes;
    qint64 totalExtras = 0;
};

// Main thread only.
class StripScheduleReport : public BaseReport {
public:
    // Room a row needs left on the page, else it starts the next page.
    static constexpr float kDayRoom = 170.0f;
    static constexpr float kEndOfDayRoom = 20.0f;
    static constexpr float kBannerRoom = 20.0f;
    static constexpr float kStripRoom = 90.0f;
    static constexpr float kColumnRowHeight = 12.0f;

    const std::vector<ScheduleRow>& rows() const { return m_rows; }
    const kestrin::StripBoard& stripBoard() const { return *m_stripBoard; }
    // The number of shoot days the report covers.
    qint64 totalDays() const { return m_totalDays; }
    // The last page index (the page count less one).
    qint64 totalPages() const { return pageCount() - 1; }

protected:
    StripScheduleReport(kestrin::Production& production, const kestrin::StripBoardPtr& stripBoard,
                        const kestrin::MasterReportSettingPtr& settings,
                        const QString& reportTitle);

    // Where the page being laid out stands.
    struct Cursor {
        qint64 page = 0;
        qreal y = 0.0;
        float remaining = 0.0f;
    };

    kestrin::Production& file() const { return *production(); }
    bool endOfDayRowsOn() const;
    bool showsEpisodeNumbers() const;
    bool hasCalendar() const { return !m_stripBoard->calendarUUID().isEmpty(); }
    QString phaseTitle() const { return m_phase ? m_phase->title() : QString(); }
    // The long date of the day ("Monday, March 3, 2025"); "" without a calendar phase.
    QString dayDate(const kestrin::StripBoardDay& day) const;
    QString pagesOfDay(const kestrin::StripBoardDay& day) const;

    // The board's days by phase day number (held for the report's life).
    const kestrin::RecordList<kestrin::StripBoardDay>& boardDays() const { return m_days.list(); }
    // The day's placements, sorted by their place on the day.
    kestrin::RetainedRecords<kestrin::StripBoardDayStrip> sortedPlacements(
        void (*finder)(kestrin::Production&, kestrin::RecordList<kestrin::StripBoardDayStrip>&,
                       const QString&),
        const QString& dayUUID) const;
    // The scene numbers of a strip's scenes "1, 2" (with episode numbers in a series that shows
    // them).
    QString sceneNumbersOf(const QStringList& sceneUUIDs) const;

    std::vector<ScheduleRow>& mutableRows() { return m_rows; }
    void setTotalDays(qint64 days) { m_totalDays = days; }

    virtual QString dayRowText(const kestrin::StripBoardDay& day) const = 0;
    virtual QString endOfDayRowText(const kestrin::StripBoardDay& day) const = 0;
    // Lays out the heading lines of a strip block and moves the cursor under them, breaking the
    // page first when the block's room isn't left.
    virtual void layOutStripHeading(ReportLayout& layout, const ScheduleRow& row,
                                    Cursor& cursor) = 0;
    // What follows the column rows (the extras total); nothing by default.
    virtual void layOutStripFooter(ReportLayout& layout, const ScheduleRow& row, Cursor& cursor);
    // The banner's step down when it does not start a page, and its title's centre line.
    virtual qreal bannerAdvance() const = 0;
    virtual qreal bannerTitleCentre() const = 0;

    qint64 layOutBody(ReportLayout& layout) override;
    // Starts the next page when less than `room` is left.
    void breakPageUnless(Cursor& cursor, float room) const;
    void newPage(Cursor& cursor) const;
    // The usable body height of a page (paper less margins, header, footer and gap).
    float usableHeight() const { return bodyHeight(); }
    // The "<pages> Pgs" and continuity-day boxes at the right of a strip's first line.
    void layOutPagesAndContinuityDay(ReportLayout& layout, const kestrin::Strip& strip, qreal y);
    // A height measured in the layout (whose text item of the same text, width, font and
    // alignment draws the lines measured) cut to whole points, raised to `least` when below
    // `least + 1`.
    static qreal measuredHeight(ReportLayout& layout, const QString& text, qreal width,
                                const QFont& font, qreal least,
                                Qt::Alignment alignment = Qt::AlignLeft);

private:
    void layOutFramedRow(ReportLayout& layout, const QString& text, Cursor& cursor);
    void layOutBanner(ReportLayout& layout, const kestrin::Strip& strip, Cursor& cursor,
                      bool broke);
    void layOutStrip(ReportLayout& layout, const ScheduleRow& row, Cursor& cursor);

    kestrin::StripBoardPtr m_stripBoard;
    kestrin::PhasePtr m_phase;
    kestrin::CalendarPhasePtr m_calendarPhase;
    kestrin::RetainedRecords<kestrin::StripBoardDay> m_days;
    std::vector<ScheduleRow> m_rows;
    qint64 m_totalDays = 0;
};

}  // namespace tarvo
