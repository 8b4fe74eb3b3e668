#include "app/stripboard/banner_strip_colors.h"

#include "kestrin/calendar/schedule_notifications.h"
#include "kestrin/core/repository.h"
#include "kestrin/platform/notification_center.h"
#include "kestrin/records/banner.h"

namespace tarvo {

bool BannerStripColors::applyPickedColor(kestrin::Strip& strip, ScheduleColors::Part part,
                                         const QColor& color) {
    ScheduleColors::setStripColor(strip, part, color);
    strip.setUsingDefaultColorsFlag(0);
    if (!strip.save()) {
        return false;
    }
    kestrin::NotificationCenter::defaultCenter().post(
        QString::fromLatin1(kestrin::TRBannerOrNonSceneStripColorChangedNotification), nullptr,
        {{QString::fromLatin1(kestrin::kColorOwnerUUIDKey), strip.stripUUID()}});
    return true;
}

bool BannerStripColors::followColorChange(kestrin::Production& production, kestrin::Strip& strip,
                                          const QString& changedUUID) {
    if (strip.stripType() != 2 || changedUUID.isEmpty()) {
        return false;
    }
    if (changedUUID == strip.stripUUID()) {
        if (strip.bannerUUID().isEmpty()) {
            return false;
        }
        strip.setBannerUUID(QString());
        return strip.save();
    }
    if (changedUUID != strip.bannerUUID()) {
        return false;
    }
    const auto banner = kestrin::getRecordForUUID<kestrin::Banner>(production, changedUUID);
    if (!banner) {
        return false;
    }
    strip.setStripColorRed(banner->stripColorRed());
    strip.setStripColorGreen(banner->stripColorGreen());
    strip.setStripColorBlue(banner->stripColorBlue());
    strip.setStripColorAlpha(banner->stripColorAlpha());
    strip.setBorderColorRed(banner->borderColorRed());
    strip.setBorderColorGreen(banner->borderColorGreen());
    strip.setBorderColorBlue(banner->borderColorBlue());
    strip.setBorderColorAlpha(banner->borderColorAlpha());
    strip.setTextColorRed(banner->textColorRed());
    strip.setTextColorGreen(banner->textColorGreen());
    strip.setTextColorBlue(banner->textColorBlue());
    strip.setTextColorAlpha(banner->textColorAlpha());
    return strip.save();
}

bool BannerStripColors::followTitleChange(kestrin::Production& production, kestrin::Strip& strip,
                                          const QString& bannerUUID) {
    if (strip.stripType() != 2 || bannerUUID.isEmpty() || strip.bannerUUID() != bannerUUID) {
        return false;
    }
    const auto banner = kestrin::getRecordForUUID<kestrin::Banner>(production, bannerUUID);
    if (!banner) {
        return false;
    }
    strip.setTitle(banner->title());
    return strip.save();
}

}  // namespace tarvo
