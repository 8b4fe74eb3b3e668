// The banner templates of the production or of the user's master file, by sort order: a new one
// in the default banner colours at the end, the master copy of a newly added production banner
// once its editor saved it (with save-to-master on), and deletes that always leave one banner.

#pragma once

#include "kestrin/core/master_data.h"
#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/banner.h"
#include "kestrin/records/master_banner.h"
#include "kestrin/strips/color_components.h"

#include <QColor>
#include <QString>

namespace tarvo {

class BannerList {
public:
    // Production banners with a production, the master file's without one.
    BannerList(kestrin::Production* production, kestrin::MasterData* masterData);
    ~BannerList();
    BannerList(const BannerList&) = delete;
    BannerList& operator=(const BannerList&) = delete;

    bool managingMasterBanners() const { return m_production == nullptr; }
    void refresh();
    void cleanHouse();

    int count() const;
    // The row of the banner of that key; -1 for none.
    int rowOfKey(const QString& key) const;
    QString title(int row) const;
    // The banner's background, border and text colours.
    QColor color(int row, int part) const;
    const kestrin::RecordList<kestrin::Banner>& banners() const { return m_banners; }
    const kestrin::RecordList<kestrin::MasterBanner>& masterBanners() const {
        return m_masterBanners;
    }

    // A new banner at the end, in the default banner colours, stored and listed; the editor
    // then gives it its title. Null when it could not be stored.
    kestrin::BannerPtr addBanner();
    kestrin::MasterBannerPtr addMasterBanner(const QString& userUUID);
    bool isAddingBanner() const { return m_addingBanner; }
    // The editor of a production banner saved it: a banner just added is filed in the master
    // file too when asked. The added banner is then no longer new.
    bool bannerSaved(const kestrin::Banner& banner, bool saveToMaster);
    // The editor closed without saving: the added banner stays, no longer new.
    void editorClosed() { m_addingBanner = false; }

    // A colour picked for the row's banner, each component times 255 truncated: a production
    // banner's saved twin in the master file takes it too; announced. Answers whether it was
    // written.
    bool pickColor(int row, kestrin::ColorPart part, const QColor& color);

    // Deletes the banner of that key, unless it is the only one listed.
    bool deleteBanner(const QString& bannerUUID);

private:
    std::array<qint64, 12> defaultColors() const;
    qint64 nextSortOrder() const;

    kestrin::Production* m_production;
    kestrin::MasterData* m_masterData;
    kestrin::RecordList<kestrin::Banner> m_banners;
    kestrin::RecordList<kestrin::MasterBanner> m_masterBanners;
    bool m_addingBanner = false;
};

}  // namespace tarvo
