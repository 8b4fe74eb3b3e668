// The strip types window's departments pane.

#include "app/list_editors/strip_type_departments_pane.h"

#include "app/list_editors/list_alerts.h"
#include "app/shell/application_defaults.h"
#include "kestrin/crew/department_changes.h"
#include "kestrin/crew/department_master_twins.h"
#include "kestrin/records/department_group.h"
#include "kestrin/records/participant.h"
#include "kestrin/schema/master_setting_keys.h"
#include "kestrin/settings/master_settings.h"
#include "kestrin/strips/strip_repository.h"
#include "kestrin/strips/strip_type_strip_updates.h"

#include <QListView>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarvo {

// Shows one strip type's departments as a ticked, draggable list and writes the user's changes.
// The model reads its rows from StripTypeDepartmentLinks. A tick goes out as a signal to the pane,
// which writes the link, while a drop is written by the model itself and then announced. After a
// successful write the pane repeats it in the master file if the setting asks for it, and after a
// tick in a production it may also offer to change the type's strips. Pane and model share one
// links object, so the model must be reset whenever its rows change.
StripTypeDepartmentsModel::StripTypeDepartmentsModel(StripTypeDepartmentLinks& links,
                                                     QString dragWord,
                                                     std::function<bool()> mayDrag, QObject* parent)
    : QAbstractListModel(parent),
      m_links(&links),
      m_dragWord(std::move(dragWord)),
      m_mayDrag(std::move(mayDrag)) {}

// Carries no data: the reset only makes the view drop its indexes and ask the links again, so it
// belongs after a change to them.
void StripTypeDepartmentsModel::reload() {
    beginResetModel();
    endResetModel();
}

int StripTypeDepartmentsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_links->count();
}

// The tick is looked up by department at each call and not taken from the row's position, because
// in the master file a row keeps its place after its tick changes.
QVariant StripTypeDepartmentsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) {
        return {};
    }
    if (role == Qt::DisplayRole) {
        return m_links->titleAt(index.row());
    }
    if (role == Qt::CheckStateRole) {
        return m_links->isTickedAt(index.row()) ? Qt::Checked : Qt::Unchecked;
    }
    return {};
}

// Writes nothing itself. The value is a Qt::CheckState number, so 2 asks for a tick and anything
// else for an untick.
bool StripTypeDepartmentsModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::CheckStateRole) {
        return false;
    }
    // The department's key is sent instead of the row, since the tick may lay the rows out anew.
    // The pane resets the model while this signal runs, so the index must not be used after it.
    Q_EMIT tickChanged(m_links->departmentKeyAt(index.row()),
                       value.toInt() == static_cast<int>(Qt::Checked));
    return true;
}

// The space outside the rows takes drops and the rows themselves do not, so a drag lands between
// rows and never onto one.
Qt::ItemFlags StripTypeDepartmentsModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) {
        return Qt::ItemIsDropEnabled;
    }
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable;
    // Only the ticked rows are dragged.
    if (m_links->isTickedAt(index.row())) {
        flags |= Qt::ItemIsDragEnabled;
    }
    return flags;
}

QStringList StripTypeDepartmentsModel::mimeTypes() const {
    return DragPayload::mimeTypes();
}

// The first callback decides whether a row may be dragged, the second gives its text, made of the
// drag word and the link's key. The permission is asked here because flags() looks only at the
// tick.
QMimeData* StripTypeDepartmentsModel::mimeData(const QModelIndexList& indexes) const {
    return m_drag.make(
        indexes, [this](int row) { return m_links->isTickedAt(row) && m_mayDrag(); },
        [this](int row) { return dragTextForRecord(m_dragWord, m_links->linkKeyAt(row)); });
}

bool StripTypeDepartmentsModel::canDropMimeData(const QMimeData* data, Qt::DropAction action,
                                                int row, int column,
                                                const QModelIndex& parent) const {
    Q_UNUSED(row);
    Q_UNUSED(column);
    return m_drag.isOwnMove(data, action, parent);
}

