/*
 * Decides whether a change of colour or title concerns a given banner strip, and passes the
 * writing on to the kestrin functions. The two follow methods work as filters: a strip of another
 * type or with keys that don't match the announced one is turned away before the saved banner is
 * loaded. A banner that can't be found leaves the strip as it is and answers false.
 */
#include "app/stripboard/banner_strip_colors.h"

#include "kestrin/core/repository.h"
#include "kestrin/records/banner.h"
#include "kestrin/strips/banner_writes.h"
#include "kestrin/strips/strip_repository.h"

namespace tarvo {

bool BannerStripColors::applyPickedColor(kestrin::Production& production, kestrin::Strip& strip,
                                         ScheduleColors::Part part, const QColor& color) {
    // A strip following the defaults holds colours of its own that its row doesn't show: the pick
    // starts from the shown ones, so the two not picked are stored as they were seen.
    const std::array<qint64, 12> shown = ScheduleColors::shownComponents(production, strip);
    return kestrin::pickBannerStripColor(strip, [&](kestrin::Strip& record) {
        // The copy has to come first: done after setStripColor, it would put the shown colour back
        // over the picked one.
        ScheduleColors::copyComponents(shown, record);
        ScheduleColors::setStripColor(record, part, color);
    });
}

bool BannerStripColors::followColorChange(kestrin::Production& production, kestrin::Strip& strip,
                                          const QString& changedUUID) {
    if (strip.stripType() != kestrin::kBannerStrip || changedUUID.isEmpty()) {
        return false;
    }
    // The strip's own key matters only while it has a saved banner to stop following.
    if (changedUUID == strip.stripUUID()) {
        return !strip.bannerUUID().isEmpty() && kestrin::stopFollowingBanner(strip);
    }
    if (changedUUID != strip.bannerUUID()) {
        return false;
    }
    const auto banner = kestrin::getRecordForUUID<kestrin::Banner>(production, changedUUID);
    return banner && kestrin::takeBannerColors(strip, *banner);
}

bool BannerStripColors::followTitleChange(kestrin::Production& production, kestrin::Strip& strip,
                                          const QString& bannerUUID) {
    if (strip.stripType() != kestrin::kBannerStrip || bannerUUID.isEmpty() ||
        strip.bannerUUID() != bannerUUID) {
        return false;
    }
    const auto banner = kestrin::getRecordForUUID<kestrin::Banner>(production, bannerUUID);
    return banner && kestrin::takeBannerTitle(strip, *banner);
}

}  // namespace tarvo
