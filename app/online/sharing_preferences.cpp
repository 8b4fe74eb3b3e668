// The data-sharing preferences of the File menu: whether a published production publishes at once
// when it opens with changes waiting, and how often an open production publishes on its own.
// Both live in the master settings; the frequency's change is announced on the master settings
// (SettingsChanges) so open productions rearm their timers.

#include "app/shell/application_services.h"
#include "app/shell/command_registry.h"
#include "app/shell/subsystems.h"
#include "kestrin/core/master_data.h"
#include "kestrin/schema/master_setting_keys.h"
#include "kestrin/settings/master_settings.h"
#include "kestrin/settings/settings_changes.h"

#include <QLoggingCategory>
#include <array>

namespace tarvo {

namespace {

Q_LOGGING_CATEGORY(lcSharingPreferences, "tarvo.online.sharing")

QString setting(kestrin::MasterData* master, const char* key) {
    return master ? kestrin::settingValueForKey(*master, QString::fromLatin1(key)) : QString();
}

bool storeSetting(kestrin::MasterData* master, const char* key, const QString& value) {
    if (master && kestrin::setSettingValueForKey(*master, value, QString::fromLatin1(key))) {
        return true;
    }
    qCWarning(lcSharingPreferences).noquote()
        << "The setting" << QString::fromLatin1(key) << "could not be stored.";
    return false;
}

// The items are ticked from what was stored, not from the click, so a setting that could not be
// written shows as it is.
void toggleCheckForUpdatesWhenOpeningFile(ApplicationServices& services) {
    kestrin::MasterData* master = services.masterData();
    const bool wasOn = setting(master, kestrin::TRCheckForUpdatesOnOpeningFile) == "Y";
    storeSetting(master, kestrin::TRCheckForUpdatesOnOpeningFile,
                 wasOn ? QStringLiteral("N") : QStringLiteral("Y"));
    services.setMenusFromMasterSettings();
}

struct FrequencyItem {
    const char* command;
    const char* value;  // stored in TRPublishFrequency
};

constexpr std::array<FrequencyItem, 3> kFrequencyItems{{
    {"publishManually", "0"},
    {"publishEvery10Minutes", "1"},
    {"publishEvery30Minutes", "2"},
}};

void choosePublishFrequency(ApplicationServices& services, const FrequencyItem& chosen) {
    const bool stored = storeSetting(services.masterData(), kestrin::TRPublishFrequency,
                                     QString::fromLatin1(chosen.value));
    services.setMenusFromMasterSettings();
    if (stored) {
        Q_EMIT services.masterData()
            ->changes<kestrin::SettingsChanges>()
            .postChangesFrequenceyChanged();
    }
}

void registerSharingPreferences(ShellRegistrar& shell) {
    ApplicationServices& services = shell.services;
    shell.commands.addApplicationCommand(
        QStringLiteral("checkForUpdatesWhenOpeningFile"),
        [&services](const QString&) { toggleCheckForUpdatesWhenOpeningFile(services); });
    for (const FrequencyItem& item : kFrequencyItems) {
        shell.commands.addApplicationCommand(
            QString::fromLatin1(item.command),
            [&services, &item](const QString&) { choosePublishFrequency(services, item); });
    }
}

}  // namespace

}  // namespace tarvo

TARVO_SUBSYSTEM(27, "sharing preferences", tarvo::registerSharingPreferences)
