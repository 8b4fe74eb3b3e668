// The actors list in its four uses.

#include "app/actors/actors_view_controller.h"

#include "app/actors/actor_rights.h"
#include "app/actors/casting_row_delegate.h"
#include "app/actors/casting_rows.h"
#include "app/common/lock_button.h"
#include "app/common/search_field.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/dialogs/bold_label.h"
#include "app/shell/dialogs/popover.h"
#include "kestrin/cast/actor_changes.h"
#include "kestrin/cast/actor_repository.h"
#include "kestrin/cast/actor_writes.h"
#include "kestrin/cast/master_actor_record.h"
#include "kestrin/crew/crew_changes.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHash>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabBar>
#include <QVBoxLayout>

namespace tarvo {

namespace {

// Serves the constructor that takes an actor type, which thus makes pickers and never a managing
// list. Type 2 picks background actors; whatever else is passed picks a cast actor.
ActorsListUse useForActorType(qint64 actorType) {
    return actorType == 2 ? ActorsListUse::PickBackgroundActors : ActorsListUse::PickCastActor;
}

// 0 means that the use has no fixed type. Callers test for that: the constructor starts its list
// on type 1 and currentActorType() asks the tab.
qint64 pickedActorType(ActorsListUse use) {
    switch (use) {
        case ActorsListUse::PickCastActor:
            return 1;
        case ActorsListUse::PickBackgroundActors:
            return 2;
        default:
            return 0;
    }
}

// Saved and production actors both answer key(), so the selection, the change signals and the
// deletion can find a row without asking which kind it is.
QString recordKey(const ActorsPickerList::Row& row) {
    return std::visit([](const auto& record) { return record->key(); }, row);
}

}  // namespace

ActorsViewController::ActorsViewController(kestrin::Production& production,
                                           kestrin::MasterData* masterData, qint64 actorType,
                                           QWidget* parent)
    : ActorsViewController(&production, masterData, useForActorType(actorType), parent) {}

// One set of widgets serves the four uses; what a use does not need is hidden, not left out, so
// the other methods can reach each widget without a null check. A production is needed in all uses
// but the saved actors.
ActorsViewController::ActorsViewController(kestrin::Production* production,
                                           kestrin::MasterData* masterData, ActorsListUse use,
                                           QWidget* parent)
    : QWidget(parent),
      m_production(production),
      m_masterData(masterData),
      m_use(use),
      m_list(production, masterData, pickedActorType(use) > 0 ? pickedActorType(use) : 1) {
    setObjectName(QStringLiteral("actorsViewController"));
    setWindowTitle(tr("Actors"));
    // Set before the refreshView() at the end, because the mode decides which database the first
    // refresh reads.
    m_list.setManagingMasterActors(use == ActorsListUse::SavedActors);
    QString heading = tr("Actors");
    if (use == ActorsListUse::SavedActors) {
        heading = tr("Saved Actors");
    } else if (use == ActorsListUse::PickCastActor) {
        heading = tr("Select Cast Actor");
    } else if (use == ActorsListUse::PickBackgroundActors) {
        heading = tr("Select Background Actors");
    }
    m_lblHeading = newBoldLabel(heading, this);
    m_segTab = new QTabBar(this);
    m_segTab->setObjectName(QStringLiteral("segTab"));
    // The order of the tabs matters: currentActorType() takes the index plus one as the type, so
    // Cast at 0 is type 1 and Background at 1 is type 2.
    m_segTab->addTab(tr("Cast"));
    m_segTab->addTab(tr("Background"));
    m_segTab->setVisible(use == ActorsListUse::ProductionActors);
    m_tfSearch = newSearchField(this, tr("Search"));
    m_tfSearch->setClearButtonEnabled(true);
    // The pickers open no editor on a double click: an editor over their modal window.
    m_cmdUnlock = new LockButton(this);
    m_cmdUnlock->setObjectName(QStringLiteral("cmdUnlock"));
    // With no master database there are no saved actors to add to the list, so opening the lock
    // would change nothing.
    m_cmdUnlock->setEnabled(masterData != nullptr);
    m_cmdUnlock->setVisible(use != ActorsListUse::SavedActors);
    m_tvActors = new QListView(this);
    m_tvActors->setObjectName(QStringLiteral("tvActors"));
    // Setting the model also creates the selection model that is connected further down, so it has
    // to happen first; a later setModel() would leave that connection on the old selection.
    m_tvActors->setModel(&m_model);
    // A view does not take ownership of its delegate, so the delegate is made a child of the view
    // to be deleted with it.
    m_tvActors->setItemDelegate(new CastingRowDelegate(m_tvActors));
    m_tvActors->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tvActors->setSelectionMode(use == ActorsListUse::PickBackgroundActors
                                     ? QAbstractItemView::ExtendedSelection
                                     : QAbstractItemView::SingleSelection);
    m_cmdAdd = new QPushButton(tr("Add"), this);
    m_cmdAdd->setObjectName(QStringLiteral("cmdAdd"));
    m_cmdAddByName = new QPushButton(tr("Add by Name…"), this);
    m_cmdAddByName->setObjectName(QStringLiteral("cmdAddByName"));
    m_cmdDelete = new QPushButton(tr("Delete"), this);
    m_cmdDelete->setObjectName(QStringLiteral("cmdDelete"));
    m_cmdCancel = new QPushButton(tr("Cancel"), this);
    m_cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    // The multiple picker's cancel; the single picker is cancelled by closing its window.
    m_cmdCancel->setVisible(m_use == ActorsListUse::PickBackgroundActors);
    m_cmdSaveMultiSelect = new QPushButton(tr("Save"), this);
    m_cmdSaveMultiSelect->setObjectName(QStringLiteral("cmdSaveMultiSelect"));
    m_cmdSaveMultiSelect->hide();
    auto* top = new QHBoxLayout;
    top->addWidget(m_tfSearch, 1);
    top->addWidget(m_cmdUnlock);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_cmdAdd);
    bottom->addWidget(m_cmdAddByName);
    bottom->addWidget(m_cmdDelete);
    bottom->addStretch(1);
    bottom->addWidget(m_cmdCancel);
    bottom->addWidget(m_cmdSaveMultiSelect);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_lblHeading);
    layout->addWidget(m_segTab);
    layout->addLayout(top);
    layout->addWidget(m_tvActors, 1);
    layout->addLayout(bottom);
    // Connected after the tabs are added: the first addTab() already emits currentChanged, and
    // refreshView() would then read a search field and a list view that did not exist yet.
    connect(m_segTab, &QTabBar::currentChanged, this, &ActorsViewController::refreshView);
    connect(m_tfSearch, &QLineEdit::textChanged, this, &ActorsViewController::refreshView);
    connect(m_cmdUnlock, &QPushButton::clicked, this, &ActorsViewController::lockChanged);
    connect(m_cmdAdd, &QPushButton::clicked, this, &ActorsViewController::add);
    connect(m_cmdAddByName, &QPushButton::clicked, this, &ActorsViewController::addByName);
    connect(m_cmdDelete, &QPushButton::clicked, this, &ActorsViewController::deleteSelected);
    connect(m_cmdSaveMultiSelect, &QPushButton::clicked, this,
            &ActorsViewController::saveMultiSelections);
    connect(m_cmdCancel, &QPushButton::clicked, this, &ActorsViewController::cancelMultiSelect);
    connect(m_tvActors, &QListView::doubleClicked, this, [this] {
        if (!isSelecting()) {
            openSelected();
        }
    });
    connect(m_tvActors->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &ActorsViewController::selectionChanged);
    // A row follows its actor's fields, photo and contact data from the online account; a saved
    // actor's row its fields and photo only.
    const auto changed = [this](const QString& key) { recordChanged(key); };
    // The connections are collected in m_changes so that closing the window can end them while the
    // window object still lives. One handler serves them all, since it finds the row by the
    // record's key.
    if (m_production) {
        m_changes.add(connect(&m_production->changes<kestrin::ActorChanges>(),
                              &kestrin::ActorChanges::actorChanged, this, changed));
        m_changes.add(connect(&m_production->changes<kestrin::ActorChanges>(),
                              &kestrin::ActorChanges::actorPhotoChanged, this, changed));
        m_changes.add(connect(&m_production->changes<kestrin::CrewChanges>(),
                              &kestrin::CrewChanges::contactDataChanged, this, changed));
    }
    if (m_masterData) {
        m_changes.add(connect(&m_masterData->changes<kestrin::ActorChanges>(),
                              &kestrin::ActorChanges::masterActorChanged, this, changed));
        m_changes.add(connect(&m_masterData->changes<kestrin::ActorChanges>(),
                              &kestrin::ActorChanges::actorPhotoChanged, this, changed));
    }
    resize(460, 560);
    refreshView();
}

