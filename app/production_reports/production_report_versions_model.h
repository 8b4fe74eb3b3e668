// The rows of the report editor's versions table: one per version in the editor's order, its label
// the display text and its colour the background.

#pragma once

#include "kestrin/core/repository.h"
#include "kestrin/records/production_report_version.h"

#include <QAbstractListModel>

namespace tarvo {

// Main thread only.
class ProductionReportVersionsModel : public QAbstractListModel {
    Q_OBJECT

public:
    // `versions` is the editor's list; it outlives the model.
    explicit ProductionReportVersionsModel(
        const kestrin::RecordList<kestrin::ProductionReportVersion>& versions,
        QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    // The list changed as a whole.
    void reload();

private:
    const kestrin::RecordList<kestrin::ProductionReportVersion>& m_versions;
};

}  // namespace tarvo
