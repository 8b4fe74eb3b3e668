/*
 * Puts a searchable list of people, its buttons and the sheets and alerts they open into one
 * window. ParticipantsList holds the rows and the rights, the list model shows them to the view,
 * and this code turns clicks, routes and crew signals into editors, deletes and sharing exchanges.
 * A rebuild renumbers the rows, so a person is found again by UUID after refresh(). The delete and
 * contact update questions are answered later, through callbacks that first check that the window
 * still lives. Closing drops the crew connections before the list gives its records back.
 */
#include "app/crew_views/participants_window.h"

#include "app/common/keeps_place_when_hidden.h"
#include "app/crew_views/crew_windows.h"

#include "app/shell/password_confirmation.h"

#include "app/common/search_field.h"
#include "app/crew_views/participant_row_delegate.h"
#include "app/notes_views/row_buttons.h"

#include "app/crew_views/participants_add_edit_participant_view_controller.h"
#include "app/crew_views/participants_list_model.h"
#include "app/crew_views/select_master_participant_view_controller.h"
#include "app/shell/application_services.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/dialogs/progress_view_controller.h"
#include "app/shell/dialogs/sheet_host.h"
#include "app/shell/login_window_interface.h"
#include "app/shell/window_registry.h"
#include "kestrin/core/production.h"
#include "kestrin/crew/crew_changes.h"
#include "kestrin/crew/master_participant_repository.h"
#include "kestrin/crew/participant_record.h"

#include <QCheckBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarvo {

ParticipantsWindow::ParticipantsWindow(kestrin::Production* production,
                                       kestrin::MasterData* masterData,
                                       bool managingMasterParticipants, QWidget* parent,
                                       ServiceTransport* transport)
    : QWidget(parent), m_list(production, masterData, managingMasterParticipants) {
    setObjectName(QStringLiteral("ParticipantsWindow"));
    setWindowTitle(managingMasterParticipants ? tr("Saved Participants") : tr("Participants"));
    m_search = newSearchField(this, tr("Search"));
    m_search->setClearButtonEnabled(true);
    // The model keeps a reference to m_list, so the two must stay together for as long as the view
    // shows rows.
    m_model = new ParticipantsListModel(m_list, this);
    m_view = new QListView(this);
    m_view->setModel(m_model);
    m_view->setSelectionMode(QAbstractItemView::SingleSelection);
    m_view->setItemDelegate(new ParticipantRowDelegate(true, m_view));
    // A click on a button inside a row is told apart by the delegate's buttonAt. The notify button
    // leads to notifyRow; a click on another button opens the editor, as a double click on the row
    // does.
    auto* rowClicks = new RowButtonClicks(m_view, &ParticipantRowDelegate::buttonAt);
    connect(rowClicks, &RowButtonClicks::clicked, this,
            [this](const QModelIndex& index, const QString& button) {
                if (button == QLatin1String(ParticipantRowDelegate::kNotifyButton)) {
                    notifyRow(index.row());
                } else {
                    editRow(index.row());
                }
            });
    // People move within their title; the model decides which rows and drops.
    m_view->setDragDropMode(QAbstractItemView::DragDrop);
    m_view->setDefaultDropAction(Qt::MoveAction);
    // With overwriting off, a drop goes between rows and doesn't replace the one under the
    // pointer, which fits the model's flags: they accept drops at the root and not on a row.
    m_view->setDragDropOverwriteMode(false);
    m_view->setDropIndicatorShown(true);
    m_cmdAdd = new QPushButton(tr("Add"), this);
    m_cmdDelete = new QPushButton(tr("Delete"), this);
    m_cmdInvite = new QPushButton(tr("Invite"), this);
    m_cmdCheckAccepted = new QPushButton(tr("Check Accepted"), this);
    m_cmdUpdateContactInfo = new QPushButton(tr("Update Contact Info"), this);
    // Messages of the exchanges show beside this button also where it is hidden (the production
    // list), so it keeps its place in the row.
    keepPlaceWhenHidden(m_cmdUpdateContactInfo);

    auto* buttons = new QHBoxLayout;
    for (QPushButton* button :
         {m_cmdAdd, m_cmdDelete, m_cmdInvite, m_cmdCheckAccepted, m_cmdUpdateContactInfo}) {
        // In a dialog, push buttons are automatic defaults, and Return in the search field would
        // press one of them instead of just ending the search.
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }
    buttons->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_search);
    layout->addWidget(m_view, 1);
    layout->addLayout(buttons);
    // Wide enough for an e-mail address beside the dates and the status.
    resize(600, 520);

    // Without a transport m_flows stays null and these three buttons do nothing, so code elsewhere
    // in the window tests m_flows before using it.
    if (transport) {
        m_flows =
            std::make_unique<ParticipantSharingFlows>(*transport, production, masterData, *this);
        connect(m_cmdInvite, &QPushButton::clicked, this,
                [this] { m_flows->inviteParticipants(); });
        connect(m_cmdCheckAccepted, &QPushButton::clicked, this,
                [this] { m_flows->checkForAcceptedInvitations(true); });
        connect(m_cmdUpdateContactInfo, &QPushButton::clicked, this, [this] {
            // Gathers the saved participants from the rows as they stand, so an applied search
            // narrows who is passed on. Headings and rows without a saved participant are left
            // out.
            std::vector<kestrin::MasterParticipantPtr> shown;
            for (const ParticipantRow& row : m_list.rows()) {
                if (row.masterParticipant) {
                    shown.push_back(row.masterParticipant);
                }
            }
            m_flows->updateParticipantContactInfo(shown);
        });
    }
    connect(m_cmdDelete, &QPushButton::clicked, this, &ParticipantsWindow::deleteParticipant);
    connect(m_cmdAdd, &QPushButton::clicked, this, &ParticipantsWindow::addParticipant);
    // The search applies when its editing ends or it is cleared, not at each key.
    connect(m_search, &QLineEdit::editingFinished, this, [this] { searchEnded(); });
    // Clearing the field doesn't end its editing, so the empty text is caught here. When
    // editingFinished follows, searchEnded finds the same text already applied and does nothing.
    connect(m_search, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (text.isEmpty()) {
            searchEnded();
        }
    });
    connect(m_view, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex& index) { editRow(index.row()); });
    // The selection model exists only once the view has its model; setting another model later
    // would bring a new selection model and lose this connection.
    connect(m_view->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { updateButtons(); });
    // A person added elsewhere joins the rows; the selected person joining or leaving a unit
    // changes whether they may be deleted.
    observe();
    // The first fill comes last, because it also sets the buttons and asks the selection model for
    // the row.
    refresh();
}

