#include "app/online/first_publish_in_flight.h"

#include "kestrin/platform/user_defaults.h"

namespace tarvo {

namespace {

QString keyFor(const QString& productionUUID) {
    return QStringLiteral("TRFirstPublishInFlight") + productionUUID.toLower();
}

}  // namespace

QString firstPublishInFlight(const QString& productionUUID) {
    if (productionUUID.isEmpty()) {
        return {};
    }
    return kestrin::UserDefaults::standard().stringForKey(keyFor(productionUUID));
}

void keepFirstPublishInFlight(const QString& productionUUID, const QString& batchUUID) {
    kestrin::UserDefaults& defaults = kestrin::UserDefaults::standard();
    defaults.setString(keyFor(productionUUID), batchUUID);
    defaults.synchronize();
}

void forgetFirstPublishInFlight(const QString& productionUUID) {
    kestrin::UserDefaults& defaults = kestrin::UserDefaults::standard();
    if (defaults.hasStoredValueForKey(keyFor(productionUUID))) {
        defaults.removeObjectForKey(keyFor(productionUUID));
        defaults.synchronize();
    }
}

}  // namespace tarvo
