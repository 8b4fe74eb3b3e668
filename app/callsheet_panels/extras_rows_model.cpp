// The extras pane's model: texts of each row kind, a time group's edits and the drags.

#include "app/callsheet_panels/extras_rows_model.h"

#include "app/callsheet_panels/actor_row_head_shot.h"
#include "app/callsheet_panels/call_sheet_note_row.h"
#include "app/callsheet_panels/call_sheet_note_row_delegate.h"
#include "app/callsheet_panels/call_sheet_time_field.h"
#include "app/callsheet_panels/tr.h"
#include "app/common/drag_reorder.h"
#include "app/shell/application_defaults.h"
#include "app/shell/dialogs/number_field_limit.h"
#include "kestrin/core/list_entry_edits.h"
#include "kestrin/core/string_utilities.h"
#include "kestrin/daily_schedule/scheduled_extra_changes.h"

#include <QColor>
#include <QMimeData>

namespace tarvo {

namespace {

using callsheet_panels::Tr;
using ExtrasKind = ExtrasRow::Kind;

// Shows the extras rows as a table in which a time group spreads over the columns, while the other
// kinds answer in the quantity column alone, apart from their kind. Reads go to the row vector,
// which is owned elsewhere and loaded by its owner. An edit of a group's cell is checked, stored
// by key through the production and then redrawn across the row, with signals for refused or
// doubtful input. Drags travel as colon-separated texts that are built, checked and carried out
// here, and the rights set from outside decide who may edit, drag or remove.
std::optional<kestrin::ExtrasTimeField> fieldOfColumn(int column) {
    switch (column) {
        case ExtrasRowsModel::ReadyColumn:
            return kestrin::ExtrasTimeField::ReadyTime;
        case ExtrasRowsModel::ReportPickupPointColumn:
            return kestrin::ExtrasTimeField::ReportPickup;
        case ExtrasRowsModel::ReportPickupMinutesColumn:
            return kestrin::ExtrasTimeField::ReportPickupMinutes;
        case ExtrasRowsModel::LeaveMinutesColumn:
            return kestrin::ExtrasTimeField::LeaveMinutes;
        case ExtrasRowsModel::NotesColumn:
            return kestrin::ExtrasTimeField::Notes;
        default:
            return std::nullopt;
    }
}

}  // namespace

// The production and the rows are kept as plain pointers, so both must outlive the model. The
// connection keeps the booked counts right whenever extra actors change groups.
ExtrasRowsModel::ExtrasRowsModel(kestrin::Production& production, ExtrasRows& rows, QObject* parent)
    : QAbstractTableModel(parent),
      m_production(&production),
      m_rows(&rows),
      m_reportPickups(production) {
    m_changes.add(connect(&production.changes<kestrin::ScheduledExtraChanges>(),
                          &kestrin::ScheduledExtraChanges::scheduledExtraActorsMoved, this,
                          &ExtrasRowsModel::actorsMoved));
}

// The connection is cut before the members go, so no late signal can reach a model that is being
// taken apart.
ExtrasRowsModel::~ExtrasRowsModel() {
    m_changes.clear();
}

// Loads nothing itself: the rows must already be read again. Typed ready times are dropped here,
// since otherwise they would go on hiding the stored times of groups with the same keys.
void ExtrasRowsModel::reload() {
    beginResetModel();
    m_typedReadyTimes.clear();
    endResetModel();
}

void ExtrasRowsModel::redrawExtraActor(const QString& scheduledActorUUID) {
    for (int row : m_rows->refreshExtraActor(scheduledActorUUID)) {
        Q_EMIT dataChanged(index(row, 0), index(row, ColumnCount - 1));
    }
}

void ExtrasRowsModel::redrawHeader(const QString& scheduledExtraUUID) {
    const int row = m_rows->refreshHeader(scheduledExtraUUID);
    if (row >= 0) {
        Q_EMIT dataChanged(index(row, 0), index(row, ColumnCount - 1));
    }
}

// Sends no signal, so cells already drawn take on the new rights only when the view asks for them
// again.
void ExtrasRowsModel::setRights(bool mayManage, bool mayDrag) {
    m_mayManage = mayManage;
    m_mayDrag = mayDrag;
}

void ExtrasRowsModel::setDragSource(const QString& stripBoardUUID,
                                    const QString& stripBoardDayUUID) {
    m_stripBoardUUID = stripBoardUUID;
    m_stripBoardDayUUID = stripBoardDayUUID;
}

int ExtrasRowsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_rows->count();
}

int ExtrasRowsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant ExtrasRowsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) {
        return {};
    }
    // Titles stand in column order. A new column needs its title at the same place here, because a
    // list that is too short leaves null pointers at its end.
    static const char* const titles[ColumnCount] = {"Quantity",    "Booked", "Ready", "RPT/PU", "-",
                                                    "RPT/PU Time", "-",      "Leave", "Notes",  ""};
    return section >= 0 && section < ColumnCount ? Tr::tr(titles[section]) : QVariant();
}

QVariant ExtrasRowsModel::groupData(const ExtrasRow& row, int column, int role) const {
    const kestrin::ScheduledExtraTime& group = *row.group;
    if (role == ManageRole) {
        // Remove is offered on every later group, to those who manage the call sheet only: it
        // hands the group's extra actors to the group above, which a user who may neither add a
        // group nor drag an extra actor could otherwise do.
        return column == RemoveColumn && m_mayManage && !row.firstGroup;
    }
    if (column == ActualColumn && role == Qt::ForegroundRole) {
        // The booked count is red until it matches the quantity.
        return row.actorCount == group.quantity() ? QVariant() : QVariant(QColor(Qt::red));
    }
    if (role != Qt::DisplayRole && role != Qt::EditRole) {
        return {};
    }
    // Report and leave times depend on the ready time, so without one both show blank while their
    // minutes stay visible. Leave minutes of 0 blank the leave time as well, even when there is a
    // ready time.
    const bool noReady = group.readyTime().isEmpty();
    switch (column) {
        case QuantityColumn:
            return QString::number(group.quantity());
        case ActualColumn:
            return QString::number(row.actorCount);
        case ReadyColumn: {
            // Typed text wins over the stored time, so a user sees the entry that was refused and
            // can correct it. It is kept by the group's key, not its row, and so stays with the
            // group when rows shift.
            const auto typed = m_typedReadyTimes.constFind(group.scheduledExtraTimeUUID());
            return typed != m_typedReadyTimes.constEnd()
                       ? *typed
                       : CallSheetTimeField::shownTime(group.readyTime());
        }
        case ReportPickupPointColumn:
            return m_reportPickups.titleOf(group.reportPickupUUID());
        case ReportPickupMinutesColumn:
            return QString::number(group.reportPickupMinutes());
        case ReportTimeColumn:
            return noReady ? QString() : group.reportTime();
        case LeaveMinutesColumn:
            return QString::number(group.leaveMinutes());
        case LeaveTimeColumn:
            return noReady || group.leaveMinutes() == 0 ? QString() : group.leaveTime();
        case NotesColumn:
            return group.notes();
        default:
            return {};
    }
}

QVariant ExtrasRowsModel::noteData(const ExtrasRow& row, int role) const {
    // Every user edits a note; deleting it takes the right to manage the call sheet.
    if (role == CallSheetNoteRowDelegate::EditableRole) {
        return true;
    }
    if (role == CallSheetNoteRowDelegate::DeletableRole) {
        return m_mayManage;
    }
    return CallSheetNoteRowDelegate::styleData(
        callSheetNoteRowStyle(row.note.get(), m_noteLabelFont), role);
}

QVariant ExtrasRowsModel::data(const QModelIndex& index, int role) const {
    const ExtrasRow* row = m_rows->at(index.row());
    if (!row || !index.isValid()) {
        return {};
    }
    // Answered before any test of the column, so that the kind can be learned from each cell of a
    // row.
    if (role == KindRole) {
        return static_cast<int>(row->kind);
    }
    if (row->kind == ExtrasKind::TimeGroup) {
        return groupData(*row, index.column(), role);
    }
    // The remaining kinds hold one value for the whole row, found in this column only; a delegate
    // must ask here for the roles below.
    if (index.column() != QuantityColumn) {
        return {};
    }
    switch (row->kind) {
        case ExtrasKind::Header:
            switch (role) {
                case Qt::DisplayRole:
                    return row->heading.title;
                case ManageRole:
                    return m_mayManage;
                case NeededRole:
                    return row->heading.needed;
                case CastRole:
                    return row->heading.cast;
                case StripsRole:
                    return row->heading.strips;
                case PlaceRole:
                    return row->heading.place;
                case TimeRole:
                    return row->heading.time;
                default:
                    return {};
            }
        case ExtrasKind::NotesLabel:
            return role == Qt::DisplayRole ? QVariant(Tr::tr("Notes")) : QVariant();
        case ExtrasKind::Note:
            return noteData(*row, role);
        case ExtrasKind::ExtraActor:
            switch (role) {
                case Qt::DisplayRole:
                    return row->actor.name;
                case Qt::ToolTipRole:
                    return row->actor.notes;
                case AgentRole:
                    return row->actor.agent;
                case PhoneRole:
                    return row->actor.phone;
                case AgentPhoneRole:
                    return row->actor.agentPhone;
                case ContractSignedRole:
                    return row->actor.contractSigned;
                case ActorDayRole:
                    return row->actor.day;
                case NotifyRole:
                    return row->actor.sharesData;
                case EditActorRole:
                    return m_mayManage;
                case Qt::DecorationRole:
                    return actorRowHeadShotPixmap(row->actor.headShot);
                default:
                    return {};
            }
        // Dealt with above; the entry keeps the switch complete over the kinds.
        case ExtrasKind::TimeGroup:
            break;
    }
    return {};
}

