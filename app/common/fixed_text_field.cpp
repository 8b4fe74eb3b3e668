/*
 * Turns typing, focus and mouse input of a line edit on or off together.
 */
#include "app/common/fixed_text_field.h"

#include <QLineEdit>

namespace tarvo {

void setFieldEditable(QLineEdit* field, bool editable) {
    field->setReadOnly(!editable);
    field->setFocusPolicy(editable ? Qt::StrongFocus : Qt::NoFocus);
    field->setAttribute(Qt::WA_TransparentForMouseEvents, !editable);
    if (!editable) {
        field->deselect();
        // A new focus policy does not take away focus the field already has.
        if (field->hasFocus()) {
            field->clearFocus();
        }
    }
}

}  // namespace tarvo
