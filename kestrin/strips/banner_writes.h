// The writes of banners and of the banner strips made from them: a new banner of the production or
// of the user's saved list and the saved copy of a new banner, a banner's title (its strips follow
// it), a saved banner taken off the list, and a banner strip's own colour pick or the colours and
// title of its banner taken on, and a colour picked for a banner or a saved banner. Writes of
// records the caller holds in a list run in the caller's unit of work; those of a strip held by
// reference run in a unit of their own on its file. A record is touched before it changes, so a
// rollback puts it back as the file holds it.

#pragma once

#include "kestrin/core/master_data.h"
#include "kestrin/core/production.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/records/banner.h"
#include "kestrin/records/master_banner.h"
#include "kestrin/records/strip.h"
#include "kestrin/strips/color_components.h"

#include <QString>
#include <array>
#include <functional>

namespace kestrin {

// The twelve colour components: strip, border and text, each red, green, blue and alpha.
using BannerColors = std::array<qint64, 12>;

// A new banner of the production at `sortOrder`; null when the insert failed. It joins the cache
// once the caller has committed (addInsertedRecord).
BannerPtr addBanner(Production& production, UnitOfWork& work, const BannerColors& colors,
                    qint64 sortOrder);
// A new saved banner of the user; its SortOrder is written when the editor saves it.
MasterBannerPtr addMasterBanner(UnitOfWork& work, const QString& tarvoSystemUserUUID,
                                const BannerColors& colors);
// The saved twin of a new production banner, last in the saved list, in a unit of work of its own
// on the master database.
bool addSavedCopyOfBanner(MasterData& masterData, const Banner& banner);
// Takes a saved banner off the list (the caller lets it leave the cache).
bool removeMasterBanner(UnitOfWork& work, const MasterBannerPtr& banner);

// The banner's new title; its listed strips take it on, announced with
// BannerChanges::bannerTitleChanged after commit.
bool renameBanner(UnitOfWork& work, const BannerPtr& banner, const QString& title);
bool renameMasterBanner(UnitOfWork& work, const MasterBannerPtr& banner, const QString& title);

// A colour picked for a banner of the production: the same four components go into its twin in
// the user's master file (the saved banner of the same key, when there is one), both written or
// neither. Announced after commit with BannerChanges::bannerOrNonSceneStripColorChanged under the
// banner's key, on which the strips made from it that follow it take its colours.
bool pickBannerColor(Production& production, MasterData* masterData, const BannerPtr& banner,
                     ColorPart part, const ColorComponents& components);
// A colour picked for a saved banner of the master file, announced on the master file's changes
// under its key.
bool pickMasterBannerColor(MasterData& masterData, const MasterBannerPtr& banner, ColorPart part,
                           const ColorComponents& components);
// A colour picked for the banner strip (`setColor` stores it): the strip stops following the
// production's default colours; announced with BannerChanges::bannerOrNonSceneStripColorChanged
// (the strip's key) after commit.
bool pickBannerStripColor(Strip& strip, const std::function<void(Strip&)>& setColor);
// The strip's own colours changed elsewhere: it stops following its banner.
bool stopFollowingBanner(Strip& strip);
// The strip takes the banner's twelve colour components, or its title.
bool takeBannerColors(Strip& strip, const Banner& banner);
bool takeBannerTitle(Strip& strip, const Banner& banner);

}  // namespace kestrin