Qt::ItemFlags ExtrasRowsModel::flags(const QModelIndex& index) const {
    const ExtrasRow* row = m_rows->at(index.row());
    if (!row || !index.isValid()) {
        return Qt::NoItemFlags;
    }
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // An empty drag text means the row cannot be dragged, which holds for headers, the notes label
    // and time groups.
    if (m_mayDrag && !dragText(index.row()).isEmpty()) {
        flags |= Qt::ItemIsDragEnabled;
    }
    // Booked count, report time, leave time and the remove column have no field of their own, so
    // they stay read-only. Editing a group takes the right to drag, m_mayDrag, not m_mayManage.
    const bool editable = index.column() == QuantityColumn || fieldOfColumn(index.column());
    if (row->kind == ExtrasKind::TimeGroup && m_mayDrag && editable) {
        flags |= Qt::ItemIsEditable;
    }
    return flags;
}

// Only Stored counts as success. Failed also raises writeRefused, while any other outcome answers
// false without a signal, so callers should return on false and report nothing more.
bool ExtrasRowsModel::finish(kestrin::ExtrasEdit result) {
    if (result == kestrin::ExtrasEdit::Failed) {
        Q_EMIT writeRefused();
    }
    return result == kestrin::ExtrasEdit::Stored;
}

bool ExtrasRowsModel::setQuantity(const QModelIndex& index, const ExtrasRow& row,
                                  const QString& text) {
    const kestrin::ExtrasQuantity outcome = kestrin::setExtrasTimeGroupQuantity(
        *m_production, row.group->scheduledExtraTimeUUID(), kestrin::longLongValue(text));
    if (!finish(outcome.result)) {
        return false;
    }
    // The whole row is redrawn because the colour of the booked count depends on the quantity:
    // with 3 booked, changing 5 to 3 takes the red away.
    Q_EMIT dataChanged(this->index(index.row(), 0), this->index(index.row(), ColumnCount - 1));
    // At most one message follows an edit, and the limit comes first. Without a limit, 8 allocated
    // against 10 needed raises totalDiffers with 8 and 10.
    if (outcome.limited) {
        Q_EMIT quantityLimited(index, outcome.limit);
    } else if (outcome.allocated != outcome.needed) {
        Q_EMIT totalDiffers(index, outcome.allocated, outcome.needed);
    }
    return true;
}

bool ExtrasRowsModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    const ExtrasRow* row = m_rows->at(index.row());
    if (role != Qt::EditRole || !row || row->kind != ExtrasKind::TimeGroup ||
        !(flags(index) & Qt::ItemIsEditable)) {
        return false;
    }
    const bool number = index.column() == QuantityColumn ||
                        index.column() == ReportPickupMinutesColumn ||
                        index.column() == LeaveMinutesColumn;
    // Tested on the text, before it is turned into a number or stored, so the group keeps its old
    // value.
    if (number && NumberFieldLimit::tooLarge(value.toString())) {
        Q_EMIT numberTooLarge(index);
        return false;
    }
    if (index.column() == QuantityColumn) {
        return setQuantity(index, *row, value.toString());
    }
    // This holds a value here: the flags let through only the quantity column, which has already
    // returned, and columns that have a field.
    const auto field = fieldOfColumn(index.column());
    QString stored = value.toString();
    if (field == kestrin::ExtrasTimeField::ReadyTime) {
        const QString key = row->group->scheduledExtraTimeUUID();
        const std::optional<QString> ready =
            CallSheetTimeField::storedTypedTime(stored, key, m_typedReadyTimes);
        if (!ready) {
            // The typed text stays; the group keeps its ready time and computed times.
            Q_EMIT dataChanged(index, index);
            Q_EMIT invalidTime(index);
            return false;
        }
        stored = *ready;
    } else if (field == kestrin::ExtrasTimeField::ReportPickup &&
               !m_reportPickups.list()->keyForIndex(value.toInt(), &stored)) {
        stored.clear();
    }
    if (!finish(kestrin::setExtrasTimeField(*m_production, row->group->scheduledExtraTimeUUID(),
                                            *field, stored))) {
        return false;
    }
    // One field can change other cells: raising the leave minutes from 0 to 30 makes the leave
    // time appear, and a new ready time alters both computed times.
    Q_EMIT dataChanged(this->index(index.row(), 0), this->index(index.row(), ColumnCount - 1));
    return true;
}

