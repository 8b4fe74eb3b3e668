// The shared part of the list models with one row per record of a list that the owner keeps (the
// scenes window's lists, a call-sheet note list, the cover sets): the record of a row, the drag
// text of rows that may be dragged ("<Kind>:<key>"), and the move of dragged rows within the list,
// told to the views row by row.

#pragma once

#include "app/common/drag_reorder.h"
#include "kestrin/core/repository.h"

#include <QAbstractListModel>
#include <QMimeData>

namespace tarvo {

// Main thread only. The list outlives the model or is taken away with setRecords(nullptr).
template <class R>
class RecordRowsModel : public QAbstractListModel {
public:
    // `dragKind` names the rows in their drag texts ("Note", "SceneShot", ...).
    explicit RecordRowsModel(QString dragKind, QObject* parent = nullptr)
        : QAbstractListModel(parent), m_dragKind(std::move(dragKind)) {}

    void setRecords(kestrin::RecordList<R>* records) {
        beginResetModel();
        m_records = records;
        recordsReset();
        endResetModel();
    }
    kestrin::RecordList<R>* records() const { return m_records; }
    std::shared_ptr<R> recordAt(int row) const {
        if (!m_records || row < 0 || row >= static_cast<int>(m_records->size())) {
            return nullptr;
        }
        return (*m_records)[static_cast<size_t>(row)];
    }
    // Whether rows may be dragged now.
    void setDragAllowed(bool allowed) { m_dragAllowed = allowed; }
    bool dragAllowed() const { return m_dragAllowed; }
    // The record list grew or shrank at its end or anywhere: the views reload.
    void reload() {
        beginResetModel();
        recordsReset();
        endResetModel();
    }
    void refreshRow(int row) {
        if (row >= 0 && row < rowCount()) {
            Q_EMIT dataChanged(index(row), index(row));
        }
    }
    void refreshRows() {
        if (rowCount() > 0) {
            Q_EMIT dataChanged(index(0), index(rowCount() - 1));
        }
    }
    // A record appended to the list's end: the views insert its row.
    void appendRecord(const std::shared_ptr<R>& record) {
        if (!m_records) {
            return;
        }
        const int row = rowCount();
        beginInsertRows(QModelIndex(), row, row);
        m_records->push_back(record);
        endInsertRows();
    }
    // Removes the row's record from the list.
    void removeRecordAt(int row) {
        if (!recordAt(row)) {
            return;
        }
        beginRemoveRows(QModelIndex(), row, row);
        m_records->erase(m_records->begin() + row);
        endRemoveRows();
    }
    // Moves the rows the dragged texts name for a drop at `dropRow`; answers whether one moved.
    bool moveDraggedRows(const QStringList& texts, int dropRow) {
        if (!m_records) {
            return false;
        }
        const auto moves = moveDraggedRecords(
            *m_records, texts, dropRow,
            [this](int from, int to) {
                // Qt names the row the moved row ends up before, counted before the move.
                beginMoveRows(QModelIndex(), from, from, QModelIndex(), to > from ? to + 1 : to);
            },
            [this] { endMoveRows(); });
        return !moves.empty();
    }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override {
        return parent.isValid() || !m_records ? 0 : static_cast<int>(m_records->size());
    }
    Qt::ItemFlags flags(const QModelIndex& index) const override {
        Qt::ItemFlags flags = QAbstractListModel::flags(index);
        if (index.isValid() && m_dragAllowed) {
            flags |= Qt::ItemIsDragEnabled;
        }
        return flags;
    }
    QStringList mimeTypes() const override { return {QStringLiteral("text/plain")}; }
    QMimeData* mimeData(const QModelIndexList& indexes) const override {
        QStringList texts;
        for (const QModelIndex& index : indexes) {
            if (const auto record = recordAt(index.row()); record && m_dragAllowed) {
                texts.append(dragTextForRecord(m_dragKind, record->key()));
            }
        }
        return newDragTextPayload(texts);
    }
    Qt::DropActions supportedDragActions() const override { return Qt::MoveAction; }
    Qt::DropActions supportedDropActions() const override { return Qt::MoveAction; }

protected:
    // Runs inside every reset, for models that keep looked-up facts of the rows.
    virtual void recordsReset() {}

private:
    QString m_dragKind;
    kestrin::RecordList<R>* m_records = nullptr;
    bool m_dragAllowed = false;
};

}  // namespace tarvo
