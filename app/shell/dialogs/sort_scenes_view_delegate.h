// The interface through which the sort-scenes sheet reports to the scenes view.

#pragma once

namespace tarvo {

class SortScenesViewController;

// The opener dismisses the sheet in both methods.
class SortScenesViewDelegate {
public:
    virtual ~SortScenesViewDelegate() = default;
    // The user cancelled; the scenes keep their order.
    virtual void sortScenesViewWantsToCancel(SortScenesViewController* sheet) = 0;
    // The user asked to sort: the opener reads sortLevels() of the sheet.
    virtual void sortScenesViewWantsToSort(SortScenesViewController* sheet) = 0;
};

}  // namespace tarvo
