// The extras breakdown of a whole stripboard: every shoot day with its strips, and under each
// strip the extras it needs with their notes and its total number of extras. The shooting
// schedule's twin: the same rows and page breaks, other heading lines and columns.

#pragma once

#include "app/reports/strip_schedule_report.h"

namespace tarvo {

// Main thread only.
class ReportExtrasBreakdown : public StripScheduleReport {
public:
    ReportExtrasBreakdown(kestrin::Production& production, const kestrin::StripBoardPtr& stripBoard,
                          const kestrin::MasterReportSettingPtr& settings);

    // The width of a strip's scene heading: the printable width less 248.
    float widthForSceneHeading() const { return printableWidth() - 248.0f; }

protected:
    QString dayRowText(const kestrin::StripBoardDay& day) const override;
    QString endOfDayRowText(const kestrin::StripBoardDay& day) const override;
    void layOutStripHeading(ReportLayout& layout, const ScheduleRow& row, Cursor& cursor) override;
    void layOutStripFooter(ReportLayout& layout, const ScheduleRow& row, Cursor& cursor) override;
    qreal bannerAdvance() const override { return 0.0; }
    qreal bannerTitleCentre() const override { return 9.0; }

private:
    void buildRows();
    void fillExtras(ScheduleRow& row) const;
};

}  // namespace tarvo
