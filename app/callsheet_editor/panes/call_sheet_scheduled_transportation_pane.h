// The scheduled transportation of the "Transportation" tab: the day's general transportation
// lines by time, a new line stamped with the time of adding (managers only), a delete after a
// question about that line, and a line moved to its place when its time changes.

#pragma once

#include "app/callsheet_editor/call_sheet_pane.h"
#include "app/callsheet_editor/panes/scheduled_transportation_model.h"
#include "app/shell/dialogs/alert_view_controller_delegate.h"
#include "app/shell/dialogs/popover.h"

#include <QPointer>
#include <QTime>
#include <memory>

class QPushButton;
class QTableView;

namespace tarvo {

// Main thread only.
class CallSheetScheduledTransportationPane : public CallSheetPane,
                                             public AlertViewControllerDelegate {
    Q_OBJECT

public:
    explicit CallSheetScheduledTransportationPane(QWidget* parent = nullptr);
    ~CallSheetScheduledTransportationPane() override;

    void setStripBoardDay(const kestrin::StripBoardDayPtr& stripBoardDay) override;
    void cleanHouse() override;

    // The add action: a new line at `now` (the time of day, whole seconds), scrolled into view.
    void add(const QTime& now = QTime::currentTime());
    // Asks before deleting the line of the row; the answer acts on that line.
    void askToDelete(int row);

    void alertViewControllerDidClickButton(AlertViewController* alert, qint64 button) override;

    ScheduledTransportationModel* model() const { return m_model.get(); }
    QTableView* table() const { return m_table; }
    QPushButton* cmdAdd() const { return m_cmdAdd; }
    Popover* popover() const { return m_popover; }

private:
    void showAlert(AlertViewController* alert, int row, int column);

    std::unique_ptr<ScheduledTransportationModel> m_model;
    QTableView* m_table = nullptr;
    QPushButton* m_cmdAdd = nullptr;
    QPointer<Popover> m_popover;
};

}  // namespace tarvo
