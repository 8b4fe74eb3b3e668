// The add-scenes sheet.

#include "app/scenes/add_scenes_sheet.h"

#include "app/scenes/scene_adder.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/dialogs/number_field_limit.h"
#include "app/shell/dialogs/sheet_button_row.h"
#include "app/shell/dialogs/sheet_host.h"
#include "kestrin/core/string_utilities.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarvo {

// The buttons are tied to cancel() and proceed(), which only tell the delegate; neither closes the
// sheet, so the opener has to call dismiss().
AddScenesSheet::AddScenesSheet(qint64 startingSceneNumber, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("addScenesSheet"));
    setWindowTitle(tr("Add Scenes"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    m_tfNumberOfScenes = new QLineEdit(QStringLiteral("10"), this);
    m_tfStartingSceneNumber = new QLineEdit(QString::number(startingSceneNumber), this);
    NumberFieldLimit::watch({m_tfNumberOfScenes, m_tfStartingSceneNumber});
    form->addRow(tr("Number of scenes:"), m_tfNumberOfScenes);
    form->addRow(tr("Starting scene number:"), m_tfStartingSceneNumber);
    layout->addLayout(form);
    const auto buttonRow = SheetButtonRow::make(this, tr("Proceed"), SheetButtonRow::SaveIsDefault);
    layout->addLayout(buttonRow.layout);
    buttonRow.connectTo(this, &AddScenesSheet::cancel, &AddScenesSheet::proceed);
}

QDialog* AddScenesSheet::presentAsSheet(QWidget* window) {
    return SheetHost::presentAsSheet(this, window);
}

void AddScenesSheet::dismiss() {
    SheetHost::dismissSheet(this);
}

// Both texts are checked before either is converted, so the delegate gets numbers only from fields
// that checkAddScenes() accepted. Without a delegate an accepted entry does nothing.
void AddScenesSheet::proceed() {
    const AddScenesRefusal refusal =
        checkAddScenes(m_tfNumberOfScenes->text(), m_tfStartingSceneNumber->text());
    if (refusal == AddScenesRefusal::None) {
        if (m_delegate) {
            m_delegate->addScenesViewWantsToAdd(
                this, kestrin::longLongValue(m_tfNumberOfScenes->text()),
                kestrin::longLongValue(m_tfStartingSceneNumber->text()));
        }
        return;
    }
    // Any refusal other than the count is put down to the starting number. This one flag picks the
    // alert's name, its message, the field it points at and the field focused afterwards, so a new
    // kind of refusal would need its own branch.
    const bool count = refusal == AddScenesRefusal::NumberOfScenes;
    auto* alert = new AlertViewController(
        count ? QStringLiteral("selectNumberOfScenes")
              : QStringLiteral("selectStartingSceneNumber"),
        tr("Add Scenes"),
        count ? tr("Please enter the number of scenes to add.")
              : tr("Please enter the starting scene number, which includes only numbers."),
        tr("Ok"), QString(), QString(), 1, 0, this);
    // The focus moves once the message is answered and dismissed, so the user lands in the field
    // to be corrected. The flag is captured by value because the answer comes after this method
    // has returned.
    alert->setAnswer(answerWhileAlive(this, [this, alert, count](AlertAnswer) {
        alert->dismiss();
        (count ? m_tfNumberOfScenes : m_tfStartingSceneNumber)->setFocus();
    }));
    m_popover = alert->showInPopover(count ? m_tfNumberOfScenes : m_tfStartingSceneNumber);
}

void AddScenesSheet::cancel() {
    if (m_delegate) {
        m_delegate->addScenesViewWantsToCancel(this);
    }
}

}  // namespace tarvo
