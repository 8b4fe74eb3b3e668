// The schedule report of a stripboard over a run of its shoot days: a framed row per day (its date
// or "Unscheduled", and its day number), followed by the day's strips by start time: the times, the
// title with the scene heading, the characters, the description and the crew. A run that starts
// at the board's first day begins with the strips at the head of the board.

#pragma once

#include "app/reports/base_report.h"
#include "kestrin/records/strip.h"
#include "kestrin/records/strip_board.h"
#include "kestrin/records/strip_board_day.h"

#include <vector>

namespace tarvo {

// Main thread only.
class ReportSchedule : public BaseReport {
public:
    static constexpr qreal kDayRowHeight = 16.0;

    // One printed row: a day or a strip.
    struct Row {
        kestrin::StripBoardDayPtr day;
        kestrin::StripPtr strip;
        QRectF rect;
        QString participants;
    };

    ReportSchedule(kestrin::Production& production, const kestrin::StripBoardPtr& stripBoard,
                   const kestrin::MasterReportSettingPtr& settings,
                   const kestrin::StripBoardDay& firstDay, const kestrin::StripBoardDay& lastDay);

    const std::vector<Row>& rows() const { return m_rows; }

protected:
    qint64 layOutBody(ReportLayout& layout) override;
    void addHeaderForPage(ReportLayout& layout, qint64 page) override;

private:
    void gatherRows(const kestrin::StripBoardDay& firstDay, const kestrin::StripBoardDay& lastDay);
    void appendStrip(const QString& stripUUID);
    void drawDay(ReportLayout& layout, const Row& row) const;
    void drawStrip(ReportLayout& layout, const Row& row) const;

    kestrin::Production& m_production;
    kestrin::StripBoardPtr m_stripBoard;
    QString m_phaseTitle;
    QString m_startDate;
    std::vector<Row> m_rows;
};

}  // namespace tarvo
