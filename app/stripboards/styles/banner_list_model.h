// The banners list as an item model: each banner's title on its background, in its text colour,
// with its border colour.

#pragma once

#include "app/stripboards/styles/banner_list.h"

#include <QAbstractListModel>

namespace tarvo {

class BannerListModel : public QAbstractListModel {
    Q_OBJECT

public:
    static constexpr int kBorderColorRole = Qt::UserRole + 1;

    explicit BannerListModel(BannerList& banners, QObject* parent = nullptr);
    void reload();
    void rowChanged(int row);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    BannerList& m_banners;
};

}  // namespace tarvo
