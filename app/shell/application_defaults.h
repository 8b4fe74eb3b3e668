// The user-defaults vocabulary of the application: the keys that start-up registers with their
// defaults, the keys of the shell's own settings (service addresses, recent files), and the
// logging category of the application.

#pragma once

#include <QLoggingCategory>
#include <QString>
#include <QUrl>

#include "kestrin/online/application_version.h"
#include "kestrin/online/soap_keys.h"

namespace kestrin {
class UserDefaults;
}

Q_DECLARE_LOGGING_CATEGORY(lcTarvo)

namespace tarvo {

// The logged-in user's UUID and log-in name share their texts with the request keys.
using kestrin::TRTarvoSystemUserName;
using kestrin::TRTarvoSystemUserUUID;
using kestrin::TRTempTarvoSystemUserUUID;

// An earlier version's device identifier, kept here in clear: cleared at start-up. The device's
// secret is now in the credential store (DeviceSecret).
inline constexpr char TRTarvoSystemDeviceID[] = "tarvoSystemDeviceID";
inline constexpr char TRPickListsFileLocation[] = "tarvoPickListsFileLocation";
inline constexpr char TRPPHReadyToImportScript[] = "trPPHReadyToImportScript";
inline constexpr char TRPPHAddScriptRevision[] = "trPPHAddScriptRevision";
inline constexpr char TRPPHSelectAndImportScript[] = "trPPHSelectAndImportScript";
inline constexpr char TRLastScriptSelectionPath[] = "tarvoLastScriptSelectionPath";
inline constexpr char kSetTarvoSystemUUIDsToLowerCase[] = "SetTarvoSystemUUIDsToLowerCase";
inline constexpr char TRLastSavePath[] = "TRLastSavePath";
inline constexpr char TRSidesLogLastMethod[] = "TRSidesLogLastMethod";
inline constexpr char TRSidesLogLastSortOrder[] = "TRSidesLogLastSortOrder";
inline constexpr char TRLastSelectedEpisode[] = "TRLastSelectedEpisode";
inline constexpr char TRShowHideStripScriptSection[] = "TRShowHideStripScriptSection";
inline constexpr char TRLastAcceptedInvitationsUTCUpdate[] =
    "tarvoLastAcceptedInvitationsUTCUpdate";

// The name of the secret-store entry that holds the password handed over by the account window.
inline constexpr char TRTarvoSystemPassword[] = "tarvoSystemPassword";

// Production setting that ticks the report menu's "departments only" item.
inline constexpr char TRScheduleReportDepartmentsOnly[] = "tarvoReportDepartmentsOnly";

// The shell's own settings. The two probe pages of the start-up network test (empty, the default:
// the test asks the configured service itself), the page that offers a newer version (its query
// carries "Product=TARVO"; empty, the default: no page is opened and a check the user asked for
// says so), the address users write to about their account (empty: none is named), the web map
// and address lookup of the location editor and the recent production files. No default but the
// two map addresses names a host outside the configured service.
inline constexpr char kInternetProbeFirstURLKey[] = "tarvoInternetProbeFirstURL";
inline constexpr char kInternetProbeSecondURLKey[] = "tarvoInternetProbeSecondURL";
inline constexpr char kProductVersionPageURLKey[] = "tarvoProductVersionPageURL";
inline constexpr char kSupportEmailAddressKey[] = "tarvoSupportEmailAddress";
// The web map page a location's map buttons open with the place as its destination (the value of
// its last, empty query item, or a "daddr" query), and the search service that finds the place
// first. The defaults are OpenStreetMap's directions page and its Nominatim search, open to
// anyone without an account.
inline constexpr char kWebMapBaseURLKey[] = "tarvoWebMapBaseURL";
inline constexpr char kWebMapBaseURLDefault[] = "https://www.openstreetmap.org/directions?to=";
inline constexpr char kAddressLookupURLKey[] = "tarvoAddressLookupURL";
inline constexpr char kAddressLookupURLDefault[] = "https://nominatim.openstreetmap.org/search";
inline constexpr char kRecentDocumentsKey[] = "tarvoRecentDocuments";
inline constexpr int kMaximumRecentDocuments = 10;

// The application's icon, built into the program's resources.
inline constexpr char kApplicationIconPath[] = ":/resources/tarvo-icon.svg";

// The application's version as the update check compares it.
inline constexpr const char* kApplicationVersion = kestrin::kTarvoVersion;

// Registers every key above that has a default (registration domain only) and the service
// transport's keys; values the user stored win.
void registerApplicationDefaults(kestrin::UserDefaults& defaults);

// The text stored under the key in the standard user defaults; empty when none.
QString storedDefault(const char* key);
// The service's product-version page on the host that `setting` (the text of
// kProductVersionPageURLKey, an address or a bare host) names: its path
// "/oskelarproductversion.aspx" and query "Product=TARVO" are fixed. Empty when no host is named.
QUrl productVersionPage(const QString& setting);
// Stores the text under the key in the standard user defaults and writes them out.
void storeDefault(const char* key, const QString& value);

// The user-defaults key of the production's remembered episode (the scenes window's) and the
// episode it holds ("" for none).
QString lastSelectedEpisodeKey(const QString& productionUUID);
QString rememberedEpisodeUUID(const QString& productionUUID);

}  // namespace tarvo
