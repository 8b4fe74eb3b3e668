// The rows of a pick list: one title per entry, with a line about its other columns where the list
// has any, or one note per entry, and drags that only this list takes.

#pragma once

#include "app/common/drag_payload.h"
#include "app/list_editors/pick_list.h"

#include <QAbstractListModel>
#include <QColor>
#include <functional>

namespace tarvo {

// Main thread only. The list outlives the model.
class PickListModel : public QAbstractListModel {
    Q_OBJECT

public:
    // The line about an entry's other columns.
    static constexpr int DetailRole = Qt::UserRole + 1;

    using RowColors = std::function<std::pair<QColor, QColor>(const QVariantMap&)>;
    PickListModel(PickList& list, std::function<QString(const QVariantMap&)> describePayload,
                  RowColors rowColors = {}, QObject* parent = nullptr);
    // The rows are notes: they answer the note row's roles (never private; editable as the
    // entry's payload says).
    void setNoteRows(bool notes);
    // The rows are crew colour codes: they answer the colour code row's colour-text roles.
    void setColorCodeRows(bool colorCodes);
    void reload();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    Qt::DropActions supportedDropActions() const override { return Qt::MoveAction; }
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    bool canDropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                         const QModelIndex& parent) const override;
    bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                      const QModelIndex& parent) override;

private:
    PickList* m_list;
    std::function<QString(const QVariantMap&)> m_describePayload;
    RowColors m_rowColors;
    bool m_notes = false;
    bool m_colorCodes = false;
    mutable DragPayload m_drag;
};

}  // namespace tarvo