bool StripTypeDepartmentsModel::dropMimeData(const QMimeData* data, Qt::DropAction action, int row,
                                             int column, const QModelIndex& parent) {
    if (!canDropMimeData(data, action, row, column, parent)) {
        return false;
    }
    // A drop that is not between two rows comes with row -1 and is taken as the place after the
    // last link: with 4 links it becomes 4.
    acceptDrop(draggedTexts(data), row < 0 ? m_links->linkCount() : row);
    m_drag.clear();
    // False is returned even when the links were moved. The reorder is already complete, and a
    // view told that a move was accepted goes on to remove the dragged rows from the model.
    return false;
}

// Turns dragged texts into moves of the links and writes them; true only if the new order was
// written. The permission is asked again because it may have changed since the drag began, and
// this method can also be called without one.
bool StripTypeDepartmentsModel::acceptDrop(const QStringList& texts, int row) {
    if (!m_mayDrag()) {
        return false;
    }
    QStringList keys;
    for (int i = 0; i < m_links->linkCount(); ++i) {
        keys.append(m_links->linkKeyAt(i));
    }
    QStringList own;
    for (const QString& text : texts) {
        // Texts that start with another drag word belong to another kind of record and are left
        // out; if none remain, the drop is refused.
        if (dragTextField(text, 0) == m_dragWord) {
            own.append(text);
        }
    }
    if (own.isEmpty()) {
        return false;
    }
    // The target is capped at the number of links, because unlinked departments have no order to
    // take part in. With 3 links, a drop at row 5 lands at 3, after the last link.
    const std::vector<RowMove> moves =
        landDraggedKeys(keys, own, std::min(row, m_links->linkCount()));
    beginResetModel();
    // No moves means no write. If the write fails, reorder() sorts the links by their stored order
    // again, so the reset shows the old order. The reset is closed in either case, as each begin
    // needs its end.
    const bool written = !moves.empty() && m_links->reorder(moves);
    endResetModel();
    if (written) {
        // Sent after the reset has ended, so a receiver finds the model in a usable state.
        Q_EMIT reordered();
    }
    return written;
}

// Gives an invalid index if the department is not listed, so callers have to check it or pass it
// on to something that accepts one.
QModelIndex StripTypeDepartmentsModel::indexOfDepartment(const QString& departmentKey) const {
    for (int row = 0; row < m_links->count(); ++row) {
        if (m_links->departmentKeyAt(row) == departmentKey) {
            return index(row);
        }
    }
    return {};
}

// Only the text is repainted. The row keeps its place even if the new title sorts elsewhere,
// because titles are sorted when the links are loaded.
void StripTypeDepartmentsModel::departmentRenamed(const QString& departmentKey) {
    const QModelIndex row = indexOfDepartment(departmentKey);
    if (row.isValid()) {
        Q_EMIT dataChanged(row, row, {Qt::DisplayRole});
    }
}

