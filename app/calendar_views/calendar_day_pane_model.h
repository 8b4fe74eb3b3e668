// The rows of one day pane as a list model: unit, shoot-day and placed-strip rows with their
// texts and colours, the drag texts of the rows the user may drag, and drops between rows handed
// to the pane, which decides and writes.

#pragma once

#include "app/common/drag_payload.h"

#include <QAbstractListModel>

namespace tarvo {

class CalendarDayPane;

// Main thread only. The pane outlives the model until the model is detached.
class CalendarDayPaneModel : public QAbstractListModel {
    Q_OBJECT

public:
    static constexpr int kBaseRowHeight = 18;

    explicit CalendarDayPaneModel(CalendarDayPane& pane, QObject* parent = nullptr);
    ~CalendarDayPaneModel() override;

    CalendarDayPane& pane() const { return *m_pane; }
    // Shows another pane's rows instead (the pane it showed may go away first).
    void setPane(CalendarDayPane& pane);
    // Lets go of the pane for good (it may go away first): the model is empty from now on.
    void detach();
    bool isDetached() const { return m_detached; }

    // A row's index, checked against the pane's rows: the list asks for the row count (which is
    // logged) when it wants the count, not at every index it makes while it lays out and paints.
    QModelIndex index(int row, int column = 0,
                      const QModelIndex& parent = QModelIndex()) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    Qt::DropActions supportedDropActions() const override;
    Qt::DropActions supportedDragActions() const override;
    bool canDropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                         const QModelIndex& parent) const override;
    bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                      const QModelIndex& parent) override;

private:
    // Keeps the model told of the pane's row changes.
    void follow();

    CalendarDayPane* m_pane;
    bool m_detached = false;
    mutable DragPayload m_drag;  // made when a drag starts
};

}  // namespace tarvo
