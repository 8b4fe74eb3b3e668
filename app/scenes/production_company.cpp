// The production company of a production.

#include "app/scenes/production_company.h"

#include "kestrin/core/production_row_edits.h"
#include "kestrin/core/repository.h"

namespace tarvo {

// Treats the company as a location key held in one text column of the production row. The name is
// looked up through that key on each call, and removal writes an empty key, which the lookup
// answers with an empty name.
QString productionCompanyName(kestrin::Production& production) {
    const QString key = production.productionCompanyLocationUUID();
    if (key.isEmpty()) {
        return QString();
    }
    const auto location = kestrin::getRecordForUUID<kestrin::Location>(production, key);
    // The key can outlast its location, so a null record is an expected result here.
    return location ? location->locationName() : QString();
}

bool setProductionCompany(kestrin::Production& production, const kestrin::Location& location) {
    return kestrin::setProductionText(production, kestrin::ProductionTextColumn::CompanyLocation,
                                      location.locationUUID());
}

bool removeProductionCompany(kestrin::Production& production) {
    return kestrin::setProductionText(production, kestrin::ProductionTextColumn::CompanyLocation,
                                      QString());
}

}  // namespace tarvo
