// The interface through which the availability sheet reports to its opener.

#pragma once

#include "kestrin/records/entity_availability_date.h"

#include <memory>

namespace tarvo {

class AvailabilityDateViewController;

// The opener dismisses the sheet in both methods.
class AvailabilityDateViewDelegate {
public:
    virtual ~AvailabilityDateViewDelegate() = default;
    // The record holds the sheet's values and is neither saved nor inserted; an empty
    // EntityAvailabilityDateUUID marks a new window, which the opener gives its EntityUUID and
    // inserts, else it saves the record.
    virtual void availabilityDateViewWantsToSaveDate(
        AvailabilityDateViewController* sheet,
        const std::shared_ptr<kestrin::EntityAvailabilityDate>& record) = 0;
    // The user cancelled; the record is as it was.
    virtual void availabilityDateViewWantsToCancel(AvailabilityDateViewController* sheet) = 0;
};

}  // namespace tarvo
