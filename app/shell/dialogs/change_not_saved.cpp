#include "app/shell/dialogs/change_not_saved.h"

#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/dialogs/shown_alert.h"
#include "app/shell/tr.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QSignalBlocker>

namespace tarvo {

QString changeNotSavedMessage() {
    return shell::Tr::tr("The change could not be saved. Nothing was changed.");
}

void showStoredValue(QLineEdit* field, const QString& stored) {
    const QSignalBlocker blocker(field);
    field->setText(stored);
}

void showStoredValue(QAbstractButton* box, bool checked) {
    const QSignalBlocker blocker(box);
    box->setChecked(checked);
}

AlertViewController* tellChangeNotSaved(ShownAlert& shown, const QString& title, QWidget* control) {
    AlertViewController* alert = shown.showMessage(AlertViewController::kMessageOnly, title,
                                                   changeNotSavedMessage(), nullptr, control);
    alert->setAnswer([alert](qint64) { alert->dismiss(); });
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