ActorsViewController::~ActorsViewController() {
    // Ended here and not left to the QObject destructor, which runs after this class's members are
    // gone and the handler's list with them.
    m_changes.clear();
}

bool ActorsViewController::isSelecting() const {
    return m_use == ActorsListUse::PickCastActor || m_use == ActorsListUse::PickBackgroundActors;
}

qint64 ActorsViewController::currentActorType() const {
    const qint64 picked = pickedActorType(m_use);
    // A picker keeps its fixed type whatever the hidden tab says; the other uses read the tab, so
    // Background at index 1 gives type 2.
    return picked > 0 ? picked : m_segTab->currentIndex() + 1;
}

// Reads the records again and draws them. The type is set first because the refresh retains actors
// of that type. The selection is not kept on this path; showRowsSelecting() is the one that keeps
// it.
void ActorsViewController::refreshView() {
    m_list.setActorType(currentActorType());
    m_list.refresh(m_tfSearch->text());
    showRows();
}

void ActorsViewController::showRows() {
    // What each actor's state showed: a status the table does not name leaves its text and colour
    // as they were, and "No Data Sharing" its colour.
    QHash<QString, std::pair<QString, QColor>> shownStates;
    // Gathered from the model before setRows() replaces its rows, which are the one place where
    // the shown states are held.
    for (const CastingRow& before : m_model.rows()) {
        shownStates.insert(before.key, {before.status, before.statusColor});
    }
    std::vector<CastingRow> rows;
    for (size_t row = 0; row < m_list.rows().size(); ++row) {
        const auto& entry = m_list.rows()[row];
        CastingRow shown =
            std::holds_alternative<kestrin::ActorPtr>(entry)
                ? CastingRows::actorEntryRow(*m_production, *std::get<kestrin::ActorPtr>(entry))
                : CastingRows::actorEntryRow(m_masterData,
                                             *std::get<kestrin::MasterActorPtr>(entry));
        if (std::holds_alternative<kestrin::ActorPtr>(entry)) {
            if (const auto before = shownStates.constFind(shown.key);
                before != shownStates.constEnd()) {
                // The earlier text and colour are put in first, and actorStatus() then writes over
                // what it has an answer for. Saved actors' rows skip this step.
                shown.status = before->first;
                shown.statusColor = before->second;
                CastingRows::actorStatus(std::get<kestrin::ActorPtr>(entry)->dataSharingStatus(),
                                         shown.status, shown.statusColor);
            }
        }
        // Replaces the title the row was built with, so that the saved actors carry their mark and
        // the text agrees with the order of the list.
        shown.title = m_list.rowText(row);
        // Rows open by a double click, not by a button of their own.
        shown.showsOpen = false;
        rows.push_back(std::move(shown));
    }
    // Row n of the model is row n of m_list from here on. Selected indexes are turned into records
    // by that rule throughout the class, so whatever changes one of the two must change the other.
    m_model.setRows(std::move(rows));
    configureButtons();
}

