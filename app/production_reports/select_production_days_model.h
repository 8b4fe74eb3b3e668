// The rows of the day picker: each active, approved stripboard by unit and phase as a heading,
// followed by its shoot days that no live production report covers, by phase day number. The
// model holds one use of every record it shows.

#pragma once

#include "app/production_reports/production_report_day_labels.h"
#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/strip_board.h"
#include "kestrin/records/strip_board_day.h"

#include <QAbstractListModel>

namespace tarvo {

// Main thread only.
class SelectProductionDaysModel : public QAbstractListModel {
    Q_OBJECT

public:
    static constexpr int kBoardRowHeight = 30;
    static constexpr int kDayRowHeight = 28;

    // A board heading, or a shoot day with its labels.
    struct Item {
        kestrin::StripBoardPtr board;
        kestrin::StripBoardDayPtr day;
        ProductionReportDayLabels labels;
    };

    explicit SelectProductionDaysModel(kestrin::Production& production, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    // Display: the board's title or the day's title; SizeHint: the row's height.
    QVariant data(const QModelIndex& index, int role) const override;

    const Item* itemAt(int row) const;

private:
    kestrin::RetainedRecords<kestrin::StripBoard> m_boards;
    kestrin::RetainedRecords<kestrin::StripBoardDay> m_days;
    std::vector<Item> m_items;
};

}  // namespace tarvo
