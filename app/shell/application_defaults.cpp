// Registration of the application's user defaults.

#include "app/shell/application_defaults.h"

#include "app/service_client/service_transport.h"
#include "kestrin/platform/user_defaults.h"

#include <QVariantMap>

// Gives the application's settings their fallback values at start-up, and wraps the standard user
// defaults in small helpers that read and store text by key. registerApplicationDefaults works on
// the store it is handed, while the helpers go to the shared standard one, so the two agree only
// when that is the store registered. The address of the version page is built from a setting
// passed in, without reading the store.
Q_LOGGING_CATEGORY(lcTarvo, "tarvo.app")

namespace tarvo {

void registerApplicationDefaults(kestrin::UserDefaults& defaults) {
    qCInfo(lcTarvo) << "registering the user defaults";
    const QString empty;
    // Flags are kept as one-letter texts such as "N", whereas the two sides log entries are
    // numbers; a reader has to ask for the matching type.
    QVariantMap values{
        {QString::fromLatin1(TRTarvoSystemUserUUID), empty},
        {QString::fromLatin1(TRTarvoSystemDeviceID), empty},
        {QString::fromLatin1(TRTarvoSystemUserName), empty},
        {QString::fromLatin1(TRPickListsFileLocation), empty},
        {QString::fromLatin1(TRTempTarvoSystemUserUUID), empty},
        {QString::fromLatin1(TRPPHReadyToImportScript), QStringLiteral("N")},
        {QString::fromLatin1(TRPPHAddScriptRevision), QStringLiteral("N")},
        {QString::fromLatin1(TRPPHSelectAndImportScript), QStringLiteral("N")},
        {QString::fromLatin1(TRLastScriptSelectionPath), empty},
        {QString::fromLatin1(kSetTarvoSystemUUIDsToLowerCase), QStringLiteral("N")},
        {QString::fromLatin1(TRLastSavePath), empty},
        {QString::fromLatin1(TRSidesLogLastMethod), 0},
        {QString::fromLatin1(TRSidesLogLastSortOrder), 0},
        {QString::fromLatin1(TRLastSelectedEpisode), empty},
        {QString::fromLatin1(TRShowHideStripScriptSection), QStringLiteral("S")},
        {QString::fromLatin1(TRLastAcceptedInvitationsUTCUpdate),
         QStringLiteral("1959-01-09 03:40:00")},
        {QString::fromLatin1(kInternetProbeFirstURLKey), empty},
        {QString::fromLatin1(kInternetProbeSecondURLKey), empty},
        {QString::fromLatin1(kProductVersionPageURLKey), empty},
        {QString::fromLatin1(kSupportEmailAddressKey), empty},
        {QString::fromLatin1(kWebMapBaseURLKey), QString::fromLatin1(kWebMapBaseURLDefault)},
        {QString::fromLatin1(kAddressLookupURLKey), QString::fromLatin1(kAddressLookupURLDefault)},
    };
    defaults.registerDefaults(values);
    registerServiceTransportDefaults(defaults);
    defaults.synchronize();
}

// The UUID is appended without a separator: for "ab12" the key is "TRLastSelectedEpisodeab12".
// Changing the form would orphan the episodes already remembered.
QString lastSelectedEpisodeKey(const QString& productionUUID) {
    return QString::fromLatin1(TRLastSelectedEpisode) + productionUUID;
}

QString rememberedEpisodeUUID(const QString& productionUUID) {
    return kestrin::UserDefaults::standard().stringForKey(lastSelectedEpisodeKey(productionUUID));
}

QString storedDefault(const char* key) {
    return kestrin::UserDefaults::standard().stringForKey(QString::fromLatin1(key));
}

// Only scheme, host and port survive from the setting. A bare "host:8080/x?a=1" gets https and
// keeps its port, but its path and query are replaced; an address that names its own scheme keeps
// it.
QUrl productVersionPage(const QString& setting) {
    const QString text = setting.trimmed();
    QUrl page(text.contains(QLatin1String("://")) ? text : QStringLiteral("https://") + text);
    // Text that was blank after trimming, or that can't be parsed into a host, gives an empty URL,
    // which callers must test for before opening it.
    if (text.isEmpty() || !page.isValid() || page.host().isEmpty()) {
        return {};
    }
    // Any user name or password typed into the setting is dropped, so it isn't sent along with the
    // request.
    page.setUserInfo(QString());
    page.setPath(QStringLiteral("/oskelarproductversion.aspx"));
    page.setQuery(QStringLiteral("Product=TARVO"));
    page.setFragment(QString());
    return page;
}

void storeDefault(const char* key, const QString& value) {
    kestrin::UserDefaults::standard().setString(QString::fromLatin1(key), value);
    // Written out on each call, so the value doesn't depend on an orderly exit; storing many
    // values in a row costs one write each.
    kestrin::UserDefaults::standard().synchronize();
}

}  // namespace tarvo
