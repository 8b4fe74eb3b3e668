// What the date picker reports to its opener, which closes the popover that shows it in both
// messages; the picker never closes itself.

#pragma once

#include <QDateTime>
#include <optional>

namespace brannock {

class SelectDateViewController;

class SelectDateViewDelegate {
public:
    virtual ~SelectDateViewDelegate() = default;
    // The chosen moment, or none when the user asked to erase the date.
    virtual void selectDateViewWantsToSelectDate(SelectDateViewController* picker,
                                                 const std::optional<QDateTime>& date) = 0;
    virtual void selectDateViewWantsToCancel(SelectDateViewController* picker) = 0;
};

}  // namespace brannock
