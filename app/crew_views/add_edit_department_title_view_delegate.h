// The interface through which the department title sheet reports to the departments list.

#pragma once

namespace tarvo {

class AddEditDepartmentTitleViewController;

// The opener closes the sheet in both methods.
class AddEditDepartmentTitleViewDelegate {
public:
    virtual ~AddEditDepartmentTitleViewDelegate() = default;
    // Nothing was written.
    virtual void addEditDepartmentTitleViewWantsToCancel(
        AddEditDepartmentTitleViewController* sheet) = 0;
    // The record holds the values; a stored one is saved already, a new one is the opener's to
    // store.
    virtual void addEditDepartmentTitleViewWantsToSave(
        AddEditDepartmentTitleViewController* sheet) = 0;
};

}  // namespace tarvo
