// The shooting schedule of a stripboard for a run of its shoot days: a framed row per day, the
// day's strips in board order, each with its heading line, scene numbers and description, the cast,
// extras and location at the left, the departments' elements and the special equipment at the
// right and the strip's notes under them; banners as framed titles and, when the production shows
// them, end-of-day rows with the day's page total.

#pragma once

#include "app/reports/strip_schedule_report.h"
#include "kestrin/records/participant.h"
#include "kestrin/strips/strip_board_strips.h"

#include <QHash>
#include <vector>

namespace tarvo {

// Main thread only.
class ReportShootingSchedule : public StripScheduleReport {
public:
    ReportShootingSchedule(kestrin::Production& production,
                           const kestrin::StripBoardPtr& stripBoard,
                           const kestrin::MasterReportSettingPtr& settings,
                           const kestrin::StripBoardDay& firstDay,
                           const kestrin::StripBoardDay& lastDay);

    // The width of a strip's heading text: the printable width less 148.
    float widthForSceneHeading() const { return printableWidth() - 148.0f; }
    // The heading line of a strip of the board: its title with its short heading (" *" for several
    // scenes), or the short heading of its first scene.
    QString headingForStrip(const kestrin::Strip& strip) const;

protected:
    QString dayRowText(const kestrin::StripBoardDay& day) const override;
    QString endOfDayRowText(const kestrin::StripBoardDay& day) const override;
    void layOutStripHeading(ReportLayout& layout, const ScheduleRow& row, Cursor& cursor) override;
    qreal bannerAdvance() const override { return 1.0; }
    qreal bannerTitleCentre() const override { return 10.0; }

private:
    void buildRows(const kestrin::StripBoardDay& firstDay, const kestrin::StripBoardDay& lastDay);
    void appendStrip(const QString& stripUUID, bool withBreakdown);
    void fillLeftColumn(ScheduleRow& row) const;
    void fillRightColumn(ScheduleRow& row) const;

    kestrin::ParticipantPtr m_user;
    QString m_userUUID;
    // Every strip's element rows, cast, extras, notes and special-equipment bookings, read for
    // the board while the rows are built.
    QHash<QString, std::vector<kestrin::SectionElementRows>> m_elementRows;
    QHash<QString, QStringList> m_castTexts;
    QHash<QString, std::vector<kestrin::StripExtraValues>> m_extras;
    QHash<QString, QStringList> m_noteTexts;
    QHash<QString, std::vector<kestrin::StripBookingValues>> m_bookings;
    // Every strip's scene keys, read for the board.
    QHash<QString, QStringList> m_sceneUUIDs;
};

}  // namespace tarvo
