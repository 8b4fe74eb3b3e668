// A text field a user may not change: neither editable nor selectable.

#pragma once

class QLineEdit;

namespace tarvo {

// Makes `field` take typing, focus and clicks as usual, or, when not `editable`, none of them: it
// shows its text as it is, with no selection and no cursor.
void setFieldEditable(QLineEdit* field, bool editable);

}  // namespace tarvo
