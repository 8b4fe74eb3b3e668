#include "app/shell/edit_commands.h"

#include <QApplication>
#include <QMetaObject>
#include <QWidget>

namespace tarvo {

namespace {

const char* signatureOf(EditAction action) {
    return action == EditAction::Cut ? "cut()" : "paste()";
}

bool answers(const QWidget* widget, const char* signature) {
    return widget->metaObject()->indexOfMethod(signature) >= 0;
}

// The widget itself, or the editor inside it that gives it the focus (the line edit of a spin
// box, a time edit or an editable combo box, whose focus proxy it is): the focus stays on the
// outer widget, which has no cut() or paste() of its own.
QWidget* answeringPart(QWidget* widget, const char* signature) {
    if (answers(widget, signature)) {
        return widget;
    }
    for (QWidget* inner : widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (inner->focusProxy() == widget && answers(inner, signature)) {
            return inner;
        }
    }
    return nullptr;
}

// A line edit or spin box set read-only still cuts and pastes when told to by a call:
// only its keys refuse. The menu must not change what the window shows for reading only.
bool readOnly(const QWidget* widget) {
    return widget->property("readOnly").toBool();
}

}  // namespace

QWidget* editActionTarget(EditAction action) {
    const char* signature = signatureOf(action);
    for (QWidget* widget = QApplication::focusWidget(); widget;
         widget = widget->isWindow() ? nullptr : widget->parentWidget()) {
        if (QWidget* target = answeringPart(widget, signature)) {
            return readOnly(target) || readOnly(widget) ? nullptr : target;
        }
    }
    return nullptr;
}

bool performEditAction(EditAction action) {
    QWidget* target = editActionTarget(action);
    if (!target) {
        return false;
    }
    const char* name = action == EditAction::Cut ? "cut" : "paste";
    return QMetaObject::invokeMethod(target, name, Qt::DirectConnection);
}

}  // namespace tarvo
