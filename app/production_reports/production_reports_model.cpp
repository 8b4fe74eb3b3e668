/*
 * Flattens the production's reports into one list, sorted by date, in which each report's heading
 * row is followed directly by the rows of its days in unit order. rebuild() reads everything anew,
 * while removeRows() takes rows out without reading again. Finding the rows of a report relies on
 * this layout alone. The records behind the rows are kept in three holders, which have to be kept
 * in step with the rows.
 */
#include "app/production_reports/production_reports_model.h"

#include "app/production_reports/production_reports_row_delegate.h"
#include "app/reports/production_report_cell_view.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/notes/production_report_day_repository.h"
#include "kestrin/notes/production_report_repository.h"

#include <QHash>
#include <QSize>
#include <algorithm>

namespace tarvo {

ProductionReportsModel::ProductionReportsModel(kestrin::Production& production, QObject* parent)
    : QAbstractListModel(parent),
      m_production(production),
      m_reports(production),
      m_days(production),
      m_shootDays(production) {}

int ProductionReportsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_items.size());
}

QVariant ProductionReportsModel::data(const QModelIndex& index, int role) const {
    // An invalid index has row -1, for which itemAt gives null, so it needs no test of its own.
    const Item* item = itemAt(index.row());
    if (!item) {
        return {};
    }
    if (role == Qt::DisplayRole) {
        return item->isReport() ? ProductionReportCellView::titleForProductionReport(*item->report)
                                : item->labels.title;
    }
    if (role == ProductionReportsRowDelegate::kHeadingRole) {
        return item->isReport();
    }
    if (role == Qt::SizeHintRole) {
        return QSize(0, item->isReport() ? kReportRowHeight : kDayRowHeight);
    }
    return {};
}

void ProductionReportsModel::rebuild() {
    beginResetModel();
    m_items.clear();
    // The holders are emptied only after the rows, so no row is left pointing at a released
    // record.
    m_reports.release();
    m_days.release();
    m_shootDays.release();
    kestrin::retainProductionReportsAll(m_production, m_reports.list());
    kestrin::sortProductionReportsByDate(m_reports.list());
    // Every report's days and their shoot days are read at once; the shoot days, boards and
    // units stay cached while the days are sorted, so the unit order reads them from the cache.
    kestrin::retainProductionReportDaysAll(m_production, m_days.list());
    kestrin::retainStripBoardDaysOfProductionReportDays(m_production, m_shootDays.list());
    QHash<QString, kestrin::RecordList<kestrin::ProductionReportDay>> daysOfReport;
    for (const auto& day : m_days) {
        daysOfReport[day->productionReportUUID()].push_back(day);
    }
    QHash<QString, kestrin::StripBoardDayPtr> shootDays;
    ProductionReportBoardLookups lookups(m_production);
    for (const auto& shootDay : m_shootDays) {
        shootDays.insert(shootDay->stripBoardDayUUID(), shootDay);
        // The result is dropped on purpose: the call gets the board looked up before the labels
        // below ask the same `lookups` for it.
        lookups.of(shootDay->stripBoardUUID());
    }
    for (const auto& report : m_reports) {
        m_items.push_back(Item{report, nullptr, nullptr, {}});
        // A report without days gets an empty list here and so shows as a heading row alone.
        kestrin::RecordList<kestrin::ProductionReportDay>& days =
            daysOfReport[report->productionReportUUID()];
        kestrin::sortProductionReportDaysByUnitSortOrder(m_production, days);
        for (const auto& day : days) {
            // When the shoot day is gone, value() gives null and the labels are made from a null
            // day; the row itself stays.
            Item item{nullptr, day, shootDays.value(day->stripBoardDayUUID()), {}};
            item.labels = ProductionReportDayLabels::forStripBoardDay(
                m_production, item.stripBoardDay.get(), lookups);
            m_items.push_back(std::move(item));
        }
    }
    endResetModel();
}

const ProductionReportsModel::Item* ProductionReportsModel::itemAt(int row) const {
    // The pointer leads into m_items, so it must not be kept across rebuild() or removeRows().
    return row >= 0 && row < int(m_items.size()) ? &m_items[std::size_t(row)] : nullptr;
}

// Gives the first and last row, both included, by walking down to the next heading. A report at
// row 4 with two days gives {4, 6}, one without days {4, 4}, and a day's row or a row out of range
// {-1, -1}.
std::pair<int, int> ProductionReportsModel::rowsOfReportAt(int row) const {
    const Item* item = itemAt(row);
    if (!item || !item->isReport()) {
        return {-1, -1};
    }
    int last = row;
    while (itemAt(last + 1) && !itemAt(last + 1)->isReport()) {
        ++last;
    }
    return {row, last};
}

// Both bounds are included, and a range out of bounds does nothing, so the {-1, -1} of
// rowsOfReportAt can be passed straight in. Shoot days stay held until the next rebuild().
void ProductionReportsModel::removeRows(int first, int last, bool alsoDeleting) {
    if (first < 0 || last < first || last >= int(m_items.size())) {
        return;
    }
    // Takes the record out of its holder's list before releasing it, so that the holder does not
    // release it a second time later. A record the holder does not have is left alone.
    const auto takeOut = [this, alsoDeleting](auto& held, const auto& record) {
        auto& list = held.list();
        const auto found = std::find(list.begin(), list.end(), record);
        if (found != list.end()) {
            list.erase(found);
            using R = typename std::decay_t<decltype(record)>::element_type;
            kestrin::releaseRecords(m_production, kestrin::RecordList<R>{record}, alsoDeleting);
        }
    };
    beginRemoveRows(QModelIndex(), first, last);
    for (int row = first; row <= last; ++row) {
        const Item& item = m_items[std::size_t(row)];
        if (item.report) {
            takeOut(m_reports, item.report);
        }
        if (item.day) {
            takeOut(m_days, item.day);
        }
    }
    // The rows go last because the loop above works with references into them. erase() stops
    // before its end position, hence the + 1.
    m_items.erase(m_items.begin() + first, m_items.begin() + last + 1);
    endRemoveRows();
}

}  // namespace tarvo
