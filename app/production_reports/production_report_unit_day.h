// The printed daily production report of one unit's shoot day in one version: the header block
// (header crew, production office, date, day number, schedule status, start and finish dates),
// the day's times, the figures table (with the script rows when the report shows its summary),
// the scene lists, the script and production notes of the report's days of this unit, the scenes
// table, the cast, the grouped extras with their totals, and from a fresh page the crew in two
// columns a page. The version's colour is behind every page; the page count is what the layout
// reaches, so nothing placed is left unprinted.

#pragma once

#include "app/production_reports/production_report_extras_summary.h"
#include "app/reports/base_report.h"
#include "kestrin/notes/production_report_totals.h"
#include "kestrin/records/calendar_phase.h"
#include "kestrin/records/department_participant_title.h"
#include "kestrin/records/participant.h"
#include "kestrin/records/production_report.h"
#include "kestrin/records/production_report_day.h"
#include "kestrin/records/production_report_version.h"
#include "kestrin/records/scheduled_actor.h"
#include "kestrin/records/scheduled_department.h"
#include "kestrin/records/scheduled_department_participant.h"
#include "kestrin/records/scheduled_participant.h"
#include "kestrin/records/strip_board.h"
#include "kestrin/records/strip_board_day.h"

#include <QString>
#include <memory>
#include <variant>
#include <vector>

namespace tarvo {

class ProductionReportPage;
struct ProductionReportDaysContent;

// Main thread only; made for one print. Records that are gone read as empty.
class ReportProductionReport : public BaseReport {
public:
    // A crew list heading: the department's title (empty when the department is gone).
    struct CrewDepartment {
        QString title;
    };
    // A person of the list with the records it shows, each null when gone.
    struct CrewPerson {
        kestrin::ScheduledDepartmentParticipantPtr entry;
        kestrin::ScheduledParticipantPtr call;
        kestrin::ParticipantPtr participant;
        kestrin::DepartmentParticipantTitlePtr title;
    };
    // A crew list element: a department heading, its notes, or one of its people.
    using CrewEntry = std::variant<CrewDepartment, QString, CrewPerson>;

    ReportProductionReport(kestrin::Production& production,
                           const kestrin::MasterReportSettingPtr& settings,
                           const QString& productionReportUUID,
                           const QString& productionReportDayUUID,
                           const QString& productionReportVersionUUID, const QString& unitHeading,
                           bool showSummaryInfo);
    ~ReportProductionReport() override;

    // The version's colour behind the page, then what the layout placed on it.
    void paintPage(QPainter& painter, qint64 page) const override;

    const kestrin::ProductionReportTotals& totals() const { return m_totals; }
    const std::vector<ProductionReportExtrasSummary>& extrasSummary() const { return m_extras; }
    const ProductionReportExtrasTotals& extrasTotals() const { return m_extrasTotals; }
    const std::vector<CrewEntry>& crew() const { return m_crew; }

    // The schedule status of a day `onScheduleDays` ahead (negative: behind).
    static QString scheduleStatus(qint64 onScheduleDays);

protected:
    qint64 layOutBody(ReportLayout& layout) override;
    void addFooterForPage(ReportLayout& layout, qint64 page) override;

private:
    void gatherCast();
    void gatherCrew();

    void addHeaderBlock(ProductionReportPage& page) const;
    void addTimesBlock(ProductionReportPage& page) const;
    void addCastHeading(ProductionReportPage& page, qreal y) const;
    void addCast(ProductionReportPage& page) const;
    void addExtrasHeading(ProductionReportPage& page, qreal y) const;
    void addExtras(ProductionReportPage& page) const;
    void addExtrasTotals(ProductionReportPage& page) const;
    void addCrewColumnHeading(ProductionReportPage& page, qreal x, qreal y, qreal nameWidth) const;
    void addCrew(ProductionReportPage& page) const;
    // The height of a crew element, and its drawing at (x, y) in a column `nameWidth` wide.
    qreal crewEntryHeight(ProductionReportPage& page, const CrewEntry& entry,
                          qreal nameWidth) const;
    void addCrewEntry(ProductionReportPage& page, const CrewEntry& entry, qreal x, qreal y,
                      qreal nameWidth) const;

    QString m_versionColor;
    bool m_showSummaryInfo = false;
    kestrin::StripBoardDayPtr m_day;  // an empty day when the shoot day is gone
    kestrin::StripBoardPtr m_board;
    kestrin::CalendarPhasePtr m_phase;
    qint64 m_characterWidth = 0;
    qint64 m_timeColumnWidth = 27;
    kestrin::ProductionReportTotals m_totals;
    kestrin::RecordList<kestrin::ScheduledActor> m_cast;
    std::vector<ProductionReportExtrasSummary> m_extras;
    ProductionReportExtrasTotals m_extrasTotals;
    std::vector<CrewEntry> m_crew;
    std::unique_ptr<ProductionReportDaysContent> m_days;
};

}  // namespace tarvo
