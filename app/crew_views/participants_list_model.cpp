#include "app/crew_views/participants_list_model.h"

#include <QFont>

namespace tarvo {

ParticipantsListModel::ParticipantsListModel(ParticipantsList& list, QObject* parent)
    : QAbstractListModel(parent), m_list(list) {}

int ParticipantsListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_list.rowCount();
}

QVariant ParticipantsListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_list.rowCount()) {
        return {};
    }
    const ParticipantRow& row = m_list.rows()[static_cast<size_t>(index.row())];
    switch (role) {
        case Qt::DisplayRole:
            if (row.isHeading()) {
                return row.heading;
            }
            return m_list.showsNotifyButton(index.row())
                       ? fullNameOfRow(row) + QStringLiteral("  \u2709")
                       : fullNameOfRow(row);
        case Qt::FontRole:
            if (row.isHeading()) {
                QFont font;
                font.setBold(true);
                return font;
            }
            return {};
        case kHeadingRole:
            return row.isHeading();
        default:
            return {};
    }
}

Qt::ItemFlags ParticipantsListModel::flags(const QModelIndex& index) const {
    if (!index.isValid() || index.row() >= m_list.rowCount()) {
        return Qt::NoItemFlags;
    }
    if (m_list.rows()[static_cast<size_t>(index.row())].isHeading()) {
        return Qt::ItemIsEnabled;
    }
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

void ParticipantsListModel::refresh(const QString& searchText) {
    beginResetModel();
    m_list.refresh(searchText);
    endResetModel();
}

void ParticipantsListModel::cleanHouse() {
    beginResetModel();
    m_list.cleanHouse();
    endResetModel();
}

}  // namespace tarvo
