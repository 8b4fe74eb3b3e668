/*
 * Brings a field back to its stored value after a failed write and explains the failure beside it.
 * The overloads that take a field restore it first and then pass on to the one that takes a plain
 * control, which composes the message and shows the alert. A read-only note takes precedence over
 * the cause of the write failure.
 */
#include "app/shell/dialogs/change_not_saved.h"

#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/dialogs/shown_alert.h"
#include "app/shell/read_only_bar.h"
#include "app/shell/tr.h"
#include "kestrin/core/write_failure.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QSignalBlocker>

namespace tarvo {

QString changeNotSavedMessage(const QWidget* control) {
    const QString note = ReadOnlyBar::noteFor(control);
    return note.isEmpty() ? withWriteFailureCause(shell::Tr::tr(
                                "The change could not be saved. Nothing was changed."))
                          : shell::Tr::tr("The change could not be saved. %1").arg(note);
}

QString withWriteFailureCause(const QString& message) {
    return withWriteFailureCause(message, kestrin::writeFailureCause());
}

QString withWriteFailureCause(const QString& message, const QString& cause) {
    // The two-argument arg() fills both places in one pass, so a "%2" inside `message` stays as it
    // is.
    return cause.isEmpty()
               ? message
               : shell::Tr::tr("%1\n\nThe file could not be written: %2.").arg(message, cause);
}

void showStoredValue(QLineEdit* field, const QString& stored) {
    // setText() would otherwise emit textChanged, and a slot connected to it would take the
    // restored value for a new edit.
    const QSignalBlocker blocker(field);
    field->setText(stored);
}

void showStoredValue(QAbstractButton* box, bool checked) {
    const QSignalBlocker blocker(box);
    box->setChecked(checked);
}

AlertViewController* tellChangeNotSaved(ShownAlert& shown, const QString& title, QWidget* control) {
    // No handler is passed here because it needs the alert's pointer, which exists only after this
    // call returns.
    AlertViewController* alert = shown.showMessage(
        AlertViewController::kMessageOnly, title, changeNotSavedMessage(control), nullptr, control);
    alert->setAnswer([alert](AlertAnswer) { alert->dismiss(); });
    return alert;
}

AlertViewController* tellChangeNotSaved(ShownAlert& shown, const QString& title, QLineEdit* field,
                                        const QString& stored) {
    showStoredValue(field, stored);
    return tellChangeNotSaved(shown, title, static_cast<QWidget*>(field));
}

AlertViewController* tellChangeNotSaved(ShownAlert& shown, const QString& title,
                                        QAbstractButton* box, bool checked) {
    showStoredValue(box, checked);
    return tellChangeNotSaved(shown, title, static_cast<QWidget*>(box));
}

}  // namespace tarvo