void ActorsViewController::cleanHouse() {
    // The model is emptied before the records are given back, so that the view has no row left for
    // a released record.
    m_model.setRows({});
    m_list.cleanHouse();
}

bool ActorsViewController::mayManageActors() const {
    // The saved actors ask no right of a production, and in that use the window is opened without
    // one.
    return m_use == ActorsListUse::SavedActors || canManageActors(m_production);
}

std::vector<int> ActorsViewController::selectedRows() const {
    std::vector<int> rows;
    for (const QModelIndex& index : m_tvActors->selectionModel()->selectedRows()) {
        rows.push_back(index.row());
    }
    // Qt returns the selected rows in no set order. Sorted, rows clicked as 5 and then 2 come back
    // as 2 and 5, so front() is the topmost and a multiple choice is reported in list order.
    std::sort(rows.begin(), rows.end());
    return rows;
}

// A row out of range gives an empty key, and rowOfKey() finds no row for an empty key, so the two
// can be chained without a check between them.
QString ActorsViewController::rowKey(int row) const {
    return row >= 0 && row < static_cast<int>(m_list.rows().size())
               ? recordKey(m_list.rows()[static_cast<size_t>(row)])
               : QString();
}

int ActorsViewController::rowOfKey(const QString& key) const {
    for (size_t row = 0; row < m_list.rows().size(); ++row) {
        if (!key.isEmpty() && recordKey(m_list.rows()[row]) == key) {
            return static_cast<int>(row);
        }
    }
    return -1;
}

