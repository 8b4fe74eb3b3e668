/*
 * Lists the saved people who can still be added to the production and reports the user's choice to
 * the delegate. The constructor wires the widgets and fills the list through refreshView, which
 * runs again as the search changes. Model rows and m_shown are built together in the same order,
 * and a selected row is turned into a person by its index. Nothing is written to either database
 * here.
 */
#include "app/crew_views/select_master_participant_view_controller.h"

#include "app/common/search_field.h"
#include "app/crew_views/participant_row_delegate.h"
#include "app/crew_views/participant_row_texts.h"
#include "app/crew_views/participants_list.h"
#include "app/crew_views/participants_list_model.h"
#include "app/crew_views/select_master_participant_view_delegate.h"
#include "kestrin/core/master_data.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/core/production.h"
#include "kestrin/crew/master_participant_repository.h"
#include "kestrin/crew/participant_record.h"
#include "kestrin/records/participant.h"

#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSet>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace tarvo {

kestrin::RecordList<kestrin::MasterParticipant> savedParticipantsToPick(
    kestrin::Production& production, kestrin::MasterData& masterData, const QString& searchText) {
    // The production's keys are gathered once, so each saved person is checked by a set lookup. If
    // the production holds A and B and the saved people are A and C, only C is offered, provided
    // the name matches the search.
    QSet<QString> inProduction;
    {
        kestrin::RetainedRecords<kestrin::Participant> participants(production);
        participants.retainAll();
        for (const auto& participant : participants) {
            inProduction.insert(participant->participantUUID());
        }
    }
    kestrin::RetainedRecords<kestrin::MasterParticipant> saved(masterData);
    saved.retainAll();
    kestrin::RecordList<kestrin::MasterParticipant> picked;
    for (const auto& master : saved) {
        if (!inProduction.contains(master->masterParticipantUUID()) &&
            fullNameMatchesSearch(kestrin::fullName(*master), searchText)) {
            picked.push_back(master);
        }
    }
    kestrin::sortWithComparison(picked, kestrin::sortMasterParticipantByLastNameFirstName);
    return picked;
}

SelectMasterParticipantViewController::SelectMasterParticipantViewController(
    kestrin::Production& production, kestrin::MasterData& masterData, QWidget* parent)
    : QWidget(parent), m_production(production), m_masterData(masterData) {
    setObjectName(QStringLiteral("SelectMasterParticipantViewController"));
    setWindowTitle(tr("Saved Participants"));
    m_tfSearch = newSearchField(this, tr("Search"));
    m_model = new QStandardItemModel(this);
    m_tvParticipants = new QListView(this);
    m_tvParticipants->setModel(m_model);
    m_tvParticipants->setItemDelegate(new ParticipantRowDelegate(false, m_tvParticipants));
    // Items of a QStandardItemModel are editable by default, so a double click would otherwise
    // open an editor on the name.
    m_tvParticipants->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_cmdAdd = new QPushButton(tr("New Participant"), this);
    auto* cancelButton = new QPushButton(tr("Cancel"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_cmdAdd);
    buttons->addStretch(1);
    buttons->addWidget(cancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tfSearch);
    layout->addWidget(m_tvParticipants, 1);
    layout->addLayout(buttons);

    // The list is built again when the search's editing ends or the search is cleared.
    m_tfSearch->setClearButtonEnabled(true);
    connect(m_tfSearch, &QLineEdit::editingFinished, this, [this] { refreshView(); });
    // The clear button changes the text without ending the editing, so an emptied field is caught
    // here. Other typing does not rebuild the list until editingFinished, which comes with Return
    // or when the field loses focus.
    connect(m_tfSearch, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (text.isEmpty()) {
            refreshView();
        }
    });
    // Connected after setModel, which gives the view a new selection model. Selecting a row is the
    // whole choice, with no confirming button.
    connect(m_tvParticipants->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] {
                const QModelIndexList rows = m_tvParticipants->selectionModel()->selectedRows();
                // A selection change can also leave no row selected, and that reports nothing. The
                // delegate call comes last because the delegate dismisses the sheet in it.
                if (!rows.isEmpty() && rows.front().row() < static_cast<int>(m_shown.size()) &&
                    m_delegate) {
                    m_delegate->selectMasterParticipantViewWantsToSelectMasterParticipant(
                        this, m_shown[static_cast<size_t>(rows.front().row())]);
                }
            });
    connect(m_cmdAdd, &QPushButton::clicked, this, [this] {
        if (m_delegate) {
            m_delegate->selectMasterParticipantViewWantsToAddParticipant(this);
        }
    });
    connect(cancelButton, &QPushButton::clicked, this, [this] {
        if (m_delegate) {
            m_delegate->selectMasterParticipantViewWantsToCancel(this);
        }
    });
    // Comes last, since it reads the search field and fills the model created above.
    refreshView();
}

void SelectMasterParticipantViewController::refreshView() {
    // m_shown and the model have to change together, or a row would stand for another person.
    // Clearing the model resets the selection without a selectionChanged signal, so a rebuild is
    // not taken for a choice.
    m_shown = savedParticipantsToPick(m_production, m_masterData, m_tfSearch->text());
    m_model->clear();
    for (const auto& master : m_shown) {
        ParticipantRow row;
        row.masterParticipant = master;
        auto* item = new QStandardItem(kestrin::fullName(*master));
        // The item's own text is the plain full name; the texts for the row go under a separate
        // role, beside it.
        item->setData(QVariant::fromValue(ParticipantRowTexts::forRow(row, nullptr, &m_masterData)),
                      ParticipantsListModel::kTextsRole);
        m_model->appendRow(item);
    }
}

}  // namespace tarvo
