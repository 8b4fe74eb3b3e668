// The role picker.

#include "app/actors/select_character_sheet.h"

#include "app/actors/actor_row_texts.h"
#include "app/actors/tr.h"
#include "app/shell/dialogs/bold_label.h"
#include "app/shell/dialogs/sheet_button_row.h"
#include "kestrin/cast/character_repository.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/records/episode.h"
#include "kestrin/strips/character_record.h"

#include <QFont>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarvo {

using actors::Tr;

// Lists the uncast characters for picking several at once, under episode headings when the
// production type is 2. Each row holds either a heading text or a character, and characterAt tells
// them apart for the flags and for saving. The model retains its characters in refresh and
// releases them in cleanHouse, which runs before each refill and on destruction. The sheet fills
// the model once, in its constructor, and hands the chosen characters or the cancel to its
// delegate.
SelectCharacterRowsModel::SelectCharacterRowsModel(kestrin::Production& production, QObject* parent)
    : QAbstractListModel(parent), m_production(production) {}

SelectCharacterRowsModel::~SelectCharacterRowsModel() {
    cleanHouse();
}

// The release needs the list still filled, so it comes before the clear. The rows hold the same
// characters and are emptied with them, inside one reset, so that no view reads a row that is
// gone.
void SelectCharacterRowsModel::cleanHouse() {
    beginResetModel();
    kestrin::releaseRecords(m_production, m_characters, false);
    m_characters.clear();
    m_rows.clear();
    endResetModel();
}

void SelectCharacterRowsModel::refresh() {
    // This finishes its own model reset before the next one begins; the two must not be nested.
    cleanHouse();
    beginResetModel();
    kestrin::retainUnCastCharacters(m_production, m_characters);
    if (m_production.productionType() != 2) {
        kestrin::sortWithComparison(m_characters, &kestrin::sortByCharacterNumber);
        m_rows.assign(m_characters.begin(), m_characters.end());
    } else {
        // The headings below appear wherever the episode changes from one character to the next,
        // so the order has to keep an episode's characters together; otherwise its heading would
        // repeat.
        kestrin::sortWithComparison(m_characters, &kestrin::sortByEpisodeCharacterNumber);
        m_rows.emplace_back(Tr::tr("Series Characters"));
        // Starts empty to match series-wide characters, which already stand under the first
        // heading. Characters with episodes "", "", A, A, B give eight rows: the series heading,
        // two characters, heading A, two characters, heading B, one character. The series heading
        // is there even when no character follows it.
        QString episodeUUID;
        for (const auto& character : m_characters) {
            if (character->episodeUUID() != episodeUUID) {
                const auto episode = kestrin::getRecordForUUID<kestrin::Episode>(
                    m_production, character->episodeUUID());
                // An episode that isn't found still gets a heading row, with empty text, so its
                // characters don't seem to belong to the group above.
                m_rows.emplace_back(episode ? episode->episodeNumber() : QString());
            }
            m_rows.emplace_back(character);
            episodeUUID = character->episodeUUID();
        }
    }
    endResetModel();
}

kestrin::CharacterPtr SelectCharacterRowsModel::characterAt(int row) const {
    if (row < 0 || row >= static_cast<int>(m_rows.size())) {
        return nullptr;
    }
    // A heading row gives null here, just as a row out of range does.
    const auto* character = std::get_if<kestrin::CharacterPtr>(&m_rows[static_cast<size_t>(row)]);
    return character ? *character : nullptr;
}

int SelectCharacterRowsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

QVariant SelectCharacterRowsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    const Row& row = m_rows[static_cast<size_t>(index.row())];
    const auto* heading = std::get_if<QString>(&row);
    if (role == Qt::DisplayRole) {
        // std::get throws on a heading row, so the character is read only in the branch without a
        // heading.
        return heading
                   ? *heading
                   : ActorRowTexts::roleText(m_production, *std::get<kestrin::CharacterPtr>(row));
    }
    if (role == Qt::FontRole && heading) {
        QFont bold;
        bold.setBold(true);
        return bold;
    }
    return {};
}

Qt::ItemFlags SelectCharacterRowsModel::flags(const QModelIndex& index) const {
    if (!characterAt(index.row())) {
        // Headings are enabled but not selectable, which keeps them out of the selection and so
        // from enabling Save.
        return Qt::ItemIsEnabled;
    }
    return QAbstractListModel::flags(index);
}

SelectCharacterSheet::SelectCharacterSheet(kestrin::Production& production, QWidget* parent)
    : QWidget(parent), m_model(production) {
    setObjectName(QStringLiteral("selectCharacterSheet"));
    auto* heading = newBoldLabel(Tr::tr("Select Roles"), this);
    m_tvCharacters = new QListView(this);
    m_tvCharacters->setObjectName(QStringLiteral("tvCharacters"));
    m_tvCharacters->setModel(&m_model);
    m_tvCharacters->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_tvCharacters->setEditTriggers(QAbstractItemView::NoEditTriggers);
    const SheetButtonRow buttons = SheetButtonRow::make(
        this, Tr::tr("Save"), SheetButtonRow::SaveIsDefault | SheetButtonRow::SaveStartsDisabled);
    m_cmdCancel = buttons.cancel;
    m_cmdSave = buttons.save;
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addWidget(m_tvCharacters, 1);
    layout->addLayout(buttons.layout);
    buttons.connectTo(this, &SelectCharacterSheet::cancel, &SelectCharacterSheet::save);
    // Save starts disabled and then follows the selection, going off again when the last row is
    // deselected.
    connect(m_tvCharacters->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { m_cmdSave->setEnabled(m_tvCharacters->selectionModel()->hasSelection()); });
    m_model.refresh();
    resize(360, 420);
}

void SelectCharacterSheet::save() {
    kestrin::RecordList<kestrin::Character> chosen;
    std::vector<int> rows;
    for (const QModelIndex& index : m_tvCharacters->selectionModel()->selectedRows()) {
        rows.push_back(index.row());
    }
    // The selection model doesn't promise list order: picking row 5 and then row 2 may give 5, 2.
    // Sorting hands the characters over as they are listed.
    std::sort(rows.begin(), rows.end());
    for (const int row : rows) {
        if (const auto character = m_model.characterAt(row)) {
            chosen.push_back(character);
        }
    }
    if (!chosen.empty() && m_delegate) {
        m_delegate->selectCharacterViewWantsToSaveSelectedCharacters(this, chosen);
    }
}

void SelectCharacterSheet::cancel() {
    if (m_delegate) {
        m_delegate->selectCharacterViewWantsToCancel(this);
    }
}

}  // namespace tarvo
