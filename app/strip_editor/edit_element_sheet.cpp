// The edit element sheet.

#include "app/strip_editor/edit_element_sheet.h"

#include "app/common/typed_title_box.h"
#include "app/shell/dialogs/sheet_button_row.h"
#include "app/shell/dialogs/sheet_host.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/records/element.h"
#include "kestrin/records/participant.h"
#include "kestrin/records/strip_character.h"
#include "kestrin/strips/character_record.h"
#include "kestrin/strips/strip_character_repository.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarvo {

// Fills an editor for one element row of a strip and hands its contents out through getters,
// without writing to a record. The constructor loads the shared element, works out whether its
// title and description may be changed, and fills a character box whose entries run parallel to
// m_characters. selectedCharacterUUID relies on that shared order to turn a box index back into a
// record, so the list must not be reordered once the box is filled. Save and cancel only notify
// the delegate; closing the sheet is left to dismiss.
EditElementSheet::EditElementSheet(kestrin::Production& production, const kestrin::StripPtr& strip,
                                   const kestrin::StripDepartmentElementPtr& row, QWidget* parent)
    : QWidget(parent), m_production(production), m_row(row) {
    setObjectName(QStringLiteral("editElementViewController"));
    auto* layout = new QVBoxLayout(this);
    auto* fields = new QFormLayout;
    m_tfTitle = new QLineEdit(this);
    m_tfDescription = new QLineEdit(this);
    m_tfNotes = new QLineEdit(this);
    m_cmbCharacter = new QComboBox(this);
    // A typed name chooses, when the typing ends, the first character of exactly that name, any
    // other text none; the list never grows.
    takeTypedTitles(m_cmbCharacter, UnknownTitle::ChoosesNothing);
    fields->addRow(tr("Title"), m_tfTitle);
    fields->addRow(tr("Description"), m_tfDescription);
    fields->addRow(tr("Notes"), m_tfNotes);
    fields->addRow(tr("Character"), m_cmbCharacter);
    layout->addLayout(fields);
    const auto buttonRow = SheetButtonRow::make(this, tr("Save"));
    layout->addLayout(buttonRow.layout);

    // An element that cannot be found leaves both of its fields empty and m_mayEditElement at its
    // initial false, so they are read-only while notes and character can still be changed.
    const auto element =
        kestrin::getRecordForUUID<kestrin::Element>(production, row->elementUUID());
    if (element) {
        m_tfTitle->setText(element->title());
        m_tfDescription->setText(element->description());
        // The element is shared by every strip: only its owner changes its title and description,
        // which anyone else who may open the sheet would otherwise change on every strip.
        const auto user = production.currentUser();
        // There are two ways to qualify. A file owner may edit an element that belongs to no
        // department, and the participant named as the element's owner may edit it with or without
        // one. A file owner is therefore refused on a department's element unless they also own
        // it, and without a current user the answer is false.
        m_mayEditElement =
            user && ((user->fileOwnerFlag() == 1 && element->departmentUUID().isEmpty()) ||
                     element->elementOwnerUUID() == user->participantUUID());
    }
    // Read-only rather than disabled, so the text can still be selected and copied.
    m_tfTitle->setReadOnly(!m_mayEditElement);
    m_tfDescription->setReadOnly(!m_mayEditElement);
    m_tfNotes->setText(row->notes());

    // Added before the strip is looked at, so the box has its blank entry even when no strip is
    // given.
    m_characters.push_back(std::make_shared<kestrin::Character>());
    if (strip) {
        kestrin::RetainedRecords<kestrin::StripCharacter> onStrip(production);
        kestrin::retainStripCharactersForStripUUID(production, onStrip.list(), strip->stripUUID());
        for (const auto& link : onStrip.list()) {
            // A link whose character cannot be found adds no entry, so the box can be shorter than
            // the strip's list of links.
            if (auto character = kestrin::getRecordForUUID<kestrin::Character>(
                    production, link->characterUUID())) {
                m_characters.push_back(character);
            }
        }
    }
    // Sorting has to come before the box is filled: the loop below adds names in list order, which
    // makes box index i and m_characters[i] the same character.
    kestrin::mergeSort(m_characters, [](const auto& first, const auto& second) {
        return kestrin::sortByCharacterNumber(*first, *second) < 0;
    });
    for (const auto& character : m_characters) {
        m_cmbCharacter->addItem(character->characterName());
    }
    // A combo box selects its first item by itself when filled from empty. Without this reset, a
    // row with no matching character would show the first entry and report it as its choice.
    m_cmbCharacter->setCurrentIndex(-1);
    for (size_t index = 0; index < m_characters.size(); ++index) {
        // A row without a character is not matched against the blank entry; it stays at -1. If the
        // strip links the same character twice, the first entry wins.
        if (!row->characterUUID().isEmpty() &&
            m_characters[index]->characterUUID() == row->characterUUID()) {
            m_cmbCharacter->setCurrentIndex(static_cast<int>(index));
            break;
        }
    }
    buttonRow.connectTo(this, &EditElementSheet::cancel, &EditElementSheet::save);
    resize(420, 200);
}

QDialog* EditElementSheet::presentAsSheet(QWidget* window) {
    return SheetHost::presentAsSheet(this, window);
}

void EditElementSheet::dismiss() {
    SheetHost::dismissSheet(this);
}

QString EditElementSheet::title() const {
    return m_tfTitle->text();
}

QString EditElementSheet::description() const {
    return m_tfDescription->text();
}

QString EditElementSheet::notes() const {
    return m_tfNotes->text();
}

QString EditElementSheet::selectedCharacterUUID() const {
    // The index is -1 when the typed text names no character. That, like an index past the end,
    // gives an empty string; with three entries only 0 to 2 reach a record.
    const int index = m_cmbCharacter->currentIndex();
    return index >= 0 && index < static_cast<int>(m_characters.size())
               ? m_characters[static_cast<size_t>(index)]->characterUUID()
               : QString();
}

void EditElementSheet::save() {
    // Without a delegate nothing happens and the sheet stays open; cancel behaves the same way.
    if (m_delegate) {
        m_delegate->editElementViewWantsToSave(this);
    }
}

void EditElementSheet::cancel() {
    if (m_delegate) {
        m_delegate->editElementViewWantsToCancel(this);
    }
}

}  // namespace tarvo
