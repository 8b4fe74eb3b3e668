// The row of buttons at the foot of a sheet: the two buttons are made in the order the keyboard
// focus should visit them, and always stand Cancel first.

#include "app/shell/dialogs/sheet_button_row.h"

#include <QHBoxLayout>
#include <QWidget>

namespace tarvo {

SheetButtonRow SheetButtonRow::make(QWidget* sheet, const QString& saveText, Options options) {
    SheetButtonRow row;
    if (options.testFlag(SaveFocusedBeforeCancel)) {
        row.save = new QPushButton(saveText, sheet);
        row.cancel = new QPushButton(tr("Cancel"), sheet);
    } else {
        row.cancel = new QPushButton(tr("Cancel"), sheet);
        row.save = new QPushButton(saveText, sheet);
    }
    row.save->setDefault(options.testFlag(SaveIsDefault));
    // A sheet is put into its dialog after its buttons are made, so Cancel, left auto-default,
    // would take Return from the save button the first time it has the focus.
    if (options.testFlag(SaveIsDefault)) {
        row.cancel->setAutoDefault(false);
    }
    row.save->setEnabled(!options.testFlag(SaveStartsDisabled));
    row.layout = new QHBoxLayout;
    row.layout->addStretch(1);
    row.layout->addWidget(row.cancel);
    row.layout->addWidget(row.save);
    return row;
}

}  // namespace tarvo