ParticipantsWindow::~ParticipantsWindow() {
    // The signals are dropped and the progress sheet is taken down while the members they use
    // still exist.
    m_changes.clear();
    closeSharingProgress();
}

// Without a production there is nothing to follow here. Photo, contact data and sharing status
// changes are followed by the model itself, which redraws single rows; an added person needs the
// full rebuild.
void ParticipantsWindow::observe() {
    kestrin::Production* production = m_list.production();
    if (!production) {
        return;
    }
    auto& crew = production->changes<kestrin::CrewChanges>();
    m_changes.add(
        connect(&crew, &kestrin::CrewChanges::participantAdded, this, [this] { refresh(); }));
    m_changes.add(connect(&crew, &kestrin::CrewChanges::unitParticipantAddedRemoved, this,
                          [this](const QString& participantUUID) {
                              // Units matter here just for the selected person. With no selection,
                              // or a selected row without a production participant, the pointer is
                              // null and the buttons stay as they are.
                              const int row = selectedRow();
                              const kestrin::ParticipantPtr selected =
                                  row >= 0 ? m_list.rows()[static_cast<size_t>(row)].participant
                                           : nullptr;
                              if (selected && selected->participantUUID() == participantUUID) {
                                  updateButtons();
                              }
                          }));
}

QPushButton* ParticipantsWindow::buttonAt(Anchor anchor) const {
    switch (anchor) {
        case Anchor::CheckAccepted:
            return m_cmdCheckAccepted;
        case Anchor::UpdateContactInfo:
            return m_cmdUpdateContactInfo;
        case Anchor::Delete:
            return m_cmdDelete;
        // Other anchors fall back to Invite. That includes ShareProjectData, which arrives here
        // when its editor has already gone.
        default:
            return m_cmdInvite;
    }
}