void ExtrasRowsModel::actorsMoved() {
    m_rows->recount();
    // With no rows the last index would be -1, so nothing is announced.
    if (rowCount() > 0) {
        Q_EMIT dataChanged(index(0, ActualColumn), index(rowCount() - 1, ActualColumn));
    }
}

// The fields are read back by position, so their order is fixed. An actor's text holds kind,
// board, day, link key and row, with the link key at 3; a note's holds kind, note key and the key
// of its scheduled extra at 2. The board and day let a drop from elsewhere be refused.
QString ExtrasRowsModel::dragText(int row) const {
    const ExtrasRow* shown = m_rows->at(row);
    if (!shown) {
        return {};
    }
    if (shown->kind == ExtrasKind::ExtraActor) {
        return QStringList(
                   {QLatin1String(kExtraActorDragKind), m_stripBoardUUID, m_stripBoardDayUUID,
                    shown->extraActor->scheduledExtraScheduledActorUUID(), QString::number(row)})
            .join(QLatin1Char(':'));
    }
    if (shown->kind == ExtrasKind::Note) {
        return QStringList({QLatin1String(kNoteDragKind), shown->note->noteUUID(),
                            shown->note->entityUUID()})
            .join(QLatin1Char(':'));
    }
    return {};
}

bool ExtrasRowsModel::dropAllowed(const QStringList& texts, int row) const {
    // `row` is the gap above that row. Gap 0 has no row above it to name a type or group, and -1
    // is no gap at all; a gap equal to the count is the end of the table and is allowed.
    if (texts.isEmpty() || row <= 0 || row > m_rows->count()) {
        return false;
    }
    const QString& first = texts.first();
    if (!first.contains(QLatin1Char(':'))) {
        return true;
    }
    const QString kind = dragTextField(first, 0);
    if (kind == QLatin1String(kNoteDragKind)) {
        const int from = m_rows->rowOfNote(dragTextField(first, 1));
        const ExtrasRow* above = m_rows->at(row - 1);
        // A note at row 3 dropped in gap 4 would stay where it is, so that drop is refused. The
        // row above must be a note or the label, which keeps notes from landing among groups or
        // actors.
        if (from < 0 || from + 1 == row || !above ||
            (above->kind != ExtrasKind::Note && above->kind != ExtrasKind::NotesLabel)) {
            return false;
        }
        // The notes of one type sit under its header: the row above names the type.
        return above->extra->scheduledExtraUUID() == dragTextField(first, 2) &&
               m_rows->at(from)->extra->scheduledExtraUUID() == dragTextField(first, 2);
    }
    if (kind != QLatin1String(kExtraActorDragKind)) {
        return false;
    }
    const auto target = m_rows->groupAbove(row);
    if (!target) {
        return false;
    }
    // Each dragged actor is found by its own key; one that would move makes the drop.
    bool moves = false;
    for (const QString& text : texts) {
        // One text of another kind, board or day refuses the whole drop, whereas an actor that is
        // not found or already stands right above the gap is merely passed over.
        if (dragTextField(text, 0) != QLatin1String(kExtraActorDragKind) ||
            dragTextField(text, 1) != m_stripBoardUUID ||
            dragTextField(text, 2) != m_stripBoardDayUUID) {
            return false;
        }
        const int from = m_rows->rowOfExtraActor(dragTextField(text, 3));
        const ExtrasRow* dragged = m_rows->at(from);
        if (!dragged || from + 1 == row) {
            continue;
        }
        // An actor moves only between groups of the same type, so shuffling names within one group
        // is no drop. Dragging one actor of group A and one of group B into B is accepted on
        // account of the first.
        moves =
            moves || (dragged->extra->scheduledExtraUUID() == target->scheduledExtraUUID() &&
                      dragged->group->scheduledExtraTimeUUID() != target->scheduledExtraTimeUUID());
    }
    return moves;
}

