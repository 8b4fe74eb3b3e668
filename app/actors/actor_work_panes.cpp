// The actor editor's roles, extras roles, strips and locations panes.

#include "app/actors/actor_work_panes.h"

#include "app/actors/casting_list_view.h"
#include "app/actors/casting_rows.h"
#include "app/actors/casting_rows_model.h"
#include "app/actors/editor_alert.h"
#include "app/actors/tr.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/dialogs/popover.h"
#include "app/shell/dialogs/sheet_host.h"
#include "kestrin/cast/actor_changes.h"
#include "kestrin/cast/actor_work.h"
#include "kestrin/cast/character_repository.h"
#include "kestrin/records/strip.h"
#include "kestrin/records/strip_board.h"
#include "kestrin/settings/settings_changes.h"
#include "kestrin/stripboards/strip_style_changes.h"
#include "kestrin/strips/strip_changes.h"

#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QListView>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarvo {

using actors::Tr;

namespace {

// Builds one pane: a page under the owner with a casting list bound to the model. The new list
// comes back through the view reference, so the caller's member is set before anything connects to
// it. The page's layout is a QVBoxLayout, which the constructor counts on when it adds the role
// buttons.
QWidget* newPage(QWidget* owner, QListView*& view, const char* name, CastingRowsModel* model) {
    auto* page = new QWidget(owner);
    auto* layout = new QVBoxLayout(page);
    view = newCastingListView(name, model, page);
    layout->addWidget(view, 1);
    return page;
}

}  // namespace

// Builds the pages and wires their signals but loads no rows; the lists get their content from
// setActor. This object and the four pages are all children of the owner, so Qt deletes them with
// it.
ActorWorkPanes::ActorWorkPanes(kestrin::Production& production, std::function<bool()> mayManage,
                               QWidget* owner)
    : QObject(owner), m_production(production), m_mayManage(std::move(mayManage)), m_owner(owner) {
    // The models come first because newPage hands each one to its view.
    m_roles = new CastingRowsModel(this);
    m_extras = new CastingRowsModel(this);
    m_strips = new CastingRowsModel(this);
    m_locations = new CastingRowsModel(this);
    m_rolesPage = newPage(owner, m_tvCharacterRoles, "tvCharacterRoles", m_roles);
    auto* buttons = new QHBoxLayout;
    m_cmdAddCharacterRole = new QPushButton(Tr::tr("Add Role"), m_rolesPage);
    m_cmdDeleteCharacterRole = new QPushButton(Tr::tr("Remove Role"), m_rolesPage);
    buttons->addWidget(m_cmdAddCharacterRole);
    buttons->addWidget(m_cmdDeleteCharacterRole);
    buttons->addStretch(1);
    // The cast holds because newPage gave the page a QVBoxLayout; the button row lands below the
    // list.
    static_cast<QVBoxLayout*>(m_rolesPage->layout())->addLayout(buttons);
    m_extrasPage = newPage(owner, m_tvExtrasRoles, "tvExtrasRoles", m_extras);
    m_stripsPage = newPage(owner, m_tvStrips, "tvStrips", m_strips);
    m_locationsPage = newPage(owner, m_tvLocations, "tvLocations", m_locations);

    connect(m_cmdAddCharacterRole, &QPushButton::clicked, this, &ActorWorkPanes::addCharacterRole);
    connect(m_cmdDeleteCharacterRole, &QPushButton::clicked, this,
            &ActorWorkPanes::deleteCharacterRole);
    // This listens to the selection model the view has now. Qt's setModel installs a new one, so a
    // view given another model later would need this connection made again.
    connect(m_tvCharacterRoles->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &ActorWorkPanes::configureCharacterRoleButtons);
    // The title is put together at the click, so it carries the name last given to setActor.
    connect(m_tvCharacterRoles, &QListView::doubleClicked, this, [this](const QModelIndex& index) {
        openRoleRow(index.row(), Tr::tr("for %1").arg(m_fullName));
    });
    connect(m_tvStrips, &QListView::doubleClicked, this,
            [this](const QModelIndex& index) { openStripRow(index.row()); });
    // A role row's own button names the actor alone.
    onCastingRowOpened(m_tvCharacterRoles, this, [this](int row) { openRoleRow(row, m_fullName); });
    onCastingRowOpened(m_tvStrips, this, [this](int row) { openStripRow(row); });
    onCastingRowOpened(m_tvLocations, this, [this](int row) { openLocationRow(row); });
    m_changes.add(connect(&m_production.changes<kestrin::ActorChanges>(),
                          &kestrin::ActorChanges::characterRolesChanged, this,
                          &ActorWorkPanes::configureCharacterRoleButtons));
    // The strip rows follow a changed strip and the production's strip colours.
    m_changes.add(connect(&m_production.changes<kestrin::StripChanges>(),
                          &kestrin::StripChanges::stripChanged, this,
                          [this](const QString& stripUUID) {
                              // An empty key must stop here, because refreshStripRows takes an
                              // empty key to mean every strip row.
                              if (!stripUUID.isEmpty()) {
                                  refreshStripRows(stripUUID);
                              }
                          }));
    // Colours can affect any strip row, so the empty key asks for all of them.
    m_changes.add(connect(&m_production.changes<kestrin::StripStyleChanges>(),
                          &kestrin::StripStyleChanges::productionStripColorsChanged, this,
                          [this] { refreshStripRows(QString()); }));
    m_changes.add(connect(&m_production.changes<kestrin::SettingsChanges>(),
                          &kestrin::SettingsChanges::productionNonSceneColorChanged, this,
                          [this] { refreshStripRows(QString()); }));
}

