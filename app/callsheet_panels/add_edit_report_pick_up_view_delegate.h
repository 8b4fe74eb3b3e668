// The interface through which the report/pick-up type popover reports to its opener, which checks
// and stores the title and dismisses the popover.

#pragma once

namespace tarvo {

class AddEditReportPickUpViewController;

class AddEditReportPickUpViewDelegate {
public:
    virtual ~AddEditReportPickUpViewDelegate() = default;
    virtual void addEditReportPickUpViewWantsToCancel(AddEditReportPickUpViewController* view) = 0;
    // The opener reads the title from tfTitle().
    virtual void addEditREportPickUpViewWantsToSave(AddEditReportPickUpViewController* view) = 0;
};

}  // namespace tarvo
