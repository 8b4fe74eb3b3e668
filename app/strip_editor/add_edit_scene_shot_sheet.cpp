// The planned shot's sheet.

#include "app/strip_editor/add_edit_scene_shot_sheet.h"

#include "app/shell/dialogs/bold_label.h"
#include "app/shell/dialogs/sheet_button_row.h"
#include "app/shell/dialogs/sheet_host.h"
#include "kestrin/continuity/shot_look_repository.h"
#include "kestrin/core/merge_sort.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarvo {

// Takes a use of the production's shot looks, sorts them and fills the box in that order, so that
// a row of the box is also an index into m_shotLooks; save() relies on this. The fields are filled
// from the shot before the signals are connected, so opening the sheet does not enable Save.
AddEditSceneShotSheet::AddEditSceneShotSheet(kestrin::Production& production,
                                             const kestrin::SceneShotPtr& shot, QWidget* parent)
    : QWidget(parent), m_production(production), m_shot(shot) {
    setObjectName(QStringLiteral("addEditSceneShotSheet"));
    kestrin::retainRecordsAll(production, m_shotLooks);
    kestrin::sortWithComparison(m_shotLooks, kestrin::sortBySortOrder);
    auto* layout = new QVBoxLayout(this);
    m_lblHeading = newBoldLabel(QString(), this);
    layout->addWidget(m_lblHeading);
    auto* form = new QFormLayout;
    m_cmbShotLook = new QComboBox(this);
    m_cmbShotLook->setEditable(true);
    // Return on a typed title would otherwise add a row with no look behind it in m_shotLooks.
    m_cmbShotLook->setInsertPolicy(QComboBox::NoInsert);
    for (const auto& look : m_shotLooks) {
        m_cmbShotLook->addItem(look->title());
    }
    // A box that gets its first item selects it; -1 takes that back, so a shot without a look
    // shows none.
    m_cmbShotLook->setCurrentIndex(-1);
    form->addRow(tr("Shot Look:"), m_cmbShotLook);
    m_tfDescription = new QPlainTextEdit(this);
    // Return and Tab go into the text.
    m_tfDescription->setTabChangesFocus(false);
    form->addRow(tr("Description:"), m_tfDescription);
    layout->addLayout(form, 1);
    const auto buttonRow =
        SheetButtonRow::make(this, tr("Save"), SheetButtonRow::SaveStartsDisabled);
    m_cmdSave = buttonRow.save;
    layout->addLayout(buttonRow.layout);
    buttonRow.connectTo(this, &AddEditSceneShotSheet::cancel, &AddEditSceneShotSheet::save);

    if (m_shot) {
        m_lblHeading->setText(m_shot->sceneShotUUID().isEmpty() ? tr("Add Shot") : tr("Edit Shot"));
        m_skipIt = true;
        for (int index = 0; index < static_cast<int>(m_shotLooks.size()); ++index) {
            // A shot without a look leaves the box at -1.
            if (!m_shot->shotLookUUID().isEmpty() &&
                m_shotLooks[static_cast<size_t>(index)]->key() == m_shot->shotLookUUID()) {
                m_cmbShotLook->setCurrentIndex(index);
            }
        }
        m_tfDescription->setPlainText(m_shot->description());
        m_skipIt = false;
    }
    connect(m_cmbShotLook, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_skipIt) {
            m_cmdSave->setEnabled(true);
        }
    });
    connect(m_cmbShotLook, &QComboBox::editTextChanged, this, [this](const QString& text) {
        if (m_skipIt) {
            return;
        }
        // A typed title selects the look of exactly that title, else none. Choosing a look sets
        // the box's text again, which must not come back here.
        const int before = m_cmbShotLook->currentIndex();
        m_skipIt = true;
        // findText gives -1 when no title matches. With a look titled "Wide", typing "Wid" selects
        // nothing and "Wide" selects its row.
        m_cmbShotLook->setCurrentIndex(m_cmbShotLook->findText(text, Qt::MatchExactly));
        // The change of row replaces the typed text, or clears it at -1, so the text is put back
        // for the user to go on typing.
        m_cmbShotLook->setEditText(text);
        m_skipIt = false;
        // The index handler was silenced above, so a changed choice is noticed here. Text that
        // leaves the choice as it was does not enable Save, since save() stores the look and not
        // the typed title.
        if (m_cmbShotLook->currentIndex() != before) {
            m_cmdSave->setEnabled(true);
        }
    });
    // This handler does not test m_skipIt; it must be connected after setPlainText() above, or
    // filling the sheet would enable Save.
    connect(m_tfDescription, &QPlainTextEdit::textChanged, this,
            [this] { m_cmdSave->setEnabled(true); });
    resize(420, 260);
}

AddEditSceneShotSheet::~AddEditSceneShotSheet() {
    // Keeps the box's handlers from acting while the sheet is torn down.
    m_skipIt = true;
    // Gives back the uses that the constructor took.
    kestrin::releaseRecords(m_production, m_shotLooks, false);
}

QDialog* AddEditSceneShotSheet::presentAsSheet(QWidget* window) {
    return SheetHost::presentAsSheet(this, window);
}

void AddEditSceneShotSheet::dismiss() {
    SheetHost::dismissSheet(this);
}

void AddEditSceneShotSheet::save() {
    if (m_shot) {
        const int index = m_cmbShotLook->currentIndex();
        // With no row chosen the shot's look is cleared, even if the box still holds typed text
        // that matched no title.
        m_shot->setShotLookUUID(index >= 0 ? m_shotLooks[static_cast<size_t>(index)]->key()
                                           : QString());
        m_shot->setDescription(m_tfDescription->toPlainText());
    }
    if (m_delegate) {
        m_delegate->addEditSceneShotViewWantsToSave(this);
    }
}

// The shot is left as it was, because the fields are copied into it by save() alone.
void AddEditSceneShotSheet::cancel() {
    if (m_delegate) {
        m_delegate->addEditSceneShotViewWantsToCancel(this);
    }
}

}  // namespace tarvo