// The change connections go first, so no production signal reaches a half-destroyed object. A
// picker still open holds this object as its delegate and would otherwise call back into it after
// it is gone.
ActorWorkPanes::~ActorWorkPanes() {
    m_changes.clear();
    if (m_picker) {
        m_picker->setDelegate(nullptr);
    }
}

// Shows another actor: stores who it is, then rebuilds all four lists. The three fields are set
// before any refresh because the refreshes, and the buttons and titles later, read them instead of
// taking arguments.
void ActorWorkPanes::setActor(const QString& actorUUID, const QString& fullName,
                              const QString& currentUserTarvoSystemUserUUID) {
    m_actorUUID = actorUUID;
    m_fullName = fullName;
    m_userTarvoSystemUUID = currentUserTarvoSystemUserUUID;
    refreshRoles();
    std::vector<CastingRow> extras;
    // Each day gives one day row followed by its bookings, so a day with two bookings takes three
    // rows.
    for (const kestrin::ActorExtrasDay& entry :
         kestrin::actorExtrasRoles(m_production, m_actorUUID)) {
        extras.push_back(CastingRows::dayRow(m_production, *entry.day));
        for (const auto& booking : entry.bookings) {
            CastingRow row = CastingRows::roleRow(m_production, *booking);
            // A booking names no strip extra: there is nothing to open.
            row.showsOpen = false;
            extras.push_back(std::move(row));
        }
    }
    m_extras->setRows(std::move(extras));
    // Locations must be refreshed before strips: refreshLocations fills m_workingDays, and
    // refreshStrips reads it for the board headings. The other way round, the headings would show
    // the previous actor's counts.
    refreshLocations();
    refreshStrips();
}

// Rebuilds the role rows from the production, then sets the buttons again, since the remove button
// depends on a selection that new rows may end.
void ActorWorkPanes::refreshRoles() {
    std::vector<CastingRow> rows;
    for (const auto& character : kestrin::actorCharacterRoles(m_production, m_actorUUID)) {
        rows.push_back(CastingRows::roleRow(m_production, *character));
    }
    m_roles->setRows(std::move(rows));
    configureCharacterRoleButtons();
}

// Rebuilds the strip rows together with three lists that run parallel to them: key, type and board
// key. Index n in each list describes row n, so whatever adds a row must add to all three. A
// heading followed by strips a and b gives the keys empty, a, b. If the actor record is not found,
// rows and lists end up empty.
void ActorWorkPanes::refreshStrips() {
    const auto actor = kestrin::getRecordForUUID<kestrin::Actor>(m_production, m_actorUUID);
    std::vector<CastingRow> rows;
    m_stripKeys.clear();
    m_stripTypes.clear();
    m_stripBoardKeys.clear();
    if (actor) {
        const auto mode = kestrin::actorStripsMode(m_production, *actor, m_userTarvoSystemUUID);
        for (const kestrin::ActorStripsSection& section :
             kestrin::actorStrips(m_production, m_actorUUID, mode)) {
            if (section.heading) {
                // A board that refreshLocations did not list has no entry in m_workingDays, so
                // value() gives the default, zero.
                rows.push_back(CastingRows::boardHeadingRow(
                    m_production, *section.board,
                    m_workingDays.value(section.board->stripBoardUUID())));
                // A heading takes a place in every list to keep the indexes aligned; its empty key
                // marks it as a row that cannot be opened or refreshed.
                m_stripKeys.append(QString());
                m_stripTypes.append(0);
                m_stripBoardKeys.append(QString());
            }
            for (const auto& strip : section.strips) {
                rows.push_back(
                    CastingRows::stripRow(m_production, *strip, section.board.get(), m_actorUUID));
                m_stripKeys.append(strip->stripUUID());
                m_stripTypes.append(strip->stripType());
                // A section without a heading may have no board, so the pointer is tested here,
                // while the heading branch dereferences it directly.
                m_stripBoardKeys.append(section.board ? section.board->stripBoardUUID()
                                                      : QString());
            }
        }
    }
    m_strips->setRows(std::move(rows));
}

