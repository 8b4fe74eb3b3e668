/*
 * The constructor gathers the version's colour, the report date, the totals and the day content,
 * then lays the report out at once. The totals come first because their days select the day
 * content, which supplies the crew titles, the notes and the strip table. The body is built from
 * top to bottom through one page object whose startPos serves as the shared cursor, while the
 * footers draw on the same totals and day content. Painting later only puts the colour beneath
 * what the base class draws.
 */
#include "app/production_reports/production_report_all_units.h"

#include "app/production_reports/production_report_unit_day_page.h"
#include "app/production_reports/tr.h"
#include "kestrin/core/date_display_texts.h"
#include "kestrin/core/read_snapshot.h"
#include "kestrin/crew/unit_participant_repository.h"
#include "kestrin/records/location.h"
#include "kestrin/records/production_report.h"
#include "kestrin/strips/location_record.h"

#include <cmath>

namespace tarvo {

namespace {

using production_reports::Tr;

}  // namespace

ReportProductionReportAllUnits::ReportProductionReportAllUnits(
    kestrin::Production& production, const kestrin::MasterReportSettingPtr& settings,
    const QString& productionReportUUID, const QString& productionReportVersionUUID)
    : BaseReport(production, settings, Tr::tr("PRODUCTION REPORT"), 0, Tr::tr("All Units")) {
    // Held until the constructor ends, layout included, so that the crew names and the office
    // looked up during layout belong to the same reading as the totals.
    const kestrin::ReadSnapshot reading(production.database());
    m_versionColor = ProductionReportPage::versionColor(production, productionReportVersionUUID);
    if (const auto report = kestrin::getRecordForUUID<kestrin::ProductionReport>(
            production, productionReportUUID)) {
        m_reportDate = report->productionReportDate();
    }
    m_totals = kestrin::productionReportTotalsForProductionReportUUID(production,
                                                                      productionReportUUID, {});
    m_days = std::make_unique<ProductionReportDaysContent>(production, m_totals.days);
    // Must stay last: layOutBody and addFooterForPage dereference m_days and read m_totals. The
    // base constructor could not make this call for us, as these overrides are not yet reachable
    // while it runs.
    layOutReport();
}

// Defined here because the header only forward-declares ProductionReportDaysContent, and
// unique_ptr needs the complete type to delete it.
ReportProductionReportAllUnits::~ReportProductionReportAllUnits() = default;

void ReportProductionReportAllUnits::paintPage(QPainter& painter, qint64 page) const {
    // The colour goes down first; painted after the base page it would cover the text.
    ProductionReportPage::paintVersionColor(painter, paperSize(), m_versionColor);
    BaseReport::paintPage(painter, page);
}

void ReportProductionReportAllUnits::addFooterForPage(ReportLayout& layout, qint64 page) {
    BaseReport::addFooterForPage(layout, page);
    ProductionReportPage::addFooterCrewLine(
        *this, layout, page, m_days->footerTitles, [&](const QString& titleUUID) {
            // Names are gathered over the units of the totals, so one title's line can carry
            // people from several units.
            return kestrin::unitParticipantNamesForUnitsForDepartmentParticipantTitleUUID(
                *production(), m_totals.units, titleUUID);
        });
}

qint64 ReportProductionReportAllUnits::layOutBody(ReportLayout& layout) {
    ProductionReportPage page(*this, layout, ProductionReportPage::Kind::AllUnits);
    addHeaderBlock(page);
    page.addFiguresTable(*production(), m_totals, true);
    page.addSceneLists(m_totals.lists);
    page.addNotesBox("Script Notes:", m_days->scriptNotes);
    page.addNotesBox("Production Notes:", m_days->productionNotes);
    page.addStripTable(*production(), *m_days);
    page.fullWidthLine(std::trunc(page.startPos));
    return page.pageCount();
}

void ReportProductionReportAllUnits::addHeaderBlock(ProductionReportPage& page) const {
    kestrin::Production& data = *production();
    const qreal L = page.left();
    const qreal PW = page.width();
    const qreal hw = std::trunc(PW * 0.5);
    const qreal top = std::trunc(page.startPos);
    // The left column advances yL by 12 for each line, while the date on the right stays at top.
    qreal yL = top;
    bool leftRows = false;
    if (!data.subtitle().isEmpty()) {
        page.text(QRectF(L, yL, hw + 54, 12), Tr::tr("EP Title: %1").arg(data.subtitle()),
                  page.font(8, true));
        yL += 12;
    }
    const auto row = [&](const QString& label, const QFont& labelFont, const QString& value) {
        page.text(QRectF(L, yL, 54, 12), label, labelFont);
        page.text(QRectF(L + 56, yL, hw, 12), value, page.fitted(value, 8, hw));
        page.line(L, L + 54 + hw, yL + 12);
        yL += 12;
        leftRows = true;
    };
    for (const auto& title : m_days->headerTitles) {
        row(QStringLiteral("%1:").arg(title->title()),
            page.fitted(title->title(), 8, 54, true, true),
            kestrin::unitParticipantNamesForUnitsForDepartmentParticipantTitleUUID(
                data, m_totals.units, title->departmentParticipantTitleUUID()));
    }
    if (!data.productionCompanyLocationUUID().isEmpty()) {
        // An office UUID whose record is gone still gets both rows: the address is blank and the
        // phone line reads "/".
        const auto office = kestrin::getRecordForUUID<kestrin::Location>(
            data, data.productionCompanyLocationUUID());
        row(Tr::tr("Prod Office:"), page.font(8, true),
            office ? kestrin::oneLineAddressOnly(*office) : QString());
        row(Tr::tr("Phone/Fax:"), page.font(8, true),
            QStringLiteral("%1/%2").arg(office ? office->phone() : QString(),
                                        office ? office->fax() : QString()));
    }
    const qreal right = L + hw + 5;
    page.label(QRectF(right, top, std::trunc(PW * 0.5 - 5), 12), "Date:", 8);
    page.text(QRectF(right + 80, top, hw, 12),
              m_reportDate.isEmpty()
                  ? QString()
                  : kestrin::localizedShortDateStringWithWeekdayForDays(1, m_reportDate),
              page.font(8));
    page.line(right, L + PW, top + 12);
    // The block ends below the taller column. With an EP title, three crew titles and an office,
    // yL is top + 72, so the rule is drawn there and startPos becomes top + 74; with no left rows
    // the date line decides, at top + 12.
    const qreal bottom = std::max(leftRows ? yL : 0.0, top + 12);
    page.fullWidthLine(bottom);
    page.startPos = bottom + 2;
    // startPos was moved by hand, so the room left has to be worked out again before the next
    // block relies on it.
    page.spaceLeft = page.bodyHeight() - (page.startPos - page.pageTop() - page.headerHeight());
}

}  // namespace tarvo