// Depends on the rights, the use and the selection, so it runs after each change of the rows or of
// the selection.
void ActorsViewController::configureButtons() {
    const bool manager = mayManageActors();
    const std::vector<int> selected = selectedRows();
    // Pickers too: an added actor is then a row to pick.
    m_cmdAdd->setVisible(manager);
    // isVisibleTo() tells whether the button would show with the window. isVisible() would be
    // false before the window is first shown, as during the constructor, and would hide this
    // button by mistake.
    m_cmdAddByName->setVisible(m_cmdAdd->isVisibleTo(this));
    bool deletable = false;
    // Exactly one selected row is required, which also makes front() valid below.
    if (manager && !isSelecting() && selected.size() == 1) {
        const auto& row = m_list.rows()[static_cast<size_t>(selected.front())];
        if (m_use == ActorsListUse::SavedActors) {
            deletable = true;
        } else if (const auto* actor = std::get_if<kestrin::ActorPtr>(&row)) {
            // An actor in use in the production offers no Delete. This is asked again when the
            // question is answered, since the actor may have been put to use in between.
            deletable = !kestrin::actorInUseForActorUUID(*m_production, (*actor)->actorUUID());
        }
    }
    m_cmdDelete->setVisible(deletable);
    m_cmdSaveMultiSelect->setVisible(m_use == ActorsListUse::PickBackgroundActors &&
                                     !selected.empty());
}

void ActorsViewController::selectionChanged() {
    configureButtons();
    if (m_use == ActorsListUse::PickCastActor) {
        // The single picker's choice, by mouse or keys, is reported at once.
        const std::vector<int> selected = selectedRows();
        // The selection may also have become empty, which is no choice and is not reported.
        if (selected.size() == 1) {
            selectRow(selected.front());
        }
    }
}

void ActorsViewController::lockChanged() {
    // The list holds the state and the button is set from it, so the picture of the lock cannot
    // drift from what is listed.
    m_list.setIncludeMasterActors(!m_list.includeMasterActors());
    m_cmdUnlock->setUnlocked(m_list.includeMasterActors());
    refreshView();
}

