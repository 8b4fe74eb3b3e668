// The rows of the production reports list: every live report by date, oldest first, each followed
// by its shoot days in the order of their units. The model holds one use of every record it shows
// and gives them back when rebuilt or destroyed.

#pragma once

#include "app/production_reports/production_report_day_labels.h"
#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/production_report.h"
#include "kestrin/records/production_report_day.h"
#include "kestrin/records/strip_board_day.h"

#include <QAbstractListModel>
#include <vector>

namespace tarvo {

// Main thread only.
class ProductionReportsModel : public QAbstractListModel {
    Q_OBJECT

public:
    static constexpr int kReportRowHeight = 30;
    static constexpr int kDayRowHeight = 28;

    // A report row, or a day row with its shoot day (null when it is gone) and labels.
    struct Item {
        kestrin::ProductionReportPtr report;
        kestrin::ProductionReportDayPtr day;
        kestrin::StripBoardDayPtr stripBoardDay;
        ProductionReportDayLabels labels;
        bool isReport() const { return report != nullptr; }
    };

    explicit ProductionReportsModel(kestrin::Production& production, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    // Display: a report's title or a day's title; SizeHint: the row's height.
    QVariant data(const QModelIndex& index, int role) const override;

    // Reads every report and day again.
    void rebuild();
    const Item* itemAt(int row) const;
    // The report's row, then its days' rows; empty for a row that is not a report.
    std::pair<int, int> rowsOfReportAt(int row) const;
    // Takes the rows out, giving their reports and days back (deleted ones leave their caches).
    void removeRows(int first, int last, bool alsoDeleting);

private:
    kestrin::Production& m_production;
    kestrin::RetainedRecords<kestrin::ProductionReport> m_reports;
    kestrin::RetainedRecords<kestrin::ProductionReportDay> m_days;
    kestrin::RetainedRecords<kestrin::StripBoardDay> m_shootDays;
    std::vector<Item> m_items;
};

}  // namespace tarvo
