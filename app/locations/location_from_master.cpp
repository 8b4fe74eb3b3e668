// A saved location copied into the production.

#include "app/locations/location_from_master.h"

#include "kestrin/breakdown/location_from_master.h"
#include "kestrin/core/unit_of_work.h"

namespace tarvo {

kestrin::LocationPtr locationForMasterLocation(kestrin::Production& production,
                                               kestrin::MasterData& masterData,
                                               const kestrin::MasterLocation& masterLocation,
                                               const kestrin::Participant& user) {
    kestrin::UnitOfWork work(production);
    auto location =
        kestrin::locationForMasterLocation(production, masterData, masterLocation, user, work);
    // The pointer is tested first, so commit runs only on a copy that was made; a failed copy and
    // a failed commit then leave by the same rollback. The kestrin function of the same name does
    // the copying through this unit.
    if (!location || !work.commit()) {
        work.rollback();
        return nullptr;
    }
    return location;
}

}  // namespace tarvo
