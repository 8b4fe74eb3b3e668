// The picker of shoot days for a production report: the active, approved stripboards with their
// days that no report covers yet. Save hands the chosen days (headings left out) to the opener;
// the picker writes nothing.

#pragma once

#include "app/production_reports/select_production_days_model.h"
#include "kestrin/records/production_report.h"

#include <QStringList>
#include <QWidget>

class QListView;
class QPushButton;

namespace tarvo {

// Main thread only.
class SelectProductionDaysViewController : public QWidget {
    Q_OBJECT

public:
    SelectProductionDaysViewController(kestrin::Production& production,
                                       const kestrin::ProductionReportPtr& report,
                                       QWidget* parent = nullptr);

    void save();
    void cancel();

    const kestrin::ProductionReportPtr& productionReport() const { return m_report; }
    QListView* tvSelections() const { return m_tvSelections; }
    QPushButton* cmdSave() const { return m_cmdSave; }
    QPushButton* cmdCancel() const { return m_cmdCancel; }
    SelectProductionDaysModel& model() { return m_model; }

Q_SIGNALS:
    void selectProductionDaysViewWantsToCancel();
    // The keys of the chosen shoot days in row order.
    void selectProductionDaysViewWantsToSelectStripBoardDays(const QStringList& stripBoardDayUUIDs,
                                                             const kestrin::ProductionReportPtr&);

private:
    kestrin::ProductionReportPtr m_report;
    SelectProductionDaysModel m_model;
    QListView* m_tvSelections = nullptr;
    QPushButton* m_cmdSave = nullptr;
    QPushButton* m_cmdCancel = nullptr;
};

}  // namespace tarvo