// Redraws strip rows in place, either the rows of one strip or, with an empty key, all of them. It
// never adds, removes or reorders rows; only refreshStrips does that.
void ActorWorkPanes::refreshStripRows(const QString& stripUUID) {
    for (int row = 0; row < m_stripKeys.size(); ++row) {
        const QString& key = m_stripKeys.at(row);
        // Headings are skipped in both modes, then other strips when one is named. With keys
        // empty, a, b and the argument b, only row 2 goes on.
        if (key.isEmpty() || (!stripUUID.isEmpty() && key != stripUUID)) {
            continue;
        }
        // A strip whose record is no longer found keeps its row as last shown until the next
        // refreshStrips.
        const auto strip = kestrin::getRecordForUUID<kestrin::Strip>(m_production, key);
        if (!strip) {
            continue;
        }
        const auto board =
            kestrin::getRecordForUUID<kestrin::StripBoard>(m_production, m_stripBoardKeys.at(row));
        CastingRow fresh = CastingRows::stripRow(m_production, *strip, board.get(), m_actorUUID);
        const CastingRow& shown = m_strips->rows().at(static_cast<size_t>(row));
        // The row is replaced only if one of these fields differs, which spares the view needless
        // updates. A field missing from this comparison does not cause a redraw by itself.
        if (fresh.title != shown.title || fresh.description != shown.description ||
            fresh.scheduled != shown.scheduled || fresh.caution != shown.caution ||
            fresh.sceneHeading != shown.sceneHeading || fresh.fill != shown.fill ||
            fresh.border != shown.border || fresh.text != shown.text) {
            m_strips->replaceRow(row, std::move(fresh));
        }
    }
}

// Rebuilds the location rows, one heading per board followed by its entries, and records each
// board's working days for the strips pane.
void ActorWorkPanes::refreshLocations() {
    std::vector<CastingRow> rows;
    m_workingDays.clear();
    for (const kestrin::ActorLocationsSection& section :
         kestrin::actorLocations(m_production, m_actorUUID)) {
        m_workingDays.insert(section.board->stripBoardUUID(), section.workingDays);
        rows.push_back(
            CastingRows::boardHeadingRow(m_production, *section.board, section.workingDays));
        for (const kestrin::ActorLocationEntry& entry : section.entries) {
            // An entry with a set is shown as the set; its location is used only when there is no
            // set.
            rows.push_back(entry.set ? CastingRows::setRow(m_production, entry.set.get(),
                                                           *section.board, m_actorUUID)
                                     : CastingRows::locationRow(m_production, entry.location.get(),
                                                                *section.board, m_actorUUID));
        }
    }
    m_locations->setRows(std::move(rows));
}

// Shows or hides the two role buttons. Adding needs the right and at least one uncast character;
// removing needs the right and a selected row. It runs on selection changes, on the production's
// role changes and after refreshRoles.
void ActorWorkPanes::configureCharacterRoleButtons() {
    // An empty m_mayManage function counts as no right, since calling an empty std::function would
    // throw.
    const bool may = m_mayManage && m_mayManage();
    bool anyUncast = false;
    if (may) {
        kestrin::RetainedRecords<kestrin::Character> uncast(m_production);
        kestrin::retainUnCastCharacters(m_production, uncast.list());
        anyUncast = !uncast.list().empty();
    }
    m_cmdAddCharacterRole->setVisible(may && anyUncast);
    m_cmdDeleteCharacterRole->setVisible(may &&
                                         m_tvCharacterRoles->selectionModel()->hasSelection());
}

// Opens the character picker as a sheet and returns it, or null without the right or an actor. The
// outcome arrives later through the two delegate methods below, which dismiss the sheet.
SelectCharacterSheet* ActorWorkPanes::addCharacterRole() {
    if (!m_mayManage || !m_mayManage() || m_actorUUID.isEmpty()) {
        return nullptr;
    }
    auto* picker = new SelectCharacterSheet(m_production);
    picker->setDelegate(this);
    m_picker = picker;
    SheetHost::presentAsSheet(picker, m_owner);
    return picker;
}