void ActorsViewController::add() {
    // Asked again although the button is hidden without the right, so that a call from elsewhere
    // is held to the same rule.
    if (!mayManageActors()) {
        return;
    }
    QString key;
    if (m_use == ActorsListUse::SavedActors) {
        // Null, whether from a missing master database or from a creation that gave no record,
        // ends the method with the list as it was.
        const auto added =
            m_masterData ? kestrin::addMasterActorForUser(*m_masterData, m_tarvoSystemUserUUID)
                         : nullptr;
        if (!added) {
            return;
        }
        key = added->key();
        // The row is added before the editor opens, so a name typed there finds its row through
        // recordChanged() and moves it into place.
        appendRow(added);
        if (m_openMasterActor) {
            m_openMasterActor(added);
        }
    } else {
        // The tab's type keeps the new actor on its tab.
        const auto added = kestrin::addActorOfType(*m_production, currentActorType());
        if (!added) {
            return;
        }
        key = added->key();
        appendRow(added);
        if (m_openActor) {
            // The new actor is the one key handed over, so the editor gets no neighbours from the
            // list, whereas openSelected() passes the listed production actors.
            m_openActor(added, {key}, true);
        }
    }
}

void ActorsViewController::appendRow(ActorsPickerList::Row row) {
    // Keys are remembered, not row numbers, because the insertion shifts the rows: with row 3
    // selected and the new actor sorted in at row 1, the chosen actor is at row 4 afterwards.
    const QStringList kept = selectedKeys();
    m_list.appendRow(std::move(row));
    showRowsSelecting(kept);
}

QStringList ActorsViewController::selectedKeys() const {
    QStringList keys;
    for (const int row : selectedRows()) {
        keys << rowKey(row);
    }
    return keys;
}

void ActorsViewController::showRowsSelecting(const QStringList& keys) {
    showRows();
    QItemSelectionModel* selection = m_tvActors->selectionModel();
    {
        // The rows chosen before stay chosen; in the single picker that re-reports nothing.
        const QSignalBlocker quiet(selection);
        QItemSelection kept;
        for (const QString& key : keys) {
            // A key that is no longer listed is passed over; the remaining ones are still
            // selected.
            if (const int at = rowOfKey(key); at >= 0) {
                kept.select(m_model.index(at), m_model.index(at));
            }
        }
        selection->select(kept, QItemSelectionModel::ClearAndSelect);
        if (!kept.isEmpty()) {
            // The current row follows the selection so that the arrow keys go on from there.
            // NoUpdate leaves the selection itself alone, which may span several rows.
            selection->setCurrentIndex(kept.first().topLeft(), QItemSelectionModel::NoUpdate);
        }
    }
    // The model's reset emptied the selection the buttons were set for.
    configureButtons();
    // The view did not hear of the new selection while the signals were blocked, so it is told to
    // repaint.
    m_tvActors->viewport()->update();
}

// Opens the view beside its button and returns it, or null without the right to manage. The result
// comes back through the addActorView methods below, where this window is the delegate.
AddActorView* ActorsViewController::addByName() {
    if (!mayManageActors()) {
        return nullptr;
    }
    auto* view = new AddActorView;
    view->setDelegate(this);
    if (m_use == ActorsListUse::SavedActors) {
        view->setAddingMasterActor(m_masterData, m_tarvoSystemUserUUID);
    } else {
        // Takes the type of the tab or picker at this moment, so an actor added by name belongs to
        // the type listed when the button was pressed.
        view->setAddingActor(m_production, currentActorType());
    }
    view->showBeside(m_cmdAddByName);
    return view;
}

void ActorsViewController::addActorViewWantsToCancel(AddActorView* view) {
    view->dismiss();
}

void ActorsViewController::addActorViewWantsToSaveActor(AddActorView* view,
                                                        const kestrin::ActorPtr& actor) {
    view->dismiss();
    // The row takes over the use the view made the actor with.
    appendRow(actor);
    // Looked up by key, since the sort decides where the new row went.
    if (const int row = rowOfKey(actor->key()); row >= 0) {
        m_tvActors->scrollTo(m_model.index(row));
    }
}