StripTypeDepartmentsPane::StripTypeDepartmentsPane(kestrin::Production* production,
                                                   kestrin::MasterData* masterData, QWidget* parent)
    : ListSidePane(parent), m_production(production), m_masterData(masterData) {
    setObjectName(QStringLiteral("stripTypeDepartmentsPane"));
    QString dragWord;
    std::function<bool()> mayDrag;
    if (production) {
        m_links = std::make_unique<TypeDepartmentLinks<ProductionTypeLinks>>(*production);
        dragWord = QStringLiteral("DepartmentGroupDepartment");
        // Only the file owner reorders a production type's departments.
        mayDrag = [production] {
            // Runs at each drag and drop, not once for the pane, so it follows the current user.
            // Without a current user dragging is refused.
            const auto user = production->currentUser();
            return user && user->fileOwnerFlag() == 1;
        };
    } else {
        // Without a production the master file is dereferenced, so it must not be null here. With
        // a production it may be null, and then nothing is mirrored.
        m_links = std::make_unique<TypeDepartmentLinks<MasterTypeLinks>>(*masterData);
        dragWord = QStringLiteral("MasterDepartmentGroupDepartment");
        mayDrag = [] { return true; };
    }
    // The model refers to the object m_links holds at this point, so m_links must be filled before
    // this line and not be given another object later.
    m_model = new StripTypeDepartmentsModel(*m_links, dragWord, mayDrag, this);
    m_tvDepartments = new QListView(this);
    m_tvDepartments->setModel(m_model);
    m_tvDepartments->setDragDropMode(QAbstractItemView::InternalMove);
    m_tvDepartments->setDefaultDropAction(Qt::MoveAction);
    m_tvDepartments->setDropIndicatorShown(true);
    m_cmdUpdateStrips = new QPushButton(tr("Update Strips"), this);
    m_cmdUpdateStrips->setVisible(production != nullptr);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_tvDepartments, 1);
    layout->addWidget(m_cmdUpdateStrips);
    connect(m_model, &StripTypeDepartmentsModel::tickChanged, this,
            &StripTypeDepartmentsPane::changeTick);
    connect(m_model, &StripTypeDepartmentsModel::reordered, this,
            &StripTypeDepartmentsPane::mirrorOrder);
    connect(m_cmdUpdateStrips, &QPushButton::clicked, this,
            &StripTypeDepartmentsPane::updateStrips);
    // The departments editor's changes while the window is open: an added or deleted department
    // reloads the window, a renamed one repaints its row.
    if (production) {
        auto& departments = production->changes<kestrin::DepartmentChanges>();
        connect(&departments, &kestrin::DepartmentChanges::departmentsListChanged, this,
                &ListSidePane::refreshWanted);
        connect(&departments, &kestrin::DepartmentChanges::departmentNameChanged, m_model,
                &StripTypeDepartmentsModel::departmentRenamed);
    }
}

StripTypeDepartmentsPane::~StripTypeDepartmentsPane() {
    // The open question's action holds a bare production pointer, so the question is closed with
    // the pane and cannot be answered after it.
    if (m_popover) {
        m_popover->close();
    }
}

void StripTypeDepartmentsPane::showEntry(const QString& key) {
    // The key is remembered because later ticks, mirroring and strip updates act on the type shown
    // last.
    m_typeKey = key;
    m_model->reload();
    m_links->load(key);
    m_model->reload();
}

void StripTypeDepartmentsPane::cleanHouse() {
    m_links->cleanHouse();
    m_model->reload();
}

void StripTypeDepartmentsPane::changeTick(const QString& departmentKey, bool ticked) {
    const bool written = ticked ? m_links->tick(departmentKey) : m_links->untick(departmentKey);
    // The reset also runs when the write failed, which sets the check box back to what the links
    // say.
    m_model->reload();
    if (written) {
        mirrorTick(departmentKey, ticked);
    }
    // The type's strips follow only when asked, and only in the production.
    if (!written || !m_production ||
        !kestrin::anyStripsForStripTypeUUID(*m_production, m_typeKey)) {
        return;
    }
    // A question left from an earlier tick is closed first, so at most one is open for this pane.
    if (m_popover) {
        m_popover->close();
    }
    // The action runs only when the user answers, and by then the pane may show another type. The
    // type's key and the production are therefore copied, not read from the members later.
    const QString type = m_typeKey;
    kestrin::Production* production = m_production;
    if (ticked) {
        // The question is about a row the user can see, wherever the tick laid it out.
        m_tvDepartments->scrollTo(m_model->indexOfDepartment(departmentKey));
        // Read after the tick, when the new link has its number: with links at 1, 2 and 5 the new
        // one takes 6. The number is copied into the action, so a drag made before the answer does
        // not change it.
        const qint64 order = m_links->linkOrderOf(departmentKey);
        m_popover = askListQuestion(
            this, m_tvDepartments, QStringLiteral("addDepartment"), tr("Add Department"),
            tr("Would you like to add the department to all strips of this type?"),
            [production, type, departmentKey, order] {
                kestrin::addDepartmentToStripsOfDepartmentGroupUUID(*production, type,
                                                                    departmentKey, order);
            });
    } else {
        // Removing needs no order; the type and the department are enough to name what goes.
        m_popover = askListQuestion(
            this, m_tvDepartments, QStringLiteral("removeDepartment"), tr("Remove Department"),
            tr("Would you like to remove the department from all strips of this type?"),
            [production, type, departmentKey] {
                kestrin::removeDepartmentFromStripsOfDepartmentGroupUUID(*production, type,
                                                                         departmentKey);
            });
    }
}