void ActorWorkPanes::selectCharacterViewWantsToCancel(SelectCharacterSheet* sheet) {
    SheetHost::dismissSheet(sheet);
}

void ActorWorkPanes::selectCharacterViewWantsToSaveSelectedCharacters(
    SelectCharacterSheet* sheet, const kestrin::RecordList<kestrin::Character>& characters) {
    // The keys are copied before the sheet is dismissed, so nothing after that depends on the list
    // the sheet passed in.
    QStringList keys;
    for (const auto& character : characters) {
        keys.append(character->characterUUID());
    }
    SheetHost::dismissSheet(sheet);
    if (!kestrin::addCharacterRolesForActorUUID(m_production, m_actorUUID, keys)) {
        showEditorAlert(m_popover, m_owner, m_tvCharacterRoles, AlertViewController::kMessageOnly,
                        Tr::tr("Add Character Role"),
                        Tr::tr("The roles could not be added. Nothing was changed."), Tr::tr("Ok"),
                        QString(), [](AlertAnswer) {});
    }
    // Both lists are read again after success and failure alike, so they show what the production
    // holds.
    refreshRoles();
    refreshStrips();
}

// Asks before removing; the removal itself happens in the answer's callback. With several rows
// selected, only the first in the selection is asked about.
void ActorWorkPanes::deleteCharacterRole() {
    const QModelIndexList selected = m_tvCharacterRoles->selectionModel()->selectedRows();
    if (selected.isEmpty() || !m_mayManage || !m_mayManage()) {
        return;
    }
    const QString key = m_roles->rows().at(static_cast<size_t>(selected.first().row())).key;
    showEditorAlertAtRow(m_popover, m_owner, m_tvCharacterRoles, selected.first().row(),
                         kDeleteCharacterRoleAlert, Tr::tr("Delete Character Role"),
                         Tr::tr("Are you sure you want to remove this actor from this role?"),
                         Tr::tr("No"), Tr::tr("Yes"), [this, key](AlertAnswer button) {
                             // Second is the Yes button, the later of the two labels passed above;
                             // any other answer leaves the role in place.
                             if (button != AlertAnswer::Second) {
                                 return;
                             }
                             // The role asked about, whatever the list shows now.
                             kestrin::removeCharacterRoleForCharacterUUID(m_production, key);
                             m_tvCharacterRoles->clearSelection();
                             refreshRoles();
                             refreshStrips();
                         });
}

AlertViewController* ActorWorkPanes::popoverAlert() const {
    return m_popover ? qobject_cast<AlertViewController*>(m_popover->contentWidget()) : nullptr;
}

// Announces the role to open along with the keys of all listed roles in their shown order. A row
// outside the list is ignored.
void ActorWorkPanes::openRoleRow(int row, const QString& title) {
    if (row < 0 || row >= static_cast<int>(m_roles->rows().size())) {
        return;
    }
    QStringList keys;
    for (const CastingRow& role : m_roles->rows()) {
        keys.append(role.key);
    }
    Q_EMIT openCharacterAsked(keys.at(row), keys, title);
}

// Announces the strip to open along with the listed strips of the same type, across all boards.
// With keys empty, a, b, c and types 0, 1, 2, 1, opening row 1 sends a with the list a, c.
void ActorWorkPanes::openStripRow(int row) {
    if (row < 0 || row >= m_stripKeys.size() || m_stripKeys.at(row).isEmpty()) {
        return;
    }
    QStringList keys;
    for (int at = 0; at < m_stripKeys.size(); ++at) {
        // The empty-key test is needed besides the type test, because headings carry type 0 and
        // would otherwise join strips of that type.
        if (!m_stripKeys.at(at).isEmpty() && m_stripTypes.at(at) == m_stripTypes.at(row)) {
            keys.append(m_stripKeys.at(at));
        }
    }
    Q_EMIT openStripAsked(m_stripKeys.at(row), keys, Tr::tr("Actor: %1").arg(m_fullName));
}

void ActorWorkPanes::openLocationRow(int row) {
    if (row < 0 || row >= static_cast<int>(m_locations->rows().size())) {
        return;
    }
    const CastingRow& location = m_locations->rows().at(static_cast<size_t>(row));
    // Board headings and other kinds of row share this list, so the row must be a location, offer
    // opening and have a key before anything is announced.
    if (location.kind == CastingRow::Kind::Location && location.showsOpen &&
        !location.key.isEmpty()) {
        Q_EMIT openLocationAsked(location.key);
    }
}

}  // namespace tarvo
