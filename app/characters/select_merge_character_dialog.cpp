// The merge picker.

#include "app/characters/select_merge_character_dialog.h"

#include "app/characters/character_row_delegate.h"
#include "app/characters/tr.h"
#include "app/shell/dialogs/alert_view_controller.h"

#include <QCoreApplication>
#include <QListView>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarvo {

namespace {

using characters::Tr;

}  // namespace

SelectMergeCharacterDialog::SelectMergeCharacterDialog(kestrin::Production& production,
                                                       kestrin::CharacterPtr except,
                                                       QWidget* parent)
    : QDialog(parent), m_except(std::move(except)), m_rows(production) {
    // accept() and reject() delete the dialog too under this attribute, so it has to be created
    // with new and not used by its creator after it closes.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(Tr::tr("Select Character"));
    resize(420, 520);
    m_rows.setEpisodesBySortOrder(true);
    // Passing the edited character's UUID keeps it out of the list, so it can't be merged with
    // itself. Without an edited character the UUID is empty, and choose() then returns before
    // asking.
    m_rows.refresh(QString(), m_except ? m_except->characterUUID() : QString());
    m_model = std::make_unique<CharactersModel>(m_rows);
    m_model->reload();
    m_list = new QListView(this);
    m_list->setModel(m_model.get());
    m_list->setItemDelegate(new CharacterRowDelegate(m_list, false));
    auto* cancel = new QPushButton(Tr::tr("Cancel"), this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list, 1);
    layout->addWidget(cancel, 0, Qt::AlignRight);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Selecting a character (by click or keys) asks about the merge.
    connect(m_list->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& index) { choose(index.row()); });
}

// Overwrites the earlier choice even when the new row yields no character, so an answer can't act
// on a row the user has left.
void SelectMergeCharacterDialog::choose(int row) {
    m_chosen = m_rows.characterAt(row);
    if (!m_chosen || !m_except) {
        return;
    }
    auto* alert =
        new AlertViewController(QStringLiteral("mergeCharacter"), Tr::tr("Merge Character"),
                                Tr::tr("Are you sure you want to merge %1 with %2?")
                                    .arg(m_except->characterName(), m_chosen->characterName()),
                                Tr::tr("No"), Tr::tr("Yes"), QString(), 1, 1, this);
    // The QPointer turns null if the dialog is deleted before the answer arrives or while the
    // alert is dismissed, and the answer is then dropped.
    alert->setAnswer(
        [alert, dialog = QPointer<SelectMergeCharacterDialog>(this)](AlertAnswer button) {
            alert->dismiss();
            if (dialog) {
                dialog->mergeAnswered(button);
            }
        });
    // visualRect() answers in viewport coordinates, so the viewport, not the list, is the widget
    // to pass with it.
    alert->showInPopoverRelativeToRect(m_list->visualRect(m_model->index(row)), m_list->viewport());
}

void SelectMergeCharacterDialog::mergeAnswered(AlertAnswer button) {
    // Emptying m_chosen here makes a second answer find null and do nothing, and the local pointer
    // keeps the record for the signal.
    const kestrin::CharacterPtr chosen = std::exchange(m_chosen, nullptr);
    if (button != AlertAnswer::Second || !chosen) {
        return;
    }
    // Closing only schedules the deletion for the event loop, so the signal can still be emitted;
    // its receivers run with the picker already hidden.
    accept();
    Q_EMIT characterSelected(chosen);
}

}  // namespace tarvo
