// The interface through which the unit picker reports to its opener.

#pragma once

#include "kestrin/records/unit.h"

namespace tarvo {

class SelectUnitViewController;

// The opener dismisses the sheet in both methods.
class SelectUnitViewDelegate {
public:
    virtual ~SelectUnitViewDelegate() = default;
    virtual void selectUnitViewWantsToSaveUnit(SelectUnitViewController* sheet,
                                               const kestrin::UnitPtr& unit) = 0;
    virtual void selectUnitViewWantsToCancel(SelectUnitViewController* sheet) = 0;
};

}  // namespace tarvo
