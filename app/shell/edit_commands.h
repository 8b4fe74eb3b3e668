// The Edit menu's Cut and Paste. As the platform's edit actions travel the responder chain, each
// goes from the widget with the keyboard focus outward to the first widget that answers it (an
// invokable "cut()" or "paste()": a text field, the line edit inside a spin box, time edit or
// editable combo box that has the focus, a view that hands the command on, such as the
// stripboard's edit interceptor, or a brannock::CustomView, where a Cut ends). The item is enabled
// while such a widget stands in the chain and is not read-only (a read-only field ends the chain
// with the item disabled).

#pragma once

class QWidget;

namespace tarvo {

enum class EditAction { Cut, Paste };

// The widget of the focus chain that answers the action, or null (also where it is read-only).
QWidget* editActionTarget(EditAction action);
// Sends the action to that widget; false when none answers it.
bool performEditAction(EditAction action);

}  // namespace tarvo