void ActorsViewController::addActorViewWantsToSaveMasterActor(
    AddActorView* view, const kestrin::MasterActorPtr& masterActor) {
    view->dismiss();
    appendRow(masterActor);
}

AlertViewController* ActorsViewController::popoverAlert() const {
    // Null when no popover is open and also when the open one holds something other than a
    // question.
    return m_popover ? qobject_cast<AlertViewController*>(m_popover->contentWidget()) : nullptr;
}

void ActorsViewController::deleteSelected() {
    const std::vector<int> selected = selectedRows();
    // The hidden button stands for the rights and in-use checks made in configureButtons().
    // isHidden() reads the button's own state, so the test also holds while the window is not on
    // screen.
    if (selected.size() != 1 || m_cmdDelete->isHidden()) {
        return;
    }
    const int row = selected.front();
    // The answer comes later, when the rows may have been sorted or read again, so the question
    // remembers the key and not the row number.
    const QString key = rowKey(row);
    // A question still open about another actor is closed first, so that one question stands at a
    // time.
    if (m_popover) {
        m_popover->close();
    }
    auto* alert = new AlertViewController(kDeleteActorAlert, tr("Delete Actor"),
                                          tr("Are you sure you want to delete this actor?"),
                                          tr("No"), tr("Yes"), QString(), 1, 1);
    alert->setAnswer(answerWhileAlive(this, [this, key](AlertAnswer button) {
        if (m_popover) {
            m_popover->close();
        }
        // Anything but the second button, "Yes", leaves the actor alone.
        if (button != AlertAnswer::Second) {
            return;
        }
        // The record asked about, whatever is selected now; in use by then, it stays. Only its
        // row goes: the list is not read again, so an added actor the search leaves out stays.
        const bool deleted = m_use == ActorsListUse::SavedActors
                                 ? kestrin::deleteMasterActorUUID(*m_masterData, key)
                                 : kestrin::deleteActorUUIDIfUnused(*m_production, key) ==
                                       kestrin::ActorDeletion::Deleted;
        // The row may have left the list while the question was open, for example after a search;
        // the record is deleted then all the same and there is no row to remove.
        if (const int at = rowOfKey(key); deleted && at >= 0) {
            // Nothing is selected in the deleted row's place (the view would select its
            // neighbour).
            m_tvActors->selectionModel()->clear();
            // The list and the model each lose the same row, which keeps their numbering equal
            // without a reset of the model.
            m_list.removeDeletedRow(static_cast<size_t>(at));
            m_model.removeRowAt(at);
        }
        // Also needed when the deletion did not happen: an actor put to use meanwhile loses the
        // Delete button here.
        configureButtons();
    }));
    m_popover = alert->showInPopoverRelativeToRect(
        stripThroughRowMiddle(m_tvActors->visualRect(m_model.index(row))), m_tvActors->viewport());
}

// Null with nothing selected or with a saved actor selected; with several rows selected, the
// topmost counts.
kestrin::ActorPtr ActorsViewController::selectedProductionActor() const {
    const std::vector<int> selected = selectedRows();
    if (selected.empty()) {
        return nullptr;
    }
    const auto* actor =
        std::get_if<kestrin::ActorPtr>(&m_list.rows()[static_cast<size_t>(selected.front())]);
    return actor ? *actor : nullptr;
}

// In the order shown, under the present tab and search.
std::vector<kestrin::ActorPtr> ActorsViewController::listedProductionActors() const {
    std::vector<kestrin::ActorPtr> actors;
    for (const auto& row : m_list.rows()) {
        if (const auto* actor = std::get_if<kestrin::ActorPtr>(&row)) {
            actors.push_back(*actor);
        }
    }
    return actors;
}

