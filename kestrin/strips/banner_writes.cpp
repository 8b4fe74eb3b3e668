/*
 * Writes banners, saved banners and the strips made from them. Functions that are given a
 * UnitOfWork only add their writes to it and leave commit and rollback to the caller; the others
 * see to a unit of their own. Existing records are changed through helpers that take a lambda, and
 * the lambda sets the fields. An event is queued with emitAfterCommit only once its write has
 * succeeded, and before the commit that releases it.
 */
#include "kestrin/strips/banner_writes.h"

#include "kestrin/core/record_change.h"
#include "kestrin/strips/banner_changes.h"
#include "kestrin/strips/banner_repository.h"

#include <optional>

namespace kestrin {

namespace {

// Serves Banner, MasterBanner and Strip, which share these setter names. Indexes 0 to 3 are the
// strip colour, 4 to 7 the border and 8 to 11 the text.
template <class B>
void takeColors(B& banner, const BannerColors& c) {
    banner.setStripColorRed(c[0]);
    banner.setStripColorGreen(c[1]);
    banner.setStripColorBlue(c[2]);
    banner.setStripColorAlpha(c[3]);
    banner.setBorderColorRed(c[4]);
    banner.setBorderColorGreen(c[5]);
    banner.setBorderColorBlue(c[6]);
    banner.setBorderColorAlpha(c[7]);
    banner.setTextColorRed(c[8]);
    banner.setTextColorGreen(c[9]);
    banner.setTextColorBlue(c[10]);
    banner.setTextColorAlpha(c[11]);
}

// Must list the components in the order takeColors reads them. All are plain integers, so a
// swapped pair would compile and show up only as wrong colours.
BannerColors colorsOf(const Banner& banner) {
    return {banner.stripColorRed(),   banner.stripColorGreen(),  banner.stripColorBlue(),
            banner.stripColorAlpha(), banner.borderColorRed(),   banner.borderColorGreen(),
            banner.borderColorBlue(), banner.borderColorAlpha(), banner.textColorRed(),
            banner.textColorGreen(),  banner.textColorBlue(),    banner.textColorAlpha()};
}

}  // namespace

BannerPtr addBanner(Production& production, UnitOfWork& work, const BannerColors& colors,
                    qint64 sortOrder) {
    // A plain Banner is enough here, since the caller's colours fill all twelve components that
    // newBanner would preset.
    auto banner = std::make_shared<Banner>();
    banner->setProductionUUID(production.productionUUID());
    takeColors(*banner, colors);
    banner->setSortOrder(sortOrder);
    return work.insert(banner) ? banner : nullptr;
}

MasterBannerPtr addMasterBanner(UnitOfWork& work, const QString& tarvoSystemUserUUID,
                                const BannerColors& colors) {
    auto banner = std::make_shared<MasterBanner>();
    banner->setTarvoSystemUserUUID(tarvoSystemUserUUID);
    takeColors(*banner, colors);
    return work.insert(banner) ? banner : nullptr;
}

bool addSavedCopyOfBanner(MasterData& masterData, const Banner& banner) {
    auto copy = std::make_shared<MasterBanner>();
    copyFromBanner(*copy, banner);
    // The maximum counts soft-deleted rows too, so places can be skipped: live banners at 1 and 2
    // and a deleted one at 5 put the copy at 6.
    copy->setSortOrder(maxMasterBannerSortOrder(masterData) + 1);
    UnitOfWork work(masterData);
    // A failed insert skips the commit, and either failure reaches the same rollback.
    if (!work.insert(copy, false) || !work.commit()) {
        work.rollback();
        return false;
    }
    return true;
}

bool removeMasterBanner(UnitOfWork& work, const MasterBannerPtr& banner) {
    return softDeleteOne(work, banner);
}

bool renameBanner(UnitOfWork& work, const BannerPtr& banner, const QString& title) {
    if (!writeRecordChange(work, banner, [&](Banner& record) { record.setTitle(title); })) {
        return false;
    }
    // Carries only the banner's key; no strip is changed here. takeBannerTitle is the write that
    // brings the title to a strip.
    work.emitAfterCommit(&BannerChanges::bannerTitleChanged, banner->bannerUUID());
    return true;
}

// Unlike renameBanner, this queues no event.
bool renameMasterBanner(UnitOfWork& work, const MasterBannerPtr& banner, const QString& title) {
    return writeRecordChange(work, banner, [&](MasterBanner& record) { record.setTitle(title); });
}

bool pickBannerColor(Production& production, MasterData* masterData, const BannerPtr& banner,
                     ColorPart part, const ColorComponents& components) {
    if (!banner) {
        return false;
    }
    // Generic, so that the same components go into the MasterBanner twin and the Banner, which are
    // unrelated types to the compiler.
    const auto paint = [&](auto& record) { setColorComponents(record, part, components); };
    // The twin's unit is committed only once the production's is: a refused production write
    // leaves the twin as it was.
    std::optional<UnitOfWork> masterWork;
    if (masterData) {
        if (const auto twin = getRecordForUUID<MasterBanner>(*masterData, banner->bannerUUID())) {
            masterWork.emplace(*masterData);
            if (!writeRecordChange(*masterWork, twin, paint)) {
                masterWork->rollback();
                return false;
            }
        }
    }
    UnitOfWork work(production);
    if (!writeRecordChange(work, banner, paint)) {
        work.rollback();
        return false;
    }
    work.emitAfterCommit(&BannerChanges::bannerOrNonSceneStripColorChanged, banner->bannerUUID());
    if (!work.commit()) {
        return false;
    }
    // Without master data, or without a saved banner of this key, masterWork was never filled and
    // the production's commit alone decides.
    return !masterWork || masterWork->commit();
}

bool pickMasterBannerColor(MasterData& masterData, const MasterBannerPtr& banner, ColorPart part,
                           const ColorComponents& components) {
    if (!banner) {
        return false;
    }
    // The lambda only reports whether the write went through; it neither commits nor rolls back
    // itself.
    return inUnitOfItsOwn(masterData, [&](UnitOfWork& work) {
        if (!writeRecordChange(work, banner, [&](MasterBanner& record) {
                setColorComponents(record, part, components);
            })) {
            return false;
        }
        work.emitAfterCommit(&BannerChanges::bannerOrNonSceneStripColorChanged,
                             banner->masterBannerUUID());
        return true;
    });
}

bool pickBannerStripColor(Strip& strip, const std::function<void(Strip&)>& setColor) {
    // The unit is opened on the strip's owner, so a strip without one is refused before setColor
    // runs.
    if (!strip.owner()) {
        return false;
    }
    UnitOfWork work(*strip.owner());
    if (!changeAndSaveHeld(work, strip, [&](Strip& record) {
            setColor(record);
            // Cleared in the same change as the colour, so the two are saved or rolled back
            // together. BannerUUID stays; only stopFollowingBanner clears that link.
            record.setUsingDefaultColorsFlag(0);
        })) {
        work.rollback();
        return false;
    }
    work.emitAfterCommit(&BannerChanges::bannerOrNonSceneStripColorChanged, strip.stripUUID());
    return work.commit();
}

// Only the link goes: the strip keeps the title and colours it has at that moment.
bool stopFollowingBanner(Strip& strip) {
    return changeHeldAlone(strip, [](Strip& record) { record.setBannerUUID(QString()); });
}

// Leaves BannerUUID alone, so the strip stays linked and can take the banner's colours again
// later.
bool takeBannerColors(Strip& strip, const Banner& banner) {
    return changeHeldAlone(strip, [&](Strip& record) { takeColors(record, colorsOf(banner)); });
}

bool takeBannerTitle(Strip& strip, const Banner& banner) {
    return changeHeldAlone(strip, [&](Strip& record) { record.setTitle(banner.title()); });
}

}  // namespace kestrin