void ParticipantsWindow::showSharingMessage(Anchor anchor, const QString& title,
                                            const QString& message) {
    m_lastMessage = title + QStringLiteral(": ") + message;
    // The share box belongs to the editor, so its messages show there while the editor exists.
    // m_editor turns null by itself when the editor is deleted, and the message then goes to a
    // button of this window.
    if (anchor == Anchor::ShareProjectData && m_editor) {
        m_editor->questions().showMessage(title, message, m_editor->chkShareProjectData());
        return;
    }
    auto* alert = new AlertViewController(AlertViewController::kMessageOnly, title, message,
                                          tr("Ok"), QString(), QString(), 1, 0, this);
    // The popover isn't kept in m_popover, so a message doesn't push out a question that is
    // waiting for its answer.
    alert->showInPopover(buttonAt(anchor));
}

// A run's progress is a sheet over the window: the window takes no other input until it ends.
void ParticipantsWindow::showSharingProgress(const QString& title) {
    // A sheet still up from an earlier run is dismissed first, so the window has one progress
    // sheet at most.
    closeSharingProgress();
    m_progress = std::make_unique<ProgressViewController>(AlertViewController::kMessageOnly, title,
                                                          QString());
    m_progress->startProgress();
    m_progress->presentAsSheet(this);
}

void ParticipantsWindow::updateSharingProgress(const QString& text) {
    // A progress text that arrives after the sheet was closed is dropped.
    if (m_progress) {
        m_progress->updateMessage(text);
    }
}

void ParticipantsWindow::closeSharingProgress() {
    // May be called with no sheet up: the destructor and showSharingProgress both call it without
    // asking first.
    if (!m_progress) {
        return;
    }
    m_progress->dismiss();
    m_progress.reset();
}

// Runs modally and returns the answer, so the alert can live on the stack, unlike the popover
// questions, which are answered later. The buttons are No, Yes, Cancel, so Yes is the second here
// but the first in askUpdateContactInfo.
AlertAnswer ParticipantsWindow::askIncludeUnAcceptedInvitees() {
    AlertViewController alert(
        QStringLiteral("includeUnAcceptedInvitees"), tr("Send Invitations"),
        tr("Would you like to include invited participants who have not accepted as a reminder?"),
        tr("No"), tr("Yes"), tr("Cancel"), 1, 0);
    return alert.runModal(this);
}

void ParticipantsWindow::askUpdateContactInfo(const QString& title, const QString& message) {
    // Questions share one popover slot; the earlier one is closed before this one takes its place.
    if (m_popover) {
        m_popover->close();
    }
    auto* alert = new AlertViewController(QStringLiteral("updateContactInfo"), title, message,
                                          tr("Yes"), tr("No"), QString(), 1, 0, this);
    alert->setAnswer(answerTo(alert, &ParticipantsWindow::updateContactInfoAnswered));
    m_popover = alert->showInPopover(m_cmdCheckAccepted);
}

std::optional<std::pair<QString, QString>> ParticipantsWindow::confirmPassword() {
    // Tells a log-in window that can't be shown from a check that merely returned nothing. Without
    // services it is true from the start; with them, the check gets its address to report through.
    // The message below appears just for the missing window.
    bool windowMissing = !m_services;
    // Kept in memory for this run only.
    std::optional<std::pair<QString, QString>> typed =
        m_services ? confirmPasswordWithLogInWindow(*m_services, &windowMissing) : std::nullopt;
    if (windowMissing) {
        showSharingMessage(Anchor::UpdateContactInfo, tr("Tarvo Account"),
                           tr("Tarvo can't show its log-in window."));
    }
    return typed;
}

void ParticipantsWindow::openOwnParticipantWithMissingEmailMessage() {
    const kestrin::ParticipantPtr user =
        m_list.production() ? m_list.production()->currentUser() : nullptr;
    // Looks in the rows as they are shown, without a rebuild; -1 stands for both no user and a
    // user who isn't listed.
    const int row = user ? m_list.rowOfParticipantUUID(user->participantUUID()) : -1;
    if (row < 0) {
        // Hidden by the search, or no user: nothing opens.
        return;
    }
    if (auto* editor = openEditor(m_list.rows()[static_cast<size_t>(row)].participant, nullptr)) {
        editor->showMissingEmailMessage();
    }
}

