/*
 * Capitalises the whole text after each user edit; setText emits no textEdited, so the handler
 * does not trigger itself.
 */
#include "app/common/upper_case_field.h"

#include <QLineEdit>

namespace tarvo {

void upperCaseAsTyped(QLineEdit* field) {
    QObject::connect(field, &QLineEdit::textEdited, field, [field](const QString& text) {
        // Read first, because setText moves the cursor to the end.
        const int position = field->cursorPosition();
        field->setText(text.toUpper());
        field->setCursorPosition(position);
    });
}

}  // namespace tarvo
