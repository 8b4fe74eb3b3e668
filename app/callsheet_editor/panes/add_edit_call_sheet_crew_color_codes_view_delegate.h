// The interface through which the crew colour code sheet reports to the list that opened it.

#pragma once

namespace tarvo {

class AddEditCallSheetCrewColorCodesViewController;

// The list dismisses the sheet in both methods; the sheet never closes itself.
class AddEditCallSheetCrewColorCodesViewDelegate {
public:
    virtual ~AddEditCallSheetCrewColorCodesViewDelegate() = default;
    virtual void addEditCallSheetCrewColorCodesWantsToCancel(
        AddEditCallSheetCrewColorCodesViewController* sheet) = 0;
    // The code has been stored (saved or inserted).
    virtual void addEditCallSheetCrewColorCodesWantsToSave(
        AddEditCallSheetCrewColorCodesViewController* sheet) = 0;
};

}  // namespace tarvo