// True only when editing a production that has a master file at hand and the setting is exactly
// "Y"; a missing or different value means no mirroring. The setting is looked up at each change,
// not kept in the pane.
bool StripTypeDepartmentsPane::savesToMaster() const {
    return m_production && m_masterData &&
           kestrin::settingValueForKey(*m_masterData,
                                       QLatin1String(kestrin::TRStripTypeSaveToMaster)) ==
               QLatin1String("Y");
}

// A failed mirror write is only logged. The production's own change came first and stays as
// written.
void StripTypeDepartmentsPane::warnMirrorNotWritten(const QString& what) const {
    qCWarning(lcTarvo).noquote()
        << QStringLiteral("Error: the master twin of %1 was not written").arg(what);
}

// Called after the production's link was written. Keys of the production are not used to find the
// master department: it is named by title, and for a removal so is the type.
void StripTypeDepartmentsPane::mirrorTick(const QString& departmentKey, bool ticked) {
    if (!savesToMaster()) {
        return;
    }
    const auto department =
        kestrin::getRecordForUUID<kestrin::Department>(*m_production, departmentKey);
    const auto type = kestrin::getRecordForUUID<kestrin::DepartmentGroup>(*m_production, m_typeKey);
    // Both records are needed for the titles, so if either cannot be found the mirroring is
    // skipped without a warning.
    if (!department || !type) {
        return;
    }
    const bool written = ticked ? kestrin::addMasterTwinOfTypeDepartment(
                                      *m_masterData, m_typeKey, department->title(),
                                      m_masterData->currentUserTarvoSystemUUID())
                                : kestrin::removeMasterTwinOfTypeDepartment(
                                      *m_masterData, type->title(), department->title());
    if (!written) {
        warnMirrorNotWritten(
            QStringLiteral("the strip type's department \"%1\"").arg(department->title()));
    }
}

// Runs after a drop was written. The order of the condition matters: the master file is touched
// only if the setting allows it, and the warning is reached only when that write returns false.
void StripTypeDepartmentsPane::mirrorOrder() {
    if (!savesToMaster() ||
        kestrin::reorderMasterTwinOfTypeDepartments(*m_production, *m_masterData, m_typeKey,
                                                    m_masterData->currentUserTarvoSystemUUID())) {
        return;
    }
    warnMirrorNotWritten(QStringLiteral("the strip type's order of departments"));
}

// Does nothing in the master file, where there are no strips to update, or before a type has been
// shown.
void StripTypeDepartmentsPane::updateStrips() {
    if (!m_production || m_typeKey.isEmpty()) {
        return;
    }
    const qint64 strips = kestrin::updateStripsForDepartmentGroupUUID(*m_production, m_typeKey);
    if (m_popover) {
        m_popover->close();
    }
    // A negative count means failure, while 0 is a normal result: -1 gives "The strips were not
    // updated." and 0 gives "0 strips updated."
    m_popover = strips < 0
                    ? showListMessage(this, QStringLiteral("messageOnly"), tr("Update Strips"),
                                      tr("The strips were not updated."), m_cmdUpdateStrips)
                    : showListMessage(this, QStringLiteral("messageOnly"), tr("Update Strips"),
                                      tr("%1 strips updated.").arg(strips), m_cmdUpdateStrips);
}

}  // namespace tarvo
