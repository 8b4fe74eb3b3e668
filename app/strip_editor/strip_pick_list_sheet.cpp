// The pick-list sheet's widgets over the mode's rows.

#include "app/strip_editor/strip_pick_list_sheet.h"

#include "app/crew_views/strip_select_participant_delegate.h"
#include "app/crew_views/strip_select_participant_texts.h"
#include "app/shell/dialogs/bold_label.h"
#include "app/shell/dialogs/sheet_button_row.h"
#include "app/shell/dialogs/sheet_host.h"
#include "kestrin/cast/cast_changes.h"

#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QStandardItemModel>
#include <QVBoxLayout>
#include <algorithm>

namespace tarvo {

namespace {

// The two lines of a listed record, by its kind.
StripSelectParticipantTexts rowTexts(kestrin::Production& production,
                                     const kestrin::Record* record) {
    // The record's class picks the texts, not the mode, so modes that list the same kind share one
    // form. A null record or another kind falls through to empty texts.
    if (const auto* member = dynamic_cast<const kestrin::UnitParticipant*>(record)) {
        return StripSelectParticipantTexts::forUnitParticipant(production, *member);
    }
    if (const auto* character = dynamic_cast<const kestrin::Character*>(record)) {
        return StripSelectParticipantTexts::forCharacter(production, *character);
    }
    if (const auto* actor = dynamic_cast<const kestrin::Actor*>(record)) {
        return StripSelectParticipantTexts::forActor(*actor);
    }
    if (const auto* scene = dynamic_cast<const kestrin::Scene*>(record)) {
        return StripSelectParticipantTexts::forScene(*scene);
    }
    if (const auto* department = dynamic_cast<const kestrin::Department*>(record)) {
        return StripSelectParticipantTexts::forDepartment(*department);
    }
    if (const auto* strip = dynamic_cast<const kestrin::Strip*>(record)) {
        return StripSelectParticipantTexts::forStrip(production, *strip);
    }
    return {};
}

// The departments-to-add rows hold one line and are lower than the others.
class DepartmentRowDelegate : public StripSelectParticipantDelegate {
public:
    static constexpr int kRowHeight = 24;

    using StripSelectParticipantDelegate::StripSelectParticipantDelegate;

    // Only the height is replaced; the width still comes from the two-line delegate.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return QSize(StripSelectParticipantDelegate::sizeHint(option, index).width(), kRowHeight);
    }
};

}  // namespace

// At most one sheet is held in the caller's pointer: one that is still open is dismissed before
// the pointer is set to the new one. The delegate is set before the sheet is shown, so the first
// click already finds it.
StripPickListSheet* StripPickListSheet::openSheet(QPointer<StripPickListSheet>& open,
                                                  kestrin::Production& production, int mode,
                                                  StripPickList::Inputs inputs,
                                                  StripPickListDelegate* delegate,
                                                  QWidget* window) {
    if (open) {
        SheetHost::dismissSheet(open);
    }
    open = new StripPickListSheet(production, mode, std::move(inputs));
    open->setDelegate(delegate);
    SheetHost::presentAsSheet(open, window);
    return open;
}

