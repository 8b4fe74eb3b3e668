/*
 * Builds the picker's rows once, in the constructor, and then just answers the view from them.
 * Boards are collected and sorted first, then each board's heading is followed by its sorted days.
 * The rows do not change afterwards, so showing newer records takes a new model.
 */
#include "app/production_reports/select_production_days_model.h"

#include "app/production_reports/production_reports_row_delegate.h"
#include "app/reports/report_sorting.h"
#include "kestrin/calendar/strip_board_day_record.h"
#include "kestrin/calendar/strip_board_day_repository.h"
#include "kestrin/calendar/strip_board_repository.h"
#include "kestrin/calendar/strip_board_visibility.h"
#include "kestrin/core/merge_sort.h"

#include <QSize>

namespace tarvo {

SelectProductionDaysModel::SelectProductionDaysModel(kestrin::Production& production,
                                                     QObject* parent)
    : QAbstractListModel(parent), m_boards(production), m_days(production) {
    kestrin::retainActiveAndApprovedStripBoards(production, m_boards.list());
    sortWithProductionComparison(production, m_boards.list(), &kestrin::sortByUnitThenPhase);
    // Shared by the labels of all days, across boards.
    ProductionReportBoardLookups lookups(production);
    for (const auto& board : m_boards) {
        // Added before the days are known, so a board with no days left to choose still shows its
        // heading.
        m_items.push_back(Item{board, nullptr, {}});
        kestrin::RecordList<kestrin::StripBoardDay> days;
        kestrin::retainStripBoardDaysNotInProductionReportForStripBoardUUID(
            production, days, board->stripBoardUUID());
        // True when the later day belongs before the earlier one: with numbers 3 then 1, the 1
        // moves ahead. Equal numbers give false and keep their order.
        kestrin::mergeSort(days, [](const auto& later, const auto& earlier) {
            return kestrin::sortByPhaseDayNumber(*later, *earlier) < 0;
        });
        for (const auto& day : days) {
            // Kept here as well as in the item, since m_days holds the model's use of the record.
            m_days.list().push_back(day);
            m_items.push_back(
                Item{nullptr, day,
                     ProductionReportDayLabels::forStripBoardDay(production, day.get(), lookups)});
        }
    }
}

int SelectProductionDaysModel::rowCount(const QModelIndex& parent) const {
    // A flat list: rows have no children.
    return parent.isValid() ? 0 : int(m_items.size());
}

QVariant SelectProductionDaysModel::data(const QModelIndex& index, int role) const {
    const Item* item = itemAt(index.row());
    if (!item) {
        return {};
    }
    if (role == Qt::DisplayRole) {
        return item->board ? item->board->title() : item->labels.title;
    }
    if (role == ProductionReportsRowDelegate::kHeadingRole) {
        return item->board != nullptr;
    }
    if (role == Qt::SizeHintRole) {
        return QSize(0, item->board ? kBoardRowHeight : kDayRowHeight);
    }
    return {};
}

const SelectProductionDaysModel::Item* SelectProductionDaysModel::itemAt(int row) const {
    // Checks the range, so an invalid index, whose row is -1, yields null and data answers with an
    // empty value.
    return row >= 0 && row < int(m_items.size()) ? &m_items[std::size_t(row)] : nullptr;
}

}  // namespace tarvo
