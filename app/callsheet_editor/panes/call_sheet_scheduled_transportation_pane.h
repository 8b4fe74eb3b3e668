// The scheduled transportation of the "Transportation" tab: the day's general transportation
// lines by time, a new line stamped with the time of adding (managers only), a delete after a
// question about that line, and a line moved to its place when its time changes.

#pragma once

#include "app/callsheet_editor/panes/scheduled_transportation_model.h"
#include "app/callsheet_panels/call_sheet_pane.h"
#include "app/shell/dialogs/popover.h"

#include <QPointer>
#include <QTime>
#include <functional>
#include <memory>

class QPushButton;
class QTableView;

namespace tarvo {

class AlertViewController;

// Main thread only.
class CallSheetScheduledTransportationPane : public CallSheetPane {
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

    ScheduledTransportationModel* model() const { return m_model.get(); }
    QTableView* table() const { return m_table; }
    QPushButton* cmdAdd() const { return m_cmdAdd; }
    Popover* popover() const { return m_popover; }

private:
    // Shows the alert below the cell; a click closes it, and button 1 ("Yes") then calls `onYes`
    // while the pane and its model live.
    void showAlert(AlertViewController* alert, int row, int column, std::function<void()> onYes);
    // The answer "Yes" to adding the typed transportation type to the list.
    void addTypeAnswered(const QString& lineUUID, const QString& title);

    std::unique_ptr<ScheduledTransportationModel> m_model;
    QTableView* m_table = nullptr;
    QPushButton* m_cmdAdd = nullptr;
    QPointer<Popover> m_popover;
};

}  // namespace tarvo