// The pick list is made in the initializer list because the heading and the selection mode are
// read from it while the widgets are built.
StripPickListSheet::StripPickListSheet(kestrin::Production& production, int mode,
                                       StripPickList::Inputs inputs, QWidget* parent)
    : QWidget(parent),
      m_production(production),
      m_list(std::make_unique<StripPickList>(production, mode, std::move(inputs))) {
    auto* layout = new QVBoxLayout(this);
    m_lblHeading = newBoldLabel(m_list->heading(), this);
    layout->addWidget(m_lblHeading);
    m_model = new QStandardItemModel(this);
    m_tvParticipants = new QListView(this);
    m_tvParticipants->setModel(m_model);
    // Each delegate has the view as its parent, since setItemDelegate() does not take ownership.
    m_tvParticipants->setItemDelegate(mode == StripPickList::Departments
                                          ? new DepartmentRowDelegate(m_tvParticipants)
                                          : new StripSelectParticipantDelegate(m_tvParticipants));
    m_tvParticipants->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tvParticipants->setSelectionMode(m_list->singleChoice()
                                           ? QAbstractItemView::SingleSelection
                                           : QAbstractItemView::ExtendedSelection);
    layout->addWidget(m_tvParticipants, 1);
    m_cmdAddCharacter = new QPushButton(QStringLiteral("+"), this);
    m_cmdAddCharacter->setToolTip(tr("Add a new character."));
    m_cmdAddCharacter->setVisible(mode == StripPickList::Characters);
    const auto buttonRow = SheetButtonRow::make(this, tr("Save"), SheetButtonRow::SaveIsDefault);
    buttonRow.layout->insertWidget(0, m_cmdAddCharacter);
    m_cmdSave = buttonRow.save;
    layout->addLayout(buttonRow.layout);
    setWindowTitle(m_list->heading());
    resize(420, 460);

    buttonRow.connectTo(this, &StripPickListSheet::cancel, &StripPickListSheet::save);
    // The delegate is read at the click, not here: it is still unset while the constructor runs.
    connect(m_cmdAddCharacter, &QPushButton::clicked, this, [this] {
        if (m_delegate) {
            m_delegate->stripPickListWantsToAddCharacter(this);
        }
    });
    auto& cast = m_production.changes<kestrin::CastChanges>();
    if (mode == StripPickList::Characters) {
        // Both steps belong together. Row numbers in the model stand for positions in
        // m_list->items(), so the rows must be built again as soon as the records are fetched
        // anew. The choice made so far is lost.
        m_changes.add(connect(&cast, &kestrin::CastChanges::characterAdded, this, [this] {
            m_list->refresh();
            reload();
        }));
    }
    if (mode == StripPickList::Characters || mode == StripPickList::DoodCharacters) {
        // Listed characters keep their rows; a renamed or renumbered one shows its new line.
        const auto changed = [this](const QString& characterUUID) {
            characterChanged(characterUUID);
        };
        m_changes.add(connect(&cast, &kestrin::CastChanges::characterChanged, this, changed));
        m_changes.add(connect(&cast, &kestrin::CastChanges::characterNumberChanged, this, changed));
        // This signal is answered without naming a character; the empty UUID stands for all rows.
        m_changes.add(connect(&cast, &kestrin::CastChanges::charactersChanged, this,
                              [this] { characterChanged(QString()); }));
    }
    // Comes last because it needs the model in the view, which gives the view its selection model,
    // and the Save button, which it enables or disables.
    reload();
}

// The cast connections are dropped while m_list still exists. Qt's own disconnecting happens only
// in the base class destructor, after the members are gone.
StripPickListSheet::~StripPickListSheet() {
    m_changes.clear();
}

void StripPickListSheet::reload() {
    // Every record gets one item in list order, so row n of the model is items()[n].
    // characterChanged() and tickChosenRows() rely on this.
    m_model->clear();
    for (const auto& record : m_list->items()) {
        const StripSelectParticipantTexts texts = rowTexts(m_production, record.get());
        auto* item = new QStandardItem(texts.firstLine);
        item->setEditable(false);
        item->setData(texts.secondLine, StripSelectParticipantDelegate::SecondLineRole);
        item->setData(false, StripSelectParticipantDelegate::PickedRole);
        m_model->appendRow(item);
    }
    // This runs again after each added character. The unique connection keeps selectionChanged()
    // from being called several times for one change; Qt can check this for a member function but
    // not for a lambda.
    connect(m_tvParticipants->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &StripPickListSheet::selectionChanged, Qt::UniqueConnection);
    // Clearing the model resets the selection without a signal, so Save and the ticks are brought
    // up to date by this direct call.
    selectionChanged();
}

// Changes only the first line of the items in place, so the choice and the scroll position stay.
// The second line keeps its text, and the rows are not sorted again even when a number changed.
void StripPickListSheet::characterChanged(const QString& characterUUID) {
    const auto& items = m_list->items();
    for (int row = 0; row < static_cast<int>(items.size()); ++row) {
        const auto* character =
            dynamic_cast<const kestrin::Character*>(items[static_cast<size_t>(row)].get());
        if (!character) {
            continue;
        }
        // All rows get the full first line again when no character is named; a named one gets the
        // line made for a changed character, on its own row only.
        if (characterUUID.isEmpty()) {
            m_model->item(row)->setText(
                StripSelectParticipantTexts::forCharacter(m_production, *character).firstLine);
        } else if (character->characterUUID() == characterUUID) {
            m_model->item(row)->setText(
                StripSelectParticipantTexts::changedCharacterLine(*character));
        }
    }
}

