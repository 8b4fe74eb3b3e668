// The interface through which the department call-time sheet hands its answer to the pane that
// opened it. The sheet writes nothing; the delegate applies the answer and dismisses the sheet.

#pragma once

#include <QString>

class QWidget;

namespace tarvo {

class CallSheetSetCallTimeViewDelegate {
public:
    virtual ~CallSheetSetCallTimeViewDelegate() = default;
    virtual void callSheetSetCallTimeViewWantsToCancel(QWidget* sheet) = 0;
    // `ownCall`: the people keep their own calls; otherwise they all get `selectedTime`
    // ("HH:mm:ss", or "" when none was picked).
    virtual void callSheetSetCallTimeViewWantsToSave(QWidget* sheet, bool ownCall,
                                                     const QString& selectedTime) = 0;
};

}  // namespace tarvo
