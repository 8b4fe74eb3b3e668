#include "kestrin/breakdown/master_location_record.h"

#include "kestrin/crew/participant_record.h"
#include "kestrin/strips/address_texts.h"

namespace kestrin {

QString addressBlock(const MasterLocation& masterLocation) {
    return addressBlockOf(postalAddressOf(masterLocation), true);
}

void copyLocation(MasterLocation& masterLocation, const Location& location) {
    // Saving a location to the library must not lose what the opposite copy brings back, so
    // every shared column goes (copyFromTwin leaves DeletedFlag and TarvoSystemUserUUID alone).
    masterLocation.copyFromTwin(location);
}

int sortByLocationName(const MasterLocation& receiver, const MasterLocation& other) {
    return compareCaseInsensitive(receiver.locationName(), other.locationName());
}

}  // namespace kestrin
