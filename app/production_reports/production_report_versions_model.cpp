/*
 * Shows the editor's versions as rows without copying them: each request reads the list as it is
 * at that moment. A change to the list therefore has to be followed by reload(), which makes the
 * attached views ask again.
 */
#include "app/production_reports/production_report_versions_model.h"

#include "app/callsheet_editor/call_sheet_versions_model.h"

#include <QColor>

namespace tarvo {

ProductionReportVersionsModel::ProductionReportVersionsModel(
    const kestrin::RecordList<kestrin::ProductionReportVersion>& versions, QObject* parent)
    : QAbstractListModel(parent), m_versions(versions) {}

int ProductionReportVersionsModel::rowCount(const QModelIndex& parent) const {
    // The list is flat, so a row has no children.
    return parent.isValid() ? 0 : int(m_versions.size());
}

QVariant ProductionReportVersionsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= int(m_versions.size())) {
        return {};
    }
    const auto& version = m_versions[std::size_t(index.row())];
    if (role == Qt::DisplayRole) {
        return version->version();
    }
    if (role == Qt::BackgroundRole) {
        return CallSheetVersionsModel::colorFromStoredText(version->versionColor());
    }
    return {};
}

void ProductionReportVersionsModel::reload() {
    // Nothing happens between the two calls because the list has already changed.
    beginResetModel();
    endResetModel();
}

}  // namespace tarvo