void ParticipantsWindow::setRouteArguments(const QVariantMap& arguments) {
    // Arguments that name no person leave the window as it is.
    const ParticipantOpening opening = participantOpening(arguments);
    if (!opening.participantUUID.isEmpty()) {
        openParticipantWithParticipantUUID(opening.participantUUID,
                                           opening.showMissingEmailMessage);
    }
}

void ParticipantsWindow::openParticipantWithParticipantUUID(const QString& participantUUID,
                                                            bool showMissingEmailMessage) {
    // Sheets left open over this window are closed first, so the new editor doesn't come up on top
    // of an older one. The search covers direct children, so dialogs belonging to those sheets
    // aren't visited themselves.
    for (QDialog* sheet : findChildren<QDialog*>(Qt::FindDirectChildrenOnly)) {
        if (sheet->isVisible()) {
            sheet->close();
        }
    }
    // The rebuild must come before the lookup: a row number found earlier could point to another
    // person afterwards. The applied search stays in force, so it can still hide the person.
    refresh();
    const int row = m_list.rowOfParticipantUUID(participantUUID);
    if (row < 0) {
        return;  // hidden by the search, or not of this production
    }
    if (auto* editor = openEditor(m_list.rows()[static_cast<size_t>(row)].participant, nullptr)) {
        if (showMissingEmailMessage) {
            editor->showMissingEmailMessage();
        }
    }
}

void ParticipantsWindow::participantChanged(const QString& participantUUID) {
    // Redraws the person's rows without a model reset, so the selection stays, unlike
    // refreshParticipantList.
    m_model->participantChanged(participantUUID);
}

void ParticipantsWindow::refreshParticipantList() {
    refresh();
}

void ParticipantsWindow::addParticipant() {
    kestrin::Production* production = m_list.production();
    kestrin::MasterData* masterData = m_list.masterData();
    // The picker needs a production to add to and a master list to choose from. Its answer comes
    // back through the three selectMasterParticipantView methods. In a production list without a
    // master list the editor opens directly, and with neither a saved list nor a production
    // nothing happens.
    if (!m_list.managingMasterParticipants() && production && masterData) {
        auto* picker = new SelectMasterParticipantViewController(*production, *masterData);
        picker->setDelegate(this);
        SheetHost::presentAsSheet(picker, this);
        return;
    }
    if (m_list.managingMasterParticipants()) {
        openEditor(nullptr, kestrin::newMasterParticipant());
    } else if (production) {
        auto participant = kestrin::newParticipant();
        // The new record gets its production before the editor sees it. The rows show nothing of
        // it until the editor ends and refresh() runs.
        participant->setProductionUUID(production->productionUUID());
        openEditor(participant, nullptr);
    }
}

void ParticipantsWindow::editRow(int row) {
    if (row < 0 || row >= m_list.rowCount()) {
        return;
    }
    const ParticipantRow& shown = m_list.rows()[static_cast<size_t>(row)];
    if (!shown.isHeading()) {
        // The record pointers are passed by value, so the editor holds no reference into the rows,
        // which a refresh rebuilds.
        openEditor(shown.participant, shown.masterParticipant);
    }
}

bool ParticipantsWindow::notifyOffered(int row) const {
    // The production is tested here too, because notifyRow dereferences it on the strength of this
    // answer.
    if (row < 0 || row >= m_list.rowCount() || !m_list.production()) {
        return false;
    }
    const kestrin::ParticipantPtr& participant =
        m_list.rows()[static_cast<size_t>(row)].participant;
    return participant && participant->dataSharingStatus() == kestrin::kDataSharingSharing;
}

