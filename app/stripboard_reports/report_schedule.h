// The schedule report of a stripboard over a run of its shoot days: a framed row per day (its date
// or "Unscheduled", and its day number), followed by the day's strips by start time: the times, the
// title with the scene heading, the characters, the description and the crew. A run that starts
// at the board's first day begins with the strips at the head of the board.

#pragma once

#include "app/reports/base_report.h"
#include "kestrin/core/text_measuring.h"
#include "kestrin/records/strip.h"
#include "kestrin/records/strip_board.h"
#include "kestrin/records/strip_board_day.h"

#include <vector>

namespace tarvo {

// Main thread only.
class ReportSchedule : public BaseReport {
public:
    // A day row's framed box is 16 points high and drawn 2 points below the row's top, so the
    // row takes 18: the strip under it starts below the frame.
    static constexpr qreal kDayBoxHeight = 16.0;
    static constexpr qreal kDayRowHeight = kDayBoxHeight + 2.0;
    // A strip row's first line: its times, title and character caption.
    static constexpr qreal kTitleLineHeight = 14.0;
    // The title's box on that line: one line of its bold 8 points.
    static constexpr qreal kTitleBoxHeight = 12.0;

    // One printed row: a day or a strip.
    struct Row {
        kestrin::StripBoardDayPtr day;
        kestrin::StripPtr strip;
        QRectF rect;
        QString participants;
        QString characters;  // the strip's character numbers
        QString title;       // the strip's bold title line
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
    // The strip's title with its episode number (in a series that shows it) and the short
    // heading of its scenes ("*" after it for several), given how many scenes it carries.
    QString titleOf(const kestrin::Strip& strip, qint64 sceneCount,
                    QHash<QString, QString>& headings) const;
    void drawDay(ReportLayout& layout, const Row& row) const;
    // `description` is the height its description takes (0 for none).
    void drawStrip(ReportLayout& layout, const Row& row, qreal description) const;

    kestrin::Production& m_production;
    kestrin::StripBoardPtr m_stripBoard;
    QString m_phaseTitle;
    QString m_startDate;
    std::vector<Row> m_rows;
    // Strips share their character and crew lists: each is measured once per width.
    kestrin::TextHeightMemo m_heights;
};

}  // namespace tarvo
