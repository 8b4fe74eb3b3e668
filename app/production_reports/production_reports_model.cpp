#include "app/production_reports/production_reports_model.h"

#include "app/production_reports/production_reports_row_delegate.h"
#include "app/reports/production_report_cell_view.h"
#include "app/reports/report_sorting.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/notes/production_report_day_repository.h"
#include "kestrin/notes/production_report_repository.h"

#include <QSize>

namespace tarvo {

ProductionReportsModel::ProductionReportsModel(kestrin::Production& production, QObject* parent)
    : QAbstractListModel(parent), m_production(production) {}

ProductionReportsModel::~ProductionReportsModel() {
    releaseAll();
}

int ProductionReportsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_items.size());
}

QVariant ProductionReportsModel::data(const QModelIndex& index, int role) const {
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
    releaseAll();
    kestrin::RecordList<kestrin::ProductionReport> reports;
    kestrin::retainProductionReportsAll(m_production, reports);
    kestrin::mergeSort(reports, [](const auto& later, const auto& earlier) {
        return kestrin::sortProductionReportsByDate(*later, *earlier) < 0;
    });
    for (const auto& report : reports) {
        m_items.push_back(Item{report, nullptr, nullptr, {}});
        kestrin::RecordList<kestrin::ProductionReportDay> days;
        kestrin::retainProductionReportDaysForProductionReportUUID(m_production, days,
                                                                   report->productionReportUUID());
        sortWithProductionComparison(m_production, days,
                                     &kestrin::sortProductionReportDayByUnitSortOrder);
        for (const auto& day : days) {
            Item item{nullptr,
                      day,
                      kestrin::retainRecordForUUID<kestrin::StripBoardDay>(
                          m_production, day->stripBoardDayUUID()),
                      {}};
            item.labels =
                ProductionReportDayLabels::forStripBoardDay(m_production, item.stripBoardDay.get());
            m_items.push_back(std::move(item));
        }
    }
    endResetModel();
}

const ProductionReportsModel::Item* ProductionReportsModel::itemAt(int row) const {
    return row >= 0 && row < int(m_items.size()) ? &m_items[std::size_t(row)] : nullptr;
}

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

void ProductionReportsModel::removeRows(int first, int last, bool alsoDeleting) {
    if (first < 0 || last < first || last >= int(m_items.size())) {
        return;
    }
    beginRemoveRows(QModelIndex(), first, last);
    for (int row = first; row <= last; ++row) {
        release(m_items[std::size_t(row)], alsoDeleting);
    }
    m_items.erase(m_items.begin() + first, m_items.begin() + last + 1);
    endRemoveRows();
}

void ProductionReportsModel::release(const Item& item, bool alsoDeleting) {
    const auto give = [this, alsoDeleting](const auto& record, bool deleting) {
        if (record) {
            using R = typename std::decay_t<decltype(record)>::element_type;
            kestrin::releaseRecords(m_production, kestrin::RecordList<R>{record},
                                    alsoDeleting && deleting);
        }
    };
    give(item.report, true);
    give(item.day, true);
    give(item.stripBoardDay, false);
}

void ProductionReportsModel::releaseAll() {
    for (const Item& item : m_items) {
        release(item, false);
    }
    m_items.clear();
}

}  // namespace tarvo