void ParticipantsWindow::notifyRow(int row) {
    // Asked again at the click, so a heading, a saved participant or a person not sharing ends
    // here; the pointers dereferenced below depend on it.
    if (!notifyOffered(row)) {
        return;
    }
    const NotificationRequest request = NotificationRequests::forListParticipant(
        *m_list.production(), *m_list.rows()[static_cast<size_t>(row)].participant);
    if (m_sendNotification) {
        m_sendNotification(request);
        return;
    }
    showSharingMessage(Anchor::Invite, tr("Not Available Yet"),
                       tr("The window “Send Notification” is not part of this version of Tarvo "
                          "yet."));
}

// Both the add and the edit paths end here, with one of the two records given and the other null.
// The callbacks are set before the sheet is presented, so the editor has them from the start.
ParticipantsAddEditParticipantViewController* ParticipantsWindow::openEditor(
    kestrin::ParticipantPtr participant, kestrin::MasterParticipantPtr saved) {
    auto* editor = new ParticipantsAddEditParticipantViewController(
        m_list.production(), m_list.masterData(), std::move(participant), std::move(saved));
    m_editor = editor;
    // The flag isn't looked at: however the editor ended, its sheet is dismissed and the rows are
    // rebuilt.
    editor->setFinished([this, editor](bool) {
        SheetHost::dismissSheet(editor);
        refresh();
    });
    // The editor reaches the exchanges through these callbacks alone, and without flows they stay
    // unset. The ShareProjectData anchor brings the messages of a removal back beside the editor's
    // share box.
    if (m_flows) {
        editor->setRemoveFromDataSharing([this](const QString& participantUUID,
                                                const QString& option,
                                                std::function<void()> removed) {
            m_flows->removeFromDataSharing(participantUUID, option, Anchor::ShareProjectData,
                                           std::move(removed));
        });
        editor->setSendNameUpdate([this](const kestrin::Participant& renamed) {
            m_flows->updateDataSharingParticipantName(renamed);
        });
    }
    SheetHost::presentAsSheet(editor, this);
    return editor;
}

void ParticipantsWindow::selectMasterParticipantViewWantsToCancel(
    SelectMasterParticipantViewController* sheet) {
    SheetHost::dismissSheet(sheet);
}

void ParticipantsWindow::selectMasterParticipantViewWantsToAddParticipant(
    SelectMasterParticipantViewController* sheet) {
    SheetHost::dismissSheet(sheet);
    auto participant = kestrin::newParticipant();
    // The production can be dereferenced because addParticipant opens the picker only when there
    // is one.
    participant->setProductionUUID(m_list.production()->productionUUID());
    openEditor(participant, nullptr);
}

void ParticipantsWindow::selectMasterParticipantViewWantsToSelectMasterParticipant(
    SelectMasterParticipantViewController* sheet, const kestrin::MasterParticipantPtr& saved) {
    SheetHost::dismissSheet(sheet);
    const auto participant = ParticipantsList::addMasterParticipantToProduction(
        *m_list.production(), m_list.masterData(), *saved);
    // The rows are rebuilt before the new person is looked up. If the add gave no participant, the
    // rebuild is all that happens.
    refresh();
    if (participant) {
        const int row = m_list.rowOfParticipantUUID(participant->participantUUID());
        // The search may hide the new person; then nothing is scrolled to, but the editor still
        // opens.
        if (row >= 0) {
            m_view->scrollTo(m_model->index(row, 0));
        }
        openEditor(participant, nullptr);
    }
}

void ParticipantsWindow::deleteParticipant() {
    if (selectedRow() < 0) {
        return;
    }
    const bool saved = m_list.managingMasterParticipants();
    auto* alert = new AlertViewController(
        saved ? QStringLiteral("deleteMasterParticipant") : QStringLiteral("deleteParticipant"),
        saved ? tr("Delete Saved Participant") : tr("Delete Participant"),
        saved ? tr("Are you sure you want to delete this saved participant?")
              : tr("Are you sure you want to delete this participant?"),
        tr("No"), tr("Yes"), QString(), 1, 0, this);
    alert->setAnswer(answerTo(alert, &ParticipantsWindow::deleteAnswered));
    if (m_popover) {
        m_popover->close();
    }
    // Beside the row it is about.
    const QModelIndex index = m_model->index(selectedRow(), 0);
    // Scrolled first, because the rectangle is in viewport coordinates and would lie outside the
    // visible part for a row out of view. For the same reason the popover is anchored to the
    // viewport and not to the view.
    m_view->scrollTo(index);
    const QRect row = m_view->visualRect(index);
    m_popover = alert->showInPopoverRelativeToRect(stripThroughRowMiddle(row), m_view->viewport());
}

