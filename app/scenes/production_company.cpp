// The production company of a production.

#include "app/scenes/production_company.h"

#include "kestrin/breakdown/location_from_master.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/unit_of_work.h"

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

kestrin::LocationPtr locationForMasterLocation(kestrin::Production& production,
                                               kestrin::MasterData& masterData,
                                               const kestrin::MasterLocation& masterLocation,
                                               const kestrin::Participant& user) {
    kestrin::UnitOfWork work(production);
    auto location =
        kestrin::locationForMasterLocation(production, masterData, masterLocation, user, work);
    if (!location || !work.commit()) {
        work.rollback();
        return nullptr;
    }
    return location;
}

bool removeProductionCompany(kestrin::Production& production) {
    return saveProductionCompanyKey(production, QString());
}

}  // namespace tarvo
