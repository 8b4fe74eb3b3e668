#include "app/shell/edit_commands.h"

#include <QApplication>
#include <QMetaObject>
#include <QWidget>

namespace tarvo {

namespace {

const char* signatureOf(EditAction action) {
    return action == EditAction::Cut ? "cut()" : "paste()";
}

}  // namespace

QWidget* editActionTarget(EditAction action) {
    const char* signature = signatureOf(action);
    for (QWidget* widget = QApplication::focusWidget(); widget;
         widget = widget->isWindow() ? nullptr : widget->parentWidget()) {
        if (widget->metaObject()->indexOfMethod(signature) >= 0) {
            return widget;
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