AlertViewController::Answer ParticipantsWindow::answerTo(
    AlertViewController* alert, void (ParticipantsWindow::*answer)(AlertAnswer button)) {
    return [alert, window = QPointer<ParticipantsWindow>(this), answer](AlertAnswer button) {
        alert->dismiss();
        if (window) {
            // The slot is emptied before the answer runs, so a question that the answer itself
            // opens can take it and isn't wiped out afterwards.
            window->m_popover = nullptr;
            (window->*answer)(button);
        }
    };
}

void ParticipantsWindow::updateContactInfoAnswered(AlertAnswer button) {
    if (button == AlertAnswer::First && m_flows) {
        // Called without a list of people, unlike the Update Contact Info button, which passes the
        // saved participants in the rows.
        m_flows->updateParticipantContactInfo();
    }
}

void ParticipantsWindow::deleteAnswered(AlertAnswer button) {
    // The buttons are No and Yes, so the second one is the consent; other answers leave the record
    // alone.
    if (button != AlertAnswer::Second) {
        return;
    }
    // There are three outcomes: no value is a refused delete, an empty text is a delete with
    // nobody to withdraw, and in a production list with flows another text names the person to
    // take out of data sharing.
    const std::optional<QString> deleted = m_model->deleteRow(selectedRow());
    // The delete is one unit of work: a refused write keeps the row and says so, where a silent
    // refusal would look like a delete that was made.
    if (!deleted) {
        showSharingMessage(Anchor::Delete, tr("Delete"),
                           tr("The crew member could not be deleted."));
    } else if (!deleted->isEmpty() && !m_list.managingMasterParticipants() && m_flows) {
        m_flows->removeDeletedParticipantFromDataSharing(*deleted);
    }
    // The delete reset the model, which clears the selection without a selectionChanged signal, so
    // the buttons must be set by hand.
    updateButtons();
}

void ParticipantsWindow::closeEvent(QCloseEvent* event) {
    // The connections go first: a participantAdded signal arriving after the clean-up would call
    // refresh() and fill the list with records again.
    m_changes.clear();
    m_model->cleanHouse();
    QWidget::closeEvent(event);
}

void ParticipantsWindow::refresh() {
    // Uses the search last applied, not the text in the field, so a rebuild caused from elsewhere
    // doesn't apply a half-typed search. A model reset clears the selection silently, which is why
    // the buttons are set right after it.
    m_model->refresh(m_appliedSearch);
    updateButtons();
}

void ParticipantsWindow::searchEnded() {
    // Editing also ends when the field merely loses the focus; an unchanged text must not cost a
    // rebuild and the selection.
    if (m_search->text() != m_appliedSearch) {
        m_appliedSearch = m_search->text();
        refresh();
    }
}

int ParticipantsWindow::selectedRow() const {
    const QModelIndexList selected = m_view->selectionModel()->selectedRows();
    // The view allows a single selection, so the first index is the whole answer.
    return selected.isEmpty() ? -1 : selected.front().row();
}

void ParticipantsWindow::updateButtons() {
    // With nothing selected the list is asked with -1. It decides what is shown and enabled, and
    // this method just passes that on, so rights belong in ParticipantsList::buttons.
    const ParticipantsButtons buttons = m_list.buttons(selectedRow());
    m_cmdAdd->setVisible(buttons.addShown);
    m_cmdDelete->setVisible(buttons.deleteShown);
    m_cmdInvite->setVisible(buttons.inviteShown);
    m_cmdInvite->setEnabled(buttons.inviteEnabled);
    m_cmdCheckAccepted->setVisible(buttons.checkAcceptedShown);
    m_cmdCheckAccepted->setEnabled(buttons.checkAcceptedEnabled);
    m_cmdUpdateContactInfo->setVisible(buttons.updateContactInfoShown);
}

}  // namespace tarvo