void ActorsViewController::openSelected() {
    const std::vector<int> selected = selectedRows();
    if (selected.empty()) {
        return;
    }
    // Copied so that the record stays at hand even if opening it changes the rows.
    const auto row = m_list.rows()[static_cast<size_t>(selected.front())];
    if (const auto* actor = std::get_if<kestrin::ActorPtr>(&row)) {
        QStringList keys;
        // The editor receives the production actors in list order. With Adams, Baker (saved) and
        // Clark listed, it gets Adams and Clark, because the saved one lives in another database.
        for (const auto& entry : m_list.rows()) {
            if (std::holds_alternative<kestrin::ActorPtr>(entry)) {
                keys << recordKey(entry);
            }
        }
        if (m_openActor) {
            m_openActor(*actor, keys, false);
        }
    } else if (m_openMasterActor) {
        m_openMasterActor(std::get<kestrin::MasterActorPtr>(row));
    }
}

// Does nothing in the other uses, for a row out of range or without a delegate; m_reported then
// stays as it was.
void ActorsViewController::selectRow(int row) {
    if (m_use != ActorsListUse::PickCastActor || row < 0 ||
        row >= static_cast<int>(m_list.rows().size()) || !m_delegate) {
        return;
    }
    // Set before the delegate is called: the delegate may close the window during the call, and
    // closeEvent() would otherwise report a cancel after the choice.
    m_reported = true;
    // A copy: the client may close the window, which gives the rows back.
    const ActorsPickerList::Row chosen = m_list.rows()[static_cast<size_t>(row)];
    if (const auto* actor = std::get_if<kestrin::ActorPtr>(&chosen)) {
        m_delegate->actorsViewDidSelectProjectActor(this, *actor);
    } else {
        m_delegate->actorsViewDidSelectMasterActor(this, std::get<kestrin::MasterActorPtr>(chosen));
    }
}

void ActorsViewController::saveMultiSelections() {
    if (m_use != ActorsListUse::PickBackgroundActors || !m_delegate) {
        return;
    }
    std::vector<ActorsPickerList::Row> chosen;
    for (const int row : selectedRows()) {
        // The rows are copied, so the delegate can go through them even after the window has given
        // its own back.
        chosen.push_back(m_list.rows()[static_cast<size_t>(row)]);
    }
    // An empty choice is not reported and leaves m_reported unset, so closing the window
    // afterwards still counts as a cancel.
    if (chosen.empty()) {
        return;
    }
    m_reported = true;
    m_delegate->actorsViewDidMultiSelect(this, chosen);
}

void ActorsViewController::cancelMultiSelect() {
    tellDelegateToClose();
}

void ActorsViewController::tellDelegateToClose() {
    // Set first for the same reason as in selectRow(): closing the window from the delegate's
    // answer must not report the cancel a second time.
    m_reported = true;
    if (m_delegate) {
        m_delegate->actorsViewDidCancelSelection(this);
    }
}

void ActorsViewController::recordChanged(const QString& key) {
    const int row = rowOfKey(key);
    // The signals cover the whole database, so a change to an actor that is not listed, such as
    // one on the other tab, ends here.
    if (row < 0) {
        return;
    }
    // The name may have changed: sorted again, the rows drawn from their records, the rows chosen
    // (in a multiple picker, those being picked) still chosen.
    const QStringList kept = selectedKeys();
    // Sorted but not searched again: a renamed actor that no longer fits the search text stays
    // listed until the next refresh.
    m_list.sortRows();
    showRowsSelecting(kept);
}

void ActorsViewController::closeEvent(QCloseEvent* event) {
    // Closing the window of a picker that chose nothing is its cancel.
    if (isSelecting() && !m_reported && m_delegate) {
        // Marked before the call, so that a second close started by the delegate does not report
        // again.
        m_reported = true;
        m_delegate->actorsViewDidCancelSelection(this);
    }
    // The connections end before the rows are given back, and a closed window that is not deleted
    // at once no longer follows changes.
    m_changes.clear();
    // The records are given back at the close and not first at the destruction, which may come
    // later.
    cleanHouse();
    QWidget::closeEvent(event);
}

}  // namespace tarvo
