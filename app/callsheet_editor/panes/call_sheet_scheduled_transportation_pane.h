// The scheduled transportation of the "Transportation" tab: the day's general transportation
// lines by time, a new line stamped with the time of adding, a delete after a
// question about that line, and a line moved to its place when its time changes.

#pragma once

#include "app/callsheet_editor/panes/scheduled_transportation_model.h"
#include "app/callsheet_panels/call_sheet_pane.h"
#include "app/shell/dialogs/popover.h"

#include <QPointer>
#include <QRect>
#include <QTime>
#include <memory>

class QPushButton;
class QTableView;

namespace tarvo {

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
    QRect cellRect(int row, int column) const;
    // Offers to add a typed type that is not in the list; the answer acts on that line.
    void offerType(int row, const QString& title);
    void typeAnswered(const QString& lineUUID, const QString& title, bool yes);

    std::unique_ptr<ScheduledTransportationModel> m_model;
    QTableView* m_table = nullptr;
    QPushButton* m_cmdAdd = nullptr;
    QPointer<Popover> m_popover;
};

}  // namespace tarvo
