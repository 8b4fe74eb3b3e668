// The production company of a production.

#include "app/scenes/production_company.h"

#include "kestrin/core/repository.h"

namespace tarvo {

QString productionCompanyName(kestrin::Production& production) {
    const QString key = production.productionCompanyLocationUUID();
    if (key.isEmpty()) {
        return QString();
    }
    const auto location = kestrin::getRecordForUUID<kestrin::Location>(production, key);
    return location ? location->locationName() : QString();
}

namespace {

// The production row with the company's key; the key in memory stays as it was when the row could
// not be written.
bool saveProductionCompanyKey(kestrin::Production& production, const QString& key) {
    const QString before = production.productionCompanyLocationUUID();
    production.setProductionCompanyLocationUUID(key);
    if (production.save()) {
        return true;
    }
    production.setProductionCompanyLocationUUID(before);
    return false;
}

}  // namespace

bool setProductionCompany(kestrin::Production& production, const kestrin::Location& location) {
    return saveProductionCompanyKey(production, location.locationUUID());
}

bool removeProductionCompany(kestrin::Production& production) {
    return saveProductionCompanyKey(production, QString());
}

}  // namespace tarvo
