// The all-units production report of a date, the page that heads a printed report covering more
// than one shoot day: the header crew of every unit of its days, the production office and the
// report's date, the figures of its days and of every earlier report's days against the script,
// the scene lists, the script and production notes and the scenes table of its days in unit
// order. The version's colour is behind every page; the page count is what the layout reaches.

#pragma once

#include "app/reports/base_report.h"
#include "kestrin/notes/production_report_totals.h"

#include <QString>
#include <memory>

namespace tarvo {

class ProductionReportPage;
struct ProductionReportDaysContent;

// Main thread only; made for one print. Records that are gone read as empty.
class ReportProductionReportAllUnits : public BaseReport {
public:
    ReportProductionReportAllUnits(kestrin::Production& production,
                                   const kestrin::MasterReportSettingPtr& settings,
                                   const QString& productionReportUUID,
                                   const QString& productionReportVersionUUID);
    ~ReportProductionReportAllUnits() override;

    void paintPage(QPainter& painter, qint64 page) const override;

    const kestrin::ProductionReportTotals& totals() const { return m_totals; }

protected:
    qint64 layOutBody(ReportLayout& layout) override;
    void addFooterForPage(ReportLayout& layout, qint64 page) override;

private:
    void addHeaderBlock(ProductionReportPage& page) const;

    QString m_versionColor;
    QString m_reportDate;
    kestrin::ProductionReportTotals m_totals;
    std::unique_ptr<ProductionReportDaysContent> m_days;
};

}  // namespace tarvo
