// The list model of the projects window: one production the service holds for the user a row,
// its title the display text (a production without one reads "Untitled production") and the
// application's icon its decoration.

#pragma once

#include "app/service_client/account_client.h"

#include <QAbstractListModel>

namespace tarvo {

// Main thread only.
class OnlineProjectsModel : public QAbstractListModel {
    Q_OBJECT

public:
    using QAbstractListModel::QAbstractListModel;

    void setProjects(QList<OnlineProject> projects);
    const QList<OnlineProject>& projects() const { return m_projects; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    QList<OnlineProject> m_projects;
};

}  // namespace tarvo
