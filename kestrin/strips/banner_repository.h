// Banners: the production's banner definitions (tblBanner) and the user's master list
// (tblMasterBanner) that seeds new productions. A banner and its master twin share one UUID. A
// banner strip made from a banner keeps the banner's UUID in its BannerUUID and its own copies of
// the title and colours.

#pragma once

#include "kestrin/core/master_data.h"
#include "kestrin/core/production.h"
#include "kestrin/records/banner.h"
#include "kestrin/records/master_banner.h"

#include <QString>

namespace kestrin {

// A new, unsaved banner: an opaque white bar with an opaque black border and text. (A new master
// banner has every component 0: a plain MasterBanner.)
BannerPtr newBanner();

// Takes the master banner's key, title, twelve colour components and SortOrder straight into the
// fields, marking no column dirty; ProductionUUID stays. A save right after the copy writes only
// what was dirty before it; an insert writes every column.
void copyFromMasterBanner(Banner& banner, const MasterBanner& master);
// Takes the banner's key, title and twelve colour components through the setters; SortOrder and
// the owner column stay.
void copyFromBanner(MasterBanner& master, const Banner& banner);

// -1 when the receiver's SortOrder is lower, else +1: never "same".
int sortBySortOrder(const Banner& receiver, const Banner& other);
int sortBySortOrder(const MasterBanner& receiver, const MasterBanner& other);

// Clears BannerUUID on every live strip made from the banner (each saved) and soft-deletes the
// banner under the empty delete group, dropping it from the cache; one transaction. A UUID no
// banner has only unlinks strips. Gives whether it was all written.
bool deleteBannerWithUUID(Production& production, const QString& bannerUUID);

// The largest SortOrder of tblMasterBanner, soft-deleted rows included; 0 for none or a failure.
qint64 maxMasterBannerSortOrder(MasterData& masterData);

}  // namespace kestrin
