// The schedule of one actor: every active stripboard that schedules a character the actor plays,
// each from a new page, with its shoot days that hold the actor's strips as dark bars and the
// strips listed under their day (scene number, heading and description, or title, time and
// description; the location with its address at the right).

#pragma once

#include "app/reports/base_report.h"
#include "kestrin/records/actor.h"
#include "kestrin/records/calendar_phase.h"
#include "kestrin/records/phase.h"
#include "kestrin/records/strip.h"
#include "kestrin/records/strip_board.h"
#include "kestrin/records/strip_board_day.h"

#include <vector>

namespace tarvo {

// Main thread only.
class ReportActorSchedule : public BaseReport {
public:
    // One row: a stripboard (its title over the column headings of a new page), a shoot day or a
    // strip, with the box the layout gave it.
    struct Row {
        enum class Kind { StripBoard, Day, Strip };
        Kind kind = Kind::Strip;
        kestrin::StripBoardPtr stripBoard;
        kestrin::StripBoardDayPtr day;
        kestrin::StripPtr strip;
        QRectF rect;
    };

    ReportActorSchedule(kestrin::Production& production, const kestrin::Actor& actor,
                        const kestrin::MasterReportSettingPtr& settings);

    const std::vector<Row>& scheduledEntities() const { return m_rows; }
    float widthForSceneHeading() const;
    float widthForNonSceneTitle() const { return widthForSceneHeading(); }
    // The height of a strip's row: at least 30 points.
    qreal determineRowHeightForStrip(const kestrin::Strip& strip) const;

protected:
    qint64 layOutBody(ReportLayout& layout) override;

private:
    struct BoardDates {
        kestrin::PhasePtr phase;
        kestrin::CalendarPhasePtr calendarPhase;
    };
    void gather(const QString& actorUUID);
    qreal innerWidth() const { return qreal(printableWidth()) - 4.0; }
    QString locationText(const kestrin::Strip& strip) const;
    QString dayLabel(const kestrin::StripBoard& board, const BoardDates& dates,
                     const kestrin::StripBoardDay& day) const;
    void layOutDay(ReportLayout& layout, const Row& row, const BoardDates& dates,
                   QColor& separatorColor) const;
    void layOutStrip(ReportLayout& layout, const Row& row) const;

    std::vector<Row> m_rows;
};

}  // namespace tarvo
