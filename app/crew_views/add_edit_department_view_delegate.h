// The interface through which the department sheet reports to the departments list.

#pragma once

namespace tarvo {

class AddEditDepartmentViewController;

// The opener closes the sheet in both methods.
class AddEditDepartmentViewDelegate {
public:
    virtual ~AddEditDepartmentViewDelegate() = default;
    // Nothing was written.
    virtual void addEditDepartmentViewWantsToCancel(AddEditDepartmentViewController* sheet) = 0;
    // The record holds the values; a stored one is saved already, a new one is the opener's to
    // store. The changes are reported for production departments only.
    virtual void addEditDepartmentViewWantsToSave(AddEditDepartmentViewController* sheet,
                                                  bool titleChanged, bool markersChanged) = 0;
};

}  // namespace tarvo
