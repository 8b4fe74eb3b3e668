// The model of the call sheet's elements pane: one row per department, element or strip row.

#pragma once

#include "app/callsheet_panels/call_sheet_element_rows.h"

#include <QAbstractListModel>

namespace tarvo {

// Main thread only. The rows outlive the model.
class CallSheetElementsModel : public QAbstractListModel {
    Q_OBJECT

public:
    enum Role {
        KindRole = Qt::UserRole + 100,  // CallSheetElementRow::Kind as an int
        DescriptionRole,                // an element's description
        NotesRole,                      // a strip row's booking notes
        CharacterRole,                  // a strip row's character
    };

    explicit CallSheetElementsModel(CallSheetElementRows& rows, QObject* parent = nullptr)
        : QAbstractListModel(parent), m_rows(&rows) {}

    void reload() {
        beginResetModel();
        endResetModel();
    }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override {
        return parent.isValid() ? 0 : m_rows->count();
    }
    QVariant data(const QModelIndex& index, int role) const override {
        const CallSheetElementRow* row = m_rows->at(index.row());
        if (!row) {
            return {};
        }
        switch (role) {
            case Qt::DisplayRole:
                return row->title;
            case KindRole:
                return static_cast<int>(row->kind);
            case DescriptionRole:
                return row->description;
            case NotesRole:
                return row->notes;
            case CharacterRole:
                return row->character;
            default:
                return {};
        }
    }

private:
    CallSheetElementRows* m_rows;
};

}  // namespace tarvo
