/*
 * Shows the model's rows in a list, with a label over each board heading and a day cell over each
 * shoot day, and turns the selection into a list of day keys. The rows come from the model, which
 * the constructor reads once to build the cells. The two buttons call save() and cancel(), which
 * only emit a signal: neither closes the widget, so its opener must act on them.
 */
#include "app/production_reports/select_production_days_view_controller.h"

#include "app/production_reports/production_report_stripboard_day_cell_view.h"
#include "app/production_reports/production_reports_row_delegate.h"
#include "app/production_reports/tr.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace tarvo {

using production_reports::Tr;

SelectProductionDaysViewController::SelectProductionDaysViewController(
    kestrin::Production& production, const kestrin::ProductionReportPtr& report, QWidget* parent)
    : QWidget(parent), m_report(report), m_model(production) {
    setObjectName(QStringLiteral("SelectProductionDaysViewController"));
    setWindowTitle(Tr::tr("Select Shoot Days"));
    auto* layout = new QVBoxLayout(this);
    m_tvSelections = new QListView(this);
    m_tvSelections->setObjectName(QStringLiteral("tvSelections"));
    m_tvSelections->setModel(&m_model);
    m_tvSelections->setItemDelegate(new ProductionReportsRowDelegate(m_tvSelections));
    m_tvSelections->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_tvSelections->setMinimumSize(520, 320);
    layout->addWidget(m_tvSelections);
    // Cells are made once, for the rows the model holds now; nothing here makes them for rows that
    // come later.
    for (int row = 0; row < m_model.rowCount(); ++row) {
        const auto* item = m_model.itemAt(row);
        QWidget* cell = nullptr;
        if (item->board) {
            auto* heading = new QLabel(item->board->title());
            heading->setContentsMargins(6, 0, 0, 0);
            cell = heading;
        } else {
            auto* dayCell = new ProductionReportStripboardDayCellView(row);
            dayCell->setLabels(item->labels);
            cell = dayCell;
        }
        // The cell covers its row, so without this it would take the clicks that the list needs
        // for selecting.
        cell->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_tvSelections->setIndexWidget(m_model.index(row), cell);
    }

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    m_cmdCancel = new QPushButton(Tr::tr("Cancel"), this);
    m_cmdSave = new QPushButton(Tr::tr("Save"), this);
    m_cmdSave->setDefault(true);
    m_cmdSave->setEnabled(false);
    buttons->addWidget(m_cmdCancel);
    buttons->addWidget(m_cmdSave);
    layout->addLayout(buttons);
    // The selection model exists only since setModel, so this connection must come after it.
    connect(m_tvSelections->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { m_cmdSave->setEnabled(m_tvSelections->selectionModel()->hasSelection()); });
    connect(m_cmdCancel, &QPushButton::clicked, this, [this] { cancel(); });
    connect(m_cmdSave, &QPushButton::clicked, this, [this] { save(); });
}

void SelectProductionDaysViewController::save() {
    QModelIndexList rows = m_tvSelections->selectionModel()->selectedRows();
    // selectedRows follows the order of selection, not of the list: row 5 picked before row 2 must
    // still give 2, 5.
    std::sort(rows.begin(), rows.end(),
              [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    QStringList days;
    for (const QModelIndex& index : rows) {
        const auto* item = m_model.itemAt(index.row());
        // Headings carry no day and are skipped, so a selection of headings alone would emit an
        // empty list.
        if (item && item->day) {
            days.append(item->day->stripBoardDayUUID());
        }
    }
    Q_EMIT selectProductionDaysViewWantsToSelectStripBoardDays(days, m_report);
}

void SelectProductionDaysViewController::cancel() {
    Q_EMIT selectProductionDaysViewWantsToCancel();
}

}  // namespace tarvo
