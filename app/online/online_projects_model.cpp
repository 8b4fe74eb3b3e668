#include "app/online/online_projects_model.h"

#include <QApplication>
#include <QIcon>

namespace tarvo {

void OnlineProjectsModel::setProjects(QList<OnlineProject> projects) {
    beginResetModel();
    m_projects = std::move(projects);
    endResetModel();
}

int OnlineProjectsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_projects.size());
}

QVariant OnlineProjectsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_projects.size()) {
        return {};
    }
    const OnlineProject& project = m_projects.at(index.row());
    switch (role) {
        case Qt::DisplayRole:
            return project.title;
        case Qt::DecorationRole:
            return QApplication::windowIcon();
        case Qt::ToolTipRole:
            return project.productionUUID;
        default:
            return {};
    }
}

}  // namespace tarvo