void StripPickListSheet::selectionChanged() {
    const std::vector<int> rows = chosenRows();
    // Also in the single-choice modes Save waits for a row.
    m_cmdSave->setEnabled(StripPickList::saveEnabled(rows));
    tickChosenRows(rows);
}

// Only the two report modes show ticks. In the others the picked role keeps the false that
// reload() gave it.
void StripPickListSheet::tickChosenRows(const std::vector<int>& rows) {
    const int mode = m_list->mode();
    if (mode == StripPickList::DoodDepartment) {
        // One tick, on the chosen department; it stays while no row is chosen.
        if (rows.empty()) {
            return;
        }
        for (int row = 0; row < m_model->rowCount(); ++row) {
            // Every row is written, so the tick of the former department goes as the new one gets
            // its own. The mode allows one choice, so the first row is the chosen one.
            m_model->item(row)->setData(row == rows.front(),
                                        StripSelectParticipantDelegate::PickedRole);
        }
    } else if (mode == StripPickList::DoodCharacters) {
        // The report reads the characters' selected flags.
        const auto& items = m_list->items();
        for (int row = 0; row < static_cast<int>(items.size()); ++row) {
            const bool chosen = std::find(rows.begin(), rows.end(), row) != rows.end();
            if (auto* character =
                    dynamic_cast<kestrin::Character*>(items[static_cast<size_t>(row)].get())) {
                // The flag is written for rows that are not chosen as well. As reload() ends with
                // no choice, opening the sheet first clears flags left from earlier.
                character->setSelected(chosen);
            }
            m_model->item(row)->setData(chosen, StripSelectParticipantDelegate::PickedRole);
        }
    }
}

// item() gives null for a row out of range, which counts as not ticked.
bool StripPickListSheet::rowTicked(int row) const {
    const QStandardItem* item = m_model->item(row);
    return item && item->data(StripSelectParticipantDelegate::PickedRole).toBool();
}

// The rows come in the order of the selection, which need not be the list's;
// StripPickList::chosen() sorts them.
std::vector<int> StripPickListSheet::chosenRows() const {
    std::vector<int> rows;
    for (const QModelIndex& index : m_tvParticipants->selectionModel()->selectedRows()) {
        rows.push_back(index.row());
    }
    return rows;
}

// The rows are gathered first and applied in one step, replacing the former choice; an empty list
// clears it. The view's selection mode does not limit this call, so single-choice modes should be
// given one row at most.
void StripPickListSheet::chooseRows(const std::vector<int>& rows) {
    QItemSelection selection;
    for (int row : rows) {
        selection.select(m_model->index(row, 0), m_model->index(row, 0));
    }
    m_tvParticipants->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
}

void StripPickListSheet::save() {
    const std::vector<int> rows = chosenRows();
    // Checked again here, as save() does not depend on the button's state.
    if (!StripPickList::saveEnabled(rows)) {
        return;
    }
    // Refused before the delegate is asked, so the strip keeps its scenes and the sheet stays open
    // for another choice. A message still showing from an earlier try is dismissed first.
    if (m_list->removesEveryScene(rows)) {
        if (m_message) {
            m_message->dismiss();
        }
        m_message =
            new AlertViewController(AlertViewController::kMessageOnly, tr("Save Removed Scenes"),
                                    tr("You must have at least one scene linked to this strip."),
                                    tr("Ok"), QString(), QString(), 1, 0, this);
        // The answer holds the alert it belongs to and not m_message, which may point to a later
        // message by then.
        m_message->setAnswer([alert = m_message.data()](AlertAnswer) { alert->dismiss(); });
        m_message->showInPopover(m_cmdSave);
        return;
    }
    if (m_delegate) {
        // The records are only handed over: neither this nor cancel() closes the sheet or changes
        // a strip, so both are left to the delegate.
        m_delegate->stripPickListWantsToSave(this, m_list->chosen(rows));
    }
}

void StripPickListSheet::cancel() {
    if (m_delegate) {
        m_delegate->stripPickListWantsToCancel(this);
    }
}

}  // namespace tarvo
