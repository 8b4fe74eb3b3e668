// The typed change events of settings: one object per open production for the production's
// settings (production.changes<SettingsChanges>()), one per master database for the master
// settings (masterData.changes<SettingsChanges>()). The settings window writes a setting and then
// announces it here by hand; no key, the setting names the change.

#pragma once

#include <QObject>

namespace kestrin {

class SettingsChanges final : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

Q_SIGNALS:
    // "tarvoProductionDayBreakColorChangedNotification" ... : the production's default colours of
    // a row kind (day and end of day, blocked day and its end, banner, non-scene strip) changed;
    // the rows of that kind draw again.
    void productionDayBreakColorChanged();
    void productionBlockedColorChanged();
    void productionBannerColorChanged();
    void productionNonSceneColorChanged();
    // "tarvoPostChangesFrequenceyChangedNotification", of the master settings: the user chose
    // another publish frequency (TRPublishFrequency); open productions rearm their timers.
    void postChangesFrequenceyChanged();
};

}  // namespace kestrin
