/*
 * Serves a BannerList to item views by row through a reference, so the list must be alive whenever
 * a view asks for data. The model keeps no copy of the rows and hears nothing from the list.
 * Whoever changes the list calls reload() or rowChanged() afterwards, or the view goes on showing
 * the old rows.
 */
#include "app/stripboards/styles/banner_list_model.h"

#include <QBrush>
#include <QSize>

namespace tarvo {

BannerListModel::BannerListModel(BannerList& banners, QObject* parent)
    : QAbstractListModel(parent), m_banners(banners) {}

void BannerListModel::reload() {
    beginResetModel();
    endResetModel();
}

void BannerListModel::rowChanged(int row) {
    Q_EMIT dataChanged(index(row), index(row));
}

int BannerListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_banners.count();
}

QVariant BannerListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) {
        return QVariant();
    }
    switch (role) {
        case Qt::DisplayRole:
            return m_banners.title(index.row());
        case Qt::BackgroundRole:
            // The list numbers a banner's colours 0 background, 1 border, 2 text.
            return QBrush(m_banners.color(index.row(), 0));
        case Qt::ForegroundRole:
            return QBrush(m_banners.color(index.row(), 2));
        case kBorderColorRole:
            return m_banners.color(index.row(), 1);
        case Qt::SizeHintRole:
            return QSize(0, 30);
        default:
            return QVariant();
    }
}

}  // namespace tarvo
