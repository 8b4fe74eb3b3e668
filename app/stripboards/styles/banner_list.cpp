/*
 * Keeps an in-memory, sorted list of banners for either a production or the master data, and
 * writes changes to that list through to the same source. When both sources are given the
 * production supplies the rows, and the master data is then used for colour picks and for copying
 * a newly added banner. A refresh fills just one of the two record lists, and the row lookups read
 * from whichever one is being managed. Adds and deletes change the list only after their write has
 * succeeded, so a failed write leaves the rows as they were.
 */
#include "app/stripboards/styles/banner_list.h"

#include "app/common/schedule_colors.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/core/string_utilities.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/settings/master_settings.h"
#include "kestrin/settings/production_setting_keys.h"
#include "kestrin/settings/production_settings.h"
#include "kestrin/strips/banner_repository.h"
#include "kestrin/strips/banner_writes.h"

namespace tarvo {

using kestrin::RecordList;

namespace {

// The twelve banner colour settings, background, border and text, red to alpha.
constexpr const char* kColorKeys[12] = {
    kestrin::TRBannerBackgroundColorRed,  kestrin::TRBannerBackgroundColorGreen,
    kestrin::TRBannerBackgroundColorBlue, kestrin::TRBannerBackgroundColorAlpha,
    kestrin::TRBannerBorderColorRed,      kestrin::TRBannerBorderColorGreen,
    kestrin::TRBannerBorderColorBlue,     kestrin::TRBannerBorderColorAlpha,
    kestrin::TRBannerTextColorRed,        kestrin::TRBannerTextColorGreen,
    kestrin::TRBannerTextColorBlue,       kestrin::TRBannerTextColorAlpha,
};

// Part 0 is the background, 1 the border, and any other value the text colour. It is a template so
// that production and master banners, which offer the same colour accessors, share one mapping.
template <class B>
QColor colorOf(const B& banner, int part) {
    switch (part) {
        case 0:
            return ScheduleColors::colorFromComponents(
                banner.stripColorRed(), banner.stripColorGreen(), banner.stripColorBlue(),
                banner.stripColorAlpha());
        case 1:
            return ScheduleColors::colorFromComponents(
                banner.borderColorRed(), banner.borderColorGreen(), banner.borderColorBlue(),
                banner.borderColorAlpha());
        default:
            return ScheduleColors::colorFromComponents(
                banner.textColorRed(), banner.textColorGreen(), banner.textColorBlue(),
                banner.textColorAlpha());
    }
}

template <class B>
void sortBySortOrder(RecordList<B>& list) {
    // The predicate is true only when the later record must move ahead of the earlier one. Records
    // with equal order compare as false, so a tie is no reason to move either.
    kestrin::mergeSort(list, [](const auto& later, const auto& earlier) {
        return kestrin::sortBySortOrder(*later, *earlier) < 0;
    });
}

}  // namespace

BannerList::BannerList(kestrin::Production* production, kestrin::MasterData* masterData)
    : m_production(production), m_masterData(masterData) {}

// Releasing the records uses the production and master data pointers, so both must outlive this
// list.
BannerList::~BannerList() {
    cleanHouse();
}

void BannerList::refresh() {
    // The records held from the previous load are released first; otherwise each refresh would
    // append a second set of rows to the lists.
    cleanHouse();
    if (m_production) {
        kestrin::retainRecordsAll(*m_production, m_banners);
        sortBySortOrder(m_banners);
    } else if (m_masterData) {
        kestrin::retainRecordsAll(*m_masterData, m_masterBanners);
        sortBySortOrder(m_masterBanners);
    }
}

void BannerList::cleanHouse() {
    if (m_production) {
        kestrin::releaseRecords(*m_production, m_banners, false);
    }
    if (m_masterData) {
        kestrin::releaseRecords(*m_masterData, m_masterBanners, false);
    }
    // Cleared only after the release calls, which need the lists' contents to know what to
    // release. Clearing also makes a repeated call harmless, as it then passes empty lists.
    m_banners.clear();
    m_masterBanners.clear();
}

int BannerList::count() const {
    return static_cast<int>(managingMasterBanners() ? m_masterBanners.size() : m_banners.size());
}

// A linear search that gives -1 for an unknown key. The row methods here reject -1 by their range
// check, so the result can be handed to them directly.
int BannerList::rowOfKey(const QString& key) const {
    for (int row = 0; row < count(); ++row) {
        const auto index = static_cast<size_t>(row);
        if ((managingMasterBanners() ? m_masterBanners[index]->key() : m_banners[index]->key()) ==
            key) {
            return row;
        }
    }
    return -1;
}

QString BannerList::title(int row) const {
    if (row < 0 || row >= count()) {
        return QString();
    }
    const auto index = static_cast<size_t>(row);
    return managingMasterBanners() ? m_masterBanners[index]->title() : m_banners[index]->title();
}

QColor BannerList::color(int row, int part) const {
    if (row < 0 || row >= count()) {
        // A row out of range gives an invalid QColor, which callers can tell from a real colour
        // with isValid().
        return QColor();
    }
    const auto index = static_cast<size_t>(row);
    return managingMasterBanners() ? colorOf(*m_masterBanners[index], part)
                                   : colorOf(*m_banners[index], part);
}

// The result follows the order of kColorKeys: indexes 0 to 3 are the background, 4 to 7 the border
// and 8 to 11 the text, each red, green, blue, alpha. The border's blue is therefore at 4 + 2 = 6.
// The production's settings take precedence over the master data's.
std::array<qint64, 12> BannerList::defaultColors() const {
    std::array<qint64, 12> components{};
    for (size_t i = 0; i < components.size(); ++i) {
        const QString key = QString::fromLatin1(kColorKeys[i]);
        // Stored as decimal text ("255.0"); the whole part is the component.
        const QString value = m_production   ? kestrin::settingValueForKey(*m_production, key)
                              : m_masterData ? kestrin::settingValueForKey(*m_masterData, key)
                                             : QString();
        components[i] = kestrin::longLongValue(value);
    }
    return components;
}

// One more than the highest order in use, so a new banner sorts last and can be appended without
// sorting again. Orders 1, 2 and 5 give 6, leaving the gap unfilled; an empty list gives 1.
qint64 BannerList::nextSortOrder() const {
    qint64 highest = 0;
    for (const auto& banner : m_banners) {
        highest = std::max(highest, banner->sortOrder());
    }
    for (const auto& banner : m_masterBanners) {
        highest = std::max(highest, banner->sortOrder());
    }
    return highest + 1;
}

kestrin::BannerPtr BannerList::addBanner() {
    if (!m_production) {
        return nullptr;
    }
    kestrin::UnitOfWork work(*m_production);
    const auto banner = kestrin::addBanner(*m_production, work, defaultColors(), nextSortOrder());
    // A banner that could not be made and a commit that failed end the same way: rolled back, null
    // returned, and neither the list nor the adding flag touched.
    if (!banner || !work.commit()) {
        work.rollback();
        return nullptr;
    }
    kestrin::addInsertedRecord(*m_production, banner);
    m_banners.push_back(banner);
    // Remembered until the next bannerSaved, which uses it to tell the first save of a new banner
    // from a later edit.
    m_addingBanner = true;
    return banner;
}

kestrin::MasterBannerPtr BannerList::addMasterBanner(const QString& userUUID) {
    if (!m_masterData) {
        return nullptr;
    }
    kestrin::UnitOfWork work(*m_masterData);
    const auto banner = kestrin::addMasterBanner(work, userUUID, defaultColors());
    if (!banner || !work.commit()) {
        work.rollback();
        return nullptr;
    }
    kestrin::addInsertedRecord(*m_masterData, banner);
    // Written when the editor saves the banner.
    banner->setSortOrder(nextSortOrder());
    // Appended after its order has been computed, so the new banner does not count itself in the
    // highest order.
    m_masterBanners.push_back(banner);
    return banner;
}

bool BannerList::bannerSaved(const kestrin::Banner& banner, bool saveToMaster) {
    const bool adding = m_addingBanner;
    // The flag is cleared on every save, even when no master copy is wanted, so saving the banner
    // again later cannot add a copy. True is also returned when there was nothing to copy; false
    // means only that the copy failed.
    m_addingBanner = false;
    if (!adding || !saveToMaster || !m_masterData) {
        return true;
    }
    return kestrin::addSavedCopyOfBanner(*m_masterData, banner);
}

// Returns false for a row out of range, or when the write behind the pick reports failure. In the
// production case the master data pointer is passed along even if it is null.
bool BannerList::pickColor(int row, kestrin::ColorPart part, const QColor& color) {
    if (row < 0 || row >= count()) {
        return false;
    }
    const auto index = static_cast<size_t>(row);
    const kestrin::ColorComponents components = ScheduleColors::componentsOf(color);
    if (m_production) {
        return kestrin::pickBannerColor(*m_production, m_masterData, m_banners[index], part,
                                        components);
    }
    return m_masterData &&
           kestrin::pickMasterBannerColor(*m_masterData, m_masterBanners[index], part, components);
}

bool BannerList::deleteBanner(const QString& bannerUUID) {
    // The last remaining banner cannot be deleted, so a list that has banners never becomes empty
    // this way. With no source at all the count is zero, and this check also keeps the master
    // branch below from using a null pointer.
    if (count() <= 1) {
        return false;
    }
    if (m_production) {
        auto found = std::find_if(m_banners.begin(), m_banners.end(),
                                  [&](const auto& banner) { return banner->key() == bannerUUID; });
        // The key is looked up first, and the short-circuit means a banner that is not in this
        // list is never deleted from the production.
        if (found == m_banners.end() || !kestrin::deleteBannerWithUUID(*m_production, bannerUUID)) {
            return false;
        }
        m_banners.erase(found);
        return true;
    }
    auto found = std::find_if(m_masterBanners.begin(), m_masterBanners.end(),
                              [&](const auto& banner) { return banner->key() == bannerUUID; });
    if (found == m_masterBanners.end()) {
        return false;
    }
    // Holds its own pointer to the record, because erasing the element below invalidates the
    // iterator while the release still needs the banner.
    const kestrin::MasterBannerPtr banner = *found;
    kestrin::UnitOfWork work(*m_masterData);
    if (!kestrin::removeMasterBanner(work, banner) || !work.commit()) {
        work.rollback();
        return false;
    }
    m_masterBanners.erase(found);
    kestrin::releaseRecords(*m_masterData, RecordList<kestrin::MasterBanner>{banner}, true);
    return true;
}

}  // namespace tarvo