QStringList ExtrasRowsModel::mimeTypes() const {
    return {QStringLiteral("text/plain")};
}

QMimeData* ExtrasRowsModel::mimeData(const QModelIndexList& indexes) const {
    if (!m_mayDrag) {
        // Without a payload the view starts no drag.
        return nullptr;
    }
    return newDragTextPayload(indexes, [this](int row) { return dragText(row); });
}

bool ExtrasRowsModel::canDropMimeData(const QMimeData* data, Qt::DropAction action, int row,
                                      int column, const QModelIndex& parent) const {
    Q_UNUSED(action);
    Q_UNUSED(column);
    qCDebug(lcTarvo).noquote() << QStringLiteral("Row: %1").arg(row);
    // A valid parent means the drop fell on a row instead of between two, and that is refused.
    return !parent.isValid() && m_mayDrag && dropAllowed(draggedTexts(data), row);
}

bool ExtrasRowsModel::dropMimeData(const QMimeData* data, Qt::DropAction action, int row,
                                   int column, const QModelIndex& parent) {
    if (!canDropMimeData(data, action, row, column, parent)) {
        return false;
    }
    const QStringList texts = draggedTexts(data);
    QStringList extraActors;
    QString notesOfExtra;
    int movedNotes = 0;
    for (const QString& text : texts) {
        const QString kind = dragTextField(text, 0);
        if (kind == QLatin1String(kExtraActorDragKind)) {
            extraActors << dragTextField(text, 3);
        } else if (kind == QLatin1String(kNoteDragKind)) {
            const int from = m_rows->rowOfNote(dragTextField(text, 1));
            const ExtrasRow* dragged = m_rows->at(from);
            if (!dragged || dragged->extra->scheduledExtraUUID() != dragTextField(text, 2)) {
                continue;
            }
            // The note's row goes where it was dropped, the other rows staying as they stand.
            const int to = dragTargetIndex(from, row, movedNotes++);
            // A drop at the end gives a gap equal to the count, which moveRow would reject: with 6
            // rows the gap is 6 and the highest index 5, hence the limit. The rows move before
            // anything is stored, because the new numbering is read from their order further down.
            m_rows->moveNote(from, std::min(to, m_rows->count() - 1));
            notesOfExtra = dragTextField(text, 2);
        }
    }
    bool movedInPlace = false;
    if (!extraActors.isEmpty()) {
        // Found before any actor's row moves, since afterwards another row may stand above the
        // gap. Here storing comes first, and rows move only once it has succeeded.
        const auto target = m_rows->groupAbove(row);
        if (finish(kestrin::moveExtraActorsToTimeGroup(*m_production, extraActors,
                                                       target->scheduledExtraTimeUUID()))) {
            // Each moved actor's row goes where it was dropped (the k-th dragged at row + k, or
            // just above the drop when it came from above), not to its name's place.
            for (int k = 0; k < extraActors.size(); ++k) {
                // Looked up again on each pass, because every move shifts the rows between its two
                // ends.
                const int from = m_rows->rowOfExtraActor(extraActors[k]);
                const ExtrasRow* moved = m_rows->at(from);
                // The link record tells whether this actor really is in the target group now; a
                // row whose link names another group stays put.
                if (!moved || moved->extraActor->scheduledExtraTimeUUID() !=
                                  target->scheduledExtraTimeUUID()) {
                    continue;
                }
                m_rows->moveExtraActor(
                    from, std::min(dragTargetIndex(from, row, k), m_rows->count() - 1), target);
            }
            movedInPlace = true;
        }
    }
    if (!notesOfExtra.isEmpty()) {
        // The type's notes are numbered 1, 2, 3 ... in the order their rows now stand.
        if (kestrin::reorderListEntries(*m_production, m_rows->notesOf(notesOfExtra))) {
            movedInPlace = true;
        } else {
            Q_EMIT writeRefused();
            return false;
        }
    }
    if (movedInPlace) {
        // The row moves above announce nothing themselves, so this one signal, sent after the last
        // of them, is what tells listeners that the order has changed.
        Q_EMIT rowsMovedInPlace();
    }
    // The rows are shown again as they stand: the view removes nothing of its own.
    return false;
}

}  // namespace tarvo
