// The extras window's list.

#include "app/characters/extra_types_model.h"

#include "kestrin/cast/extra_type_edits.h"
#include "kestrin/cast/extra_type_repository.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/core/search_text.h"

namespace tarvo {

namespace {

// Holds the listed extra types as shared records, with one use taken in the production for each
// row. Whatever drops a row, be it a rebuild, a removal, emptying the list or the destructor, must
// give that use back exactly once. Rebuilding and adding both sort with this comparison, which is
// true when its first argument's title sorts before the second's. Qt's begin and end calls enclose
// each change of the rows, so attached views never see a half-changed list.
bool titleBefore(const kestrin::ExtraTypePtr& later, const kestrin::ExtraTypePtr& earlier) {
    return kestrin::sortByTitle(*later, *earlier) < 0;
}

}  // namespace

ExtraTypesModel::ExtraTypesModel(kestrin::Production& production, QObject* parent)
    : QAbstractListModel(parent), m_production(production) {}

// After cleanHouse() the list is empty, so no use is given back twice.
ExtraTypesModel::~ExtraTypesModel() {
    kestrin::releaseRecords(m_production, m_extraTypes, false);
}

void ExtraTypesModel::cleanHouse() {
    beginResetModel();
    kestrin::releaseRecords(m_production, m_extraTypes, false);
    m_extraTypes.clear();
    endResetModel();
}

void ExtraTypesModel::refresh(const QString& searchText) {
    beginResetModel();
    kestrin::releaseRecords(m_production, m_extraTypes, false);
    m_extraTypes.clear();
    kestrin::RecordList<kestrin::ExtraType> all;
    // Takes a use of every type, listed or not. With 5 types of which 2 match, the other 3 collect
    // in hidden and are given back below; without that their uses would stay taken.
    kestrin::retainRecordsAll(m_production, all);
    const QString prefix = kestrin::searchText(searchText);
    kestrin::RecordList<kestrin::ExtraType> hidden;
    for (const auto& type : all) {
        if (prefix.isEmpty() || kestrin::searchTextStarts(type->title(), prefix)) {
            m_extraTypes.push_back(type);
        } else {
            hidden.push_back(type);
        }
    }
    kestrin::releaseRecords(m_production, hidden, false);
    kestrin::mergeSort(m_extraTypes, titleBefore);
    endResetModel();
}

// Takes any number, including the -1 of an invalid index, and gives null outside the list.
kestrin::ExtraTypePtr ExtraTypesModel::extraTypeAt(int row) const {
    return row >= 0 && row < rowCount() ? m_extraTypes[static_cast<size_t>(row)] : nullptr;
}

int ExtraTypesModel::rowOfExtraTypeUUID(const QString& extraTypeUUID) const {
    for (int row = 0; row < rowCount(); ++row) {
        if (m_extraTypes[static_cast<size_t>(row)]->extraTypeUUID() == extraTypeUUID) {
            return row;
        }
    }
    return -1;
}

QStringList ExtraTypesModel::extraTypeUUIDs() const {
    QStringList keys;
    for (const auto& type : m_extraTypes) {
        keys.append(type->extraTypeUUID());
    }
    return keys;
}

int ExtraTypesModel::addExtraType() {
    // Stored and cached with one use, which the list gives back when it lets the row go.
    const auto type = kestrin::addExtraType(m_production, QString());
    if (!type) {
        return -1;
    }
    // beginInsertRows() needs the final row while the model still has its old content, so the
    // place is found in a sorted copy that is moved in afterwards. The search compares pointers,
    // not titles, so other untitled types are not mistaken for the new one.
    auto sorted = m_extraTypes;
    sorted.push_back(type);
    kestrin::mergeSort(sorted, titleBefore);
    const int row =
        static_cast<int>(std::find(sorted.begin(), sorted.end(), type) - sorted.begin());
    beginInsertRows(QModelIndex(), row, row);
    m_extraTypes = std::move(sorted);
    endInsertRows();
    return row;
}

void ExtraTypesModel::extraTypeChanged(const QString& extraTypeUUID) {
    const int row = rowOfExtraTypeUUID(extraTypeUUID);
    if (row >= 0) {
        Q_EMIT dataChanged(index(row), index(row));
    }
}

void ExtraTypesModel::removeExtraType(const QString& extraTypeUUID) {
    const int row = rowOfExtraTypeUUID(extraTypeUUID);
    // An unknown key is normal: the window that deletes a type calls this directly and also
    // through the deletion signal, and the second call ends here.
    if (row < 0) {
        return;
    }
    beginRemoveRows(QModelIndex(), row, row);
    // This copy keeps the record at hand for the release after its entry is erased.
    const auto type = m_extraTypes[static_cast<size_t>(row)];
    m_extraTypes.erase(m_extraTypes.begin() + row);
    kestrin::releaseRecords(m_production, kestrin::RecordList<kestrin::ExtraType>{type}, false);
    endRemoveRows();
}

int ExtraTypesModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_extraTypes.size());
}

QVariant ExtraTypesModel::data(const QModelIndex& index, int role) const {
    const auto type = extraTypeAt(index.row());
    if (!index.isValid() || !type) {
        return QVariant();
    }
    switch (role) {
        case Qt::DisplayRole:
            return type->title();
        case DescriptionRole:
            return type->description();
        default:
            return QVariant();
    }
}

}  // namespace tarvo
