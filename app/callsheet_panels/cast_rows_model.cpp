// The cast pane's model: texts of each row kind and the edits of the chain.

#include "app/callsheet_panels/cast_rows_model.h"

#include "app/callsheet_panels/actor_row_head_shot.h"
#include "app/callsheet_panels/call_sheet_time_field.h"
#include "app/callsheet_panels/tr.h"
#include "app/callsheet_panels/transportation_row_edits.h"
#include "app/common/drag_reorder.h"
#include "app/shell/dialogs/number_field_limit.h"
#include "kestrin/core/string_utilities.h"
#include "kestrin/daily_schedule/cast_time_edits.h"
#include "kestrin/daily_schedule/cast_transportation.h"
#include "kestrin/daily_schedule/crew_call_edits.h"
#include "kestrin/daily_schedule/extras_time_group_edits.h"
#include "kestrin/daily_schedule/scheduled_actor_changes.h"
#include "kestrin/daily_schedule/scheduled_extra_time_repository.h"
#include "kestrin/strips/character_record.h"

#include <QCoreApplication>
#include <QMimeData>

namespace tarvo {

namespace {

using callsheet_panels::Tr;
using Field = kestrin::ActorTimeField;

QString minutesText(qint64 minutes) {
    return QString::number(minutes);
}

}  // namespace

// Keeps plain pointers to the production and the rows, so both must outlive the model. The
// connection is kept in m_changes; it is what repaints actor rows after their times are stored.
CastRowsModel::CastRowsModel(kestrin::Production& production, CastRows& rows, QObject* parent)
    : QAbstractTableModel(parent),
      m_production(&production),
      m_rows(&rows),
      m_reportPickups(production),
      m_transportation(production) {
    m_changes.add(connect(&production.changes<kestrin::ScheduledActorChanges>(),
                          &kestrin::ScheduledActorChanges::scheduledActorTimesStored, this,
                          &CastRowsModel::timesStored));
}

// Drops the connection before the other members go, so that timesStored is not called on a
// half-destroyed model.
CastRowsModel::~CastRowsModel() {
    m_changes.clear();
}

// Reads no rows itself: it tells the views to ask for everything again, and CastRows has to be
// loaded by the caller. Substitute ready times that were typed but could not be read are forgotten
// here, so those cells go back to the stored time.
void CastRowsModel::reload() {
    beginResetModel();
    m_typedReadyTimes.clear();
    m_transportation.refreshTypes();
    endResetModel();
}

// The order is fixed by the stored type code, which is the list position plus one: "No Ready Time"
// stands at position 2 and is stored as 3. timeText subtracts the one and setData adds it, so a
// title moved or inserted here changes what existing codes mean.
QStringList CastRowsModel::readyTypeTitles(const QString& linkedActorName) {
    return {Tr::tr("Shooting Call +/-"), Tr::tr("Crew Call +/-"), Tr::tr("No Ready Time"),
            linkedActorName.isEmpty() ? Tr::tr("Linked") : linkedActorName};
}

QStringList CastRowsModel::readyTypeTitlesOfRow(int row) const {
    const CastRow* cast = m_rows->at(row);
    return readyTypeTitles(cast ? cast->linkedActorName : QString());
}

// Only columns that hold a minutes or time value of the chain have a field. The ready type, the
// rehearsal box and the report point are stored through calls of their own, which setData makes
// before it asks here; for a column left over, nullopt makes setData refuse the edit.
std::optional<kestrin::ActorTimeField> CastRowsModel::fieldOfColumn(int column) {
    switch (column) {
        case ReadyMinutesColumn:
            return Field::ReadyMinutes;
        case ReadyColumn:
            return Field::ReadyTime;
        case TravelMinutesColumn:
            return Field::TravelMinutes;
        case TravelColumn:
            return Field::TravelTime;
        case HairMakeupMinutesColumn:
            return Field::HairMakeupMinutes;
        case HairMakeupColumn:
            return Field::HairMakeupTime;
        case CostumeMinutesColumn:
            return Field::CostumeMinutes;
        case CostumeColumn:
            return Field::CostumeTime;
        case RehearsalColumn:
            return Field::RehearsalTime;
        case ArrivalMinutesColumn:
            return Field::ArrivalMinutes;
        case ArrivalColumn:
            return Field::ArrivalTime;
        case ReportPickupMinutesColumn:
            return Field::ReportPickupMinutes;
        case ReportPickupColumn:
            return Field::ReportPickupTime;
        default:
            return std::nullopt;
    }
}

// The table is flat: a valid parent is a cell, and cells have no children.
int CastRowsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_rows->count();
}

int CastRowsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant CastRowsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) {
        return {};
    }
    // Titles are found by column number, so the order must follow the column enum. A column added
    // there without a title here would leave a null pointer at the end of the array for tr().
    static const char* const titles[ColumnCount] = {
        "Actor",  "Ready Type", "+/-",         "Ready",     "-",         "To Set", "+/-",
        "HMU",    "+/-",        "Costume",     "Rehearses", "Rehearsal", "-",      "Arrival",
        "RPT/PU", "-",          "RPT/PU Time", "-",         "Leave"};
    return section >= 0 && section < ColumnCount ? Tr::tr(titles[section]) : QVariant();
}

// Call it for actor rows only, since it follows row.actor unchecked. The text also decides
// editing: flags() makes a cell read-only when this returns kNotApplicable, so a change to what is
// shown here can change what can be edited.
QString CastRowsModel::timeText(const CastRow& row, int column) const {
    const kestrin::ScheduledActor& actor = *row.actor;
    const kestrin::ActorChainDay& day = m_rows->chainDay();
    const bool noReady = actor.readyTimeType() == kestrin::kReadyTimeNone;
    const QString notApplicable = QString::fromLatin1(kNotApplicable);
    switch (column) {
        case ReadyTypeColumn: {
            const qint64 code = actor.readyTimeType();
            // The range test guards at(), which must not be given a position outside the four
            // titles. Code 4 gives position 3, the linked actor's name; code 0 or 5 gives an empty
            // cell.
            return code >= 1 && code <= 4
                       ? readyTypeTitles(row.linkedActorName).at(static_cast<int>(code - 1))
                       : QString();
        }
        case ReadyMinutesColumn:
            // Blank, not "N/A", so the minutes cell stays editable while the ready time beside it
            // does not.
            return noReady ? QString() : minutesText(actor.readyTimePlusMinusMinutes());
        case ReadyColumn:
            return noReady ? notApplicable : CallSheetTimeField::shownTime(actor.readyTime());
        case TravelMinutesColumn:
            // The day's setting is tested before the actor's: without travel both travel cells say
            // "N/A", while with travel but no ready time the minutes are blank and only the time
            // says "N/A".
            return !day.usesTravel ? notApplicable
                   : noReady       ? QString()
                                   : minutesText(actor.travelToSetMinusMinutes());
        case TravelColumn:
            return !day.usesTravel || noReady
                       ? notApplicable
                       : CallSheetTimeField::shownTime(actor.travelToSetTime());
        case HairMakeupMinutesColumn:
            return minutesText(actor.hairMakeupPlusMinusMinutes());
        case HairMakeupColumn:
            return CallSheetTimeField::shownTime(actor.hairMakeupTime());
        case CostumeMinutesColumn:
            return day.usesCostume ? minutesText(actor.costumePlusMinusMinutes()) : notApplicable;
        case CostumeColumn:
            return day.usesCostume ? CallSheetTimeField::shownTime(actor.costumeTime())
                                   : notApplicable;
        case RehearsalColumn:
            // Until the rehearsal box is ticked this shows "N/A", which also keeps the time from
            // being edited.
            return actor.rehearsalFlag() == 1 ? CallSheetTimeField::shownTime(actor.rehearsalTime())
                                              : notApplicable;
        case ArrivalMinutesColumn:
            return minutesText(actor.arrivalMinusMinutes());
        case ArrivalColumn:
            return CallSheetTimeField::shownTime(actor.arrivalTime());
        case ReportPickupPointColumn:
            return m_reportPickups.titleOf(actor.reportPickupLeaveUUID());
        case ReportPickupMinutesColumn:
            return minutesText(actor.reportPickupLeaveMinusMinutes());
        case ReportPickupColumn:
            return CallSheetTimeField::shownTime(actor.reportPickupLeaveTime());
        default:
            return {};
    }
}

// The roles for the buttons, the key and the notes are answered before the switch, for any kind of
// row. After the switch only actor rows are left, so the code below it may use row->actor. A row
// number out of range gives a null row and an empty answer.
QVariant CastRowsModel::data(const QModelIndex& index, int role) const {
    const CastRow* row = m_rows->at(index.row());
    if (!row || !index.isValid()) {
        return {};
    }
    if (role == KindRole) {
        return static_cast<int>(row->kind);
    }
    // A transport line or substitute row answers with the key of the actor it belongs to; divider
    // and character rows have no actor and give an empty string.
    if (role == ScheduledActorUUIDRole) {
        return row->actor ? row->actor->scheduledActorUUID() : QString();
    }
    if (role == NotifyRole) {
        // The kind test is needed because line and group rows copy sharesData from their actor row
        // and would otherwise show the button as well.
        return row->kind == CastRow::Kind::Actor && index.column() == NameColumn && row->sharesData;
    }
    if (role == AddTransportationRole) {
        // Also the condition that addTransportation tests, so the button and the action agree on
        // which rows may get a line.
        return row->kind == CastRow::Kind::Actor && index.column() == NameColumn &&
               row->playsNumberedCharacter() && !row->hasTransportation;
    }
    if (role == EditActorRole) {
        return row->kind == CastRow::Kind::Actor && index.column() == NameColumn && m_canManage;
    }
    // The notes role is answered in every column, the tool tip only over the name. The kind is
    // tested before the actor is used, because dividers and characters have none.
    if (role == ActorNotesRole || (role == Qt::ToolTipRole && index.column() == NameColumn)) {
        return row->kind == CastRow::Kind::Actor ? row->actor->notes() : QString();
    }
    const int column = index.column();
    switch (row->kind) {
        case CastRow::Kind::Divider:
            return role == Qt::DisplayRole && column == NameColumn ? row->text : QVariant();
        case CastRow::Kind::Character:
            return role == Qt::DisplayRole && column == NameColumn
                       ? kestrin::characterNumberName(*row->character)
                       : QVariant();
        case CastRow::Kind::Transportation:
            return transportationData(*row, column, role);
        case CastRow::Kind::Substitute:
            return substituteData(*row, column, role);
        case CastRow::Kind::Actor:
            break;
    }
    if (column == NameColumn) {
        if (role == Qt::DisplayRole) {
            return row->actorName;
        }
        if (role == Qt::DecorationRole) {
            return actorRowHeadShotPixmap(row->headShot);
        }
        // An actor who plays no numbered character on the day is named in red.
        return role == Qt::ForegroundRole && !row->playsNumberedCharacter()
                   ? QVariant(QColor(Qt::red))
                   : QVariant();
    }
    if (!row->playsNumberedCharacter()) {
        // Its rehearsal box shows unticked, and disabled (flags).
        return column == RehearsesColumn && role == Qt::CheckStateRole ? QVariant(Qt::Unchecked)
                                                                       : QVariant();
    }
    if (column == RehearsesColumn) {
        return role == Qt::CheckStateRole
                   ? QVariant(row->actor->rehearsalFlag() == 1 ? Qt::Checked : Qt::Unchecked)
                   : QVariant();
    }
    // Display and edit roles give the same text, so an editor opens with what the cell shows.
    if (role == Qt::DisplayRole || role == Qt::EditRole) {
        return timeText(*row, column);
    }
    return {};
}

// Sets what the views allow, and setData asks it again before it stores. Transport lines are
// editable by column alone, substitute rows only while m_dragAllowed is set, and actor rows by
// what the cell shows.
Qt::ItemFlags CastRowsModel::flags(const QModelIndex& index) const {
    const CastRow* row = m_rows->at(index.row());
    if (!row || !index.isValid()) {
        return Qt::NoItemFlags;
    }
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (row->kind == CastRow::Kind::Transportation) {
        return transportationFieldOfColumn(index.column()) ? flags | Qt::ItemIsEditable : flags;
    }
    if (row->kind == CastRow::Kind::Substitute) {
        const int column = index.column();
        const bool field = column == ReadyColumn || column == ReportPickupPointColumn ||
                           column == ReportPickupMinutesColumn || column == LeaveMinutesColumn;
        // The same switch that lets actor rows be dragged opens the substitute fields for editing.
        return field && m_dragAllowed ? flags | Qt::ItemIsEditable : flags;
    }
    if (row->kind != CastRow::Kind::Actor) {
        return flags;
    }
    // Only actor rows take drops, and they do so whether or not dragging is allowed;
    // canDropMimeData then judges what is dropped.
    flags |= Qt::ItemIsDropEnabled;
    if (m_dragAllowed) {
        flags |= Qt::ItemIsDragEnabled;
    }
    // Taking the enabled flag away greys the box and also makes setData refuse a tick, since it
    // tests that flag.
    if (!row->playsNumberedCharacter() && index.column() == RehearsesColumn) {
        return flags & ~Qt::ItemIsEnabled;
    }
    if (!row->playsNumberedCharacter() || index.column() == NameColumn) {
        return flags;
    }
    const QString shown = timeText(*row, index.column());
    // The box is toggled through the check state role and not by an editor, so it is made
    // checkable and not editable. timeText gives an empty text for this column, so without this
    // branch it would fall through to editable.
    if (index.column() == RehearsesColumn) {
        return flags | Qt::ItemIsUserCheckable;
    }
    // A field that shows "N/A" is not in use.
    return shown == QLatin1String(kNotApplicable) ? flags : flags | Qt::ItemIsEditable;
}

// Turns the result of an actor edit into the answer for the view. Unchanged counts as success, so
// entering the same value again is no error. A failed write is reported through writeRefused,
// while an actor that was not found gives false without a signal.
bool CastRowsModel::finish(int result) {
    switch (static_cast<kestrin::CastTimeEdit>(result)) {
        case kestrin::CastTimeEdit::Stored:
        case kestrin::CastTimeEdit::Unchanged:
            return true;
        case kestrin::CastTimeEdit::Failed:
            Q_EMIT writeRefused();
            return false;
        case kestrin::CastTimeEdit::NotFound:
            return false;
    }
    return false;
}

// Stores one typed minutes or time value of an actor. Minutes are taken as they parse, so the
// caller has to check their size first. A time that cannot be read returns false before anything
// is written and without a signal; setData reports it.
bool CastRowsModel::enter(const CastRow& row, kestrin::ActorTimeField field, const QString& text) {
    kestrin::ActorTimeEntry entry{field, {}, 0};
    if (kestrin::isMinutesField(field)) {
        entry.minutes = kestrin::longLongValue(text);
    } else {
        const CallSheetTimeReading reading = CallSheetTimeField::read(text);
        if (reading.isInvalid()) {
            return false;
        }
        entry.time = reading.stored;
    }
    return finish(static_cast<int>(
        kestrin::enterCastTime(*m_production, row.actor->scheduledActorUUID(), entry)));
}

// On a transport line the columns mean something else than on an actor row: the ready type column
// holds the transportation type and the name column the description. flags, transportationData and
// editTransportation all go by this mapping, so a column added here becomes shown and editable
// together, and one not listed stays blank and read-only.
std::optional<TransportationRowEdits::Field> CastRowsModel::transportationFieldOfColumn(
    int column) {
    switch (column) {
        case NameColumn:
            return TransportationRowEdits::Field::Description;
        case ReadyTypeColumn:
            return TransportationRowEdits::Field::Type;
        case kTransportationNotesFirstColumn:
            return TransportationRowEdits::Field::Notes;
        case ReportPickupColumn:
            return TransportationRowEdits::Field::Time;
        default:
            return std::nullopt;
    }
}

QVariant CastRowsModel::transportationData(const CastRow& row, int column, int role) const {
    // Answered before the field lookup, because the button depends on the column and the
    // permission and not on a field of the line.
    if (role == DeleteTransportationRole) {
        return column == kTransportationDeleteColumn && m_transportationDeletable;
    }
    const auto field = transportationFieldOfColumn(column);
    return field ? m_transportation.personCellData(*row.transportation, *field, role) : QVariant();
}

bool CastRowsModel::editTransportation(const QModelIndex& index, const CastRow& row,
                                       const QString& text) {
    const auto field = transportationFieldOfColumn(index.column());
    return field && editTransportationCell(*this, m_transportation, index, *row.transportation,
                                           *field, text);
}

// Finds a line by its key, which still fits after the rows were read again, when a remembered row
// number may point elsewhere. Gives -1 when the line is no longer among the rows.
int CastRowsModel::rowOfTransportation(const QString& scheduledTransportationUUID) const {
    for (int row = 0; row < m_rows->count(); ++row) {
        const CastRow* cast = m_rows->at(row);
        if (cast->kind == CastRow::Kind::Transportation &&
            cast->transportation->scheduledTransportationUUID() == scheduledTransportationUUID) {
            return row;
        }
    }
    return -1;
}

// Takes up the user's answer about a typed type title. The line is looked up afresh by key; if it
// is gone there is nothing left to store, and that counts as done and returns true.
bool CastRowsModel::transportationTypeAnswered(const QString& scheduledTransportationUUID,
                                               const QString& title, bool yes) {
    const int row = rowOfTransportation(scheduledTransportationUUID);
    return row < 0 ||
           answerTransportationTypeOffer(*this, m_transportation, index(row, ReadyTypeColumn),
                                         *m_rows->at(row)->transportation, title, yes);
}

QVariant CastRowsModel::substituteData(const CastRow& row, int column, int role) const {
    const kestrin::ScheduledExtraTime& group = *row.substitute;
    if (role != Qt::DisplayRole && role != Qt::EditRole) {
        return {};
    }
    // A group has no ready type as an actor does: an empty stored time is what marks it as having
    // no ready time, and the report and leave times are then left blank.
    const bool noReady = group.readyTime().isEmpty();
    switch (column) {
        case NameColumn:
            if (group.specialtyType() == kestrin::kStandInGroup) {
                return Tr::tr("Stand-In");
            }
            return group.specialtyType() == kestrin::kPhotoDoubleGroup ? Tr::tr("Photo Double")
                                                                       : QVariant();
        case ReadyColumn: {
            // Text that could not be read as a time is kept by group key and shown in place of the
            // stored time, so the user can correct it. The computed times in the row still follow
            // the stored one.
            const auto typed = m_typedReadyTimes.constFind(group.scheduledExtraTimeUUID());
            return typed != m_typedReadyTimes.constEnd()
                       ? *typed
                       : CallSheetTimeField::shownTime(group.readyTime());
        }
        case ReportPickupPointColumn:
            return m_reportPickups.titleOf(group.reportPickupUUID());
        case ReportPickupMinutesColumn:
            return minutesText(group.reportPickupMinutes());
        case ReportPickupColumn:
            return noReady ? QString() : group.reportTime();
        case LeaveMinutesColumn:
            return minutesText(group.leaveMinutes());
        case LeaveColumn:
            // No leave minutes: the leave time is not shown.
            return noReady || group.leaveMinutes() == 0 ? QString() : group.leaveTime();
        default:
            return {};
    }
}

// Each case turns the edited value into the text to store and picks its field; the ready time case
// sets no field because that is the starting value. What is refused before the store call, a bad
// time or too large a number, leaves the group as it was.
bool CastRowsModel::editSubstitute(const QModelIndex& index, const CastRow& row,
                                   const QVariant& value) {
    const QString key = row.substitute->scheduledExtraTimeUUID();
    QString stored = value.toString();
    kestrin::ExtrasTimeField field = kestrin::ExtrasTimeField::ReadyTime;
    switch (index.column()) {
        case ReadyColumn: {
            const std::optional<QString> ready =
                CallSheetTimeField::storedTypedTime(stored, key, m_typedReadyTimes);
            if (!ready) {
                // The typed text stays; the group keeps its ready time and computed times.
                Q_EMIT dataChanged(index, index);
                Q_EMIT invalidTime(index);
                return false;
            }
            stored = *ready;
            break;
        }
        case ReportPickupPointColumn:
            field = kestrin::ExtrasTimeField::ReportPickup;
            // The value is a position in the report point list, not text. A position without a key
            // clears the group's point.
            if (!m_reportPickups.list()->keyForIndex(value.toInt(), &stored)) {
                stored.clear();
            }
            break;
        case ReportPickupMinutesColumn:
        case LeaveMinutesColumn:
            // Checked before the store call, so a number over the limit changes nothing and is
            // reported at its own cell.
            if (NumberFieldLimit::tooLarge(stored)) {
                Q_EMIT numberTooLarge(index);
                return false;
            }
            field = index.column() == LeaveMinutesColumn
                        ? kestrin::ExtrasTimeField::LeaveMinutes
                        : kestrin::ExtrasTimeField::ReportPickupMinutes;
            break;
        default:
            return false;
    }
    const kestrin::ExtrasEdit result =
        kestrin::setExtrasTimeField(*m_production, key, field, stored);
    // The whole row is repainted, not only the edited cell, because its report and leave times are
    // shown according to the ready time and leave minutes. It happens after a failure too, so the
    // cells return to what is stored.
    Q_EMIT dataChanged(this->index(index.row(), 0), this->index(index.row(), ColumnCount - 1));
    if (result == kestrin::ExtrasEdit::Failed) {
        Q_EMIT writeRefused();
    }
    // Stricter than finish(): only an actual store counts as success, and only Failed is reported
    // to the user.
    return result == kestrin::ExtrasEdit::Stored;
}

bool CastRowsModel::addTransportation(int row) {
    const CastRow* cast = m_rows->at(row);
    // Asks the role that shows the button, so a click that arrives late, when the actor already
    // has a line, adds no second one.
    if (!cast || !data(index(row, NameColumn), AddTransportationRole).toBool()) {
        return false;
    }
    const auto line =
        kestrin::addCastTransportation(*m_production, cast->actor->scheduledActorUUID());
    if (!line) {
        Q_EMIT writeRefused();
        return false;
    }
    // The rows read the new line again and hold their own use.
    kestrin::releaseRecords(*m_production,
                            kestrin::RecordList<kestrin::ScheduledTransportation>{line}, false);
    // The model inserts no row itself; whoever hears this has to load the rows again. That refills
    // the row vector, so cast must not be used after this point.
    Q_EMIT rowsChanged();
    return true;
}

// Sends an edit to the code for its row kind. Transport and substitute rows are handled first and
// only where flags() calls the cell editable; their other cells fall through to the next test,
// which turns away all but actor rows.
bool CastRowsModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    const CastRow* row = m_rows->at(index.row());
    if (row && role == Qt::EditRole && (flags(index) & Qt::ItemIsEditable)) {
        if (row->kind == CastRow::Kind::Transportation) {
            return editTransportation(index, *row, value.toString());
        }
        if (row->kind == CastRow::Kind::Substitute) {
            return editSubstitute(index, *row, value);
        }
    }
    // Tests for enabled and not for editable, because the rehearsal box is enabled but not
    // editable and must still get through.
    if (!row || row->kind != CastRow::Kind::Actor || !(flags(index) & Qt::ItemIsEnabled) ||
        !row->playsNumberedCharacter()) {
        return false;
    }
    const QString key = row->actor->scheduledActorUUID();
    const int column = index.column();
    if (column == RehearsesColumn && role == Qt::CheckStateRole) {
        // Only Qt::Checked sets the flag; any other state clears it.
        return finish(static_cast<int>(
            kestrin::setCastRehearsing(*m_production, key, value.toInt() == Qt::Checked)));
    }
    if (role != Qt::EditRole) {
        return false;
    }
    if (column == ReadyTypeColumn) {
        // The value is the position in readyTypeTitles and the stored code is one higher: "Crew
        // Call +/-" at position 1 is stored as 2.
        return finish(static_cast<int>(
            kestrin::setCastReadyTimeType(*m_production, key, value.toLongLong() + 1)));
    }
    if (column == ReportPickupPointColumn) {
        QString point;
        // As on a substitute row, a list position that has no key stores an empty point.
        if (!m_reportPickups.list()->keyForIndex(value.toInt(), &point)) {
            point.clear();
        }
        return finish(static_cast<int>(kestrin::setCastReportPickup(*m_production, key, point)));
    }
    const auto field = fieldOfColumn(column);
    if (!field) {
        return false;
    }
    // Must come before enter(), which checks no limit on minutes.
    if (kestrin::isMinutesField(*field) && NumberFieldLimit::tooLarge(value.toString())) {
        Q_EMIT numberTooLarge(index);
        return false;
    }
    if (!enter(*row, *field, value.toString())) {
        // enter() returns false for an unreadable time and for a write that did not succeed. The
        // text is read again to tell them apart: only the unreadable time gets invalidTime, as
        // finish() has already reported a failed write.
        if (!kestrin::isMinutesField(*field) &&
            CallSheetTimeField::read(value.toString()).isInvalid()) {
            Q_EMIT invalidTime(index);
        }
        return false;
    }
    return true;
}

// Sorts the dragged texts into cast keys and crew texts; a payload with one cast row and two crew
// lines gives one key and two texts. Text without a colon is skipped, but one record of another
// kind rejects the whole payload, and the lists may then be partly filled. With a null crewTexts,
// crew lines count as another kind.
bool CastRowsModel::draggedScheduledActors(const QMimeData* data, QStringList* keys,
                                           QStringList* crewTexts) {
    for (const QString& text : draggedTexts(data)) {
        if (!text.contains(QLatin1Char(':'))) {
            continue;
        }
        const QString kind = dragTextField(text, 0);
        if (crewTexts && (kind == QLatin1String(kCrewMemberDragKind) ||
                          kind == QLatin1String(kAdditionalCrewDragKind))) {
            crewTexts->append(text);
            continue;
        }
        if (kind != QLatin1String(kDragKind)) {
            return false;
        }
        keys->append(keyOfDragText(text));
    }
    return true;
}

bool CastRowsModel::canDropMimeData(const QMimeData* data, Qt::DropAction action, int row,
                                    int column, const QModelIndex& parent) const {
    Q_UNUSED(action);
    Q_UNUSED(row);
    Q_UNUSED(column);
    // A drop has to land on a row, which arrives as the parent. A drop between rows or on the
    // empty area has an invalid parent; its row is -1, for which at() gives null.
    const CastRow* target = m_rows->at(parent.row());
    QStringList keys;
    QStringList crewTexts;
    if (!parent.isValid() || !target || target->kind != CastRow::Kind::Actor || !data ||
        !data->hasText() || !draggedScheduledActors(data, &keys, &crewTexts)) {
        return false;
    }
    // Crew and lines of the pane below link to the actor's hair and make-up time.
    for (const QString& text : crewTexts) {
        // One crew text that may not link to this actor refuses the whole drop, so nothing of a
        // mixed drag is linked.
        if (!kestrin::crewDropOnActorIsAcceptable(*m_production,
                                                  target->actor->scheduledActorUUID(), text)) {
            return false;
        }
    }
    // A cast row carries no day: a row of any day links.
    return true;
}

// Tests the drop again, then links the crew one at a time and the cast in one call. A failed crew
// link is reported and the rest still go on; the result is true only if all of it succeeded.
bool CastRowsModel::dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                                 const QModelIndex& parent) {
    if (!canDropMimeData(data, action, row, column, parent)) {
        return false;
    }
    QStringList keys;
    QStringList crewTexts;
    draggedScheduledActors(data, &keys, &crewTexts);
    // Copied as a key so that the calls below do not depend on the row pointer while they change
    // records.
    const QString target = m_rows->at(parent.row())->actor->scheduledActorUUID();
    bool kept = true;
    for (const QString& text : crewTexts) {
        const kestrin::CrewCallEdit linked = kestrin::linkCrewToActor(*m_production, target, text);
        if (linked == kestrin::CrewCallEdit::Failed) {
            Q_EMIT writeRefused();
            kept = false;
        }
    }
    if (keys.isEmpty()) {
        return kept;
    }
    // finish() has to stand left of kept: the other way round, && would skip linking the cast once
    // a crew link had failed.
    kept =
        finish(static_cast<int>(kestrin::linkCastToScheduledActor(*m_production, target, keys))) &&
        kept;
    return kept;
}

// The repaint for stored actor edits: setData emits no dataChanged for actor rows and leaves it to
// this signal. The keys can name several actors, and every one that has a row here is repainted
// across all columns. Line and group rows are passed over, though they carry the same actor.
void CastRowsModel::timesStored(const QString&, const QStringList& keys) {
    for (int row = 0; row < m_rows->count(); ++row) {
        const CastRow* cast = m_rows->at(row);
        if (cast->kind == CastRow::Kind::Actor &&
            keys.contains(cast->actor->scheduledActorUUID())) {
            Q_EMIT dataChanged(index(row, 0), index(row, ColumnCount - 1));
        }
    }
}

// Views compare a drag with this list before they offer it as a drop, so it must name the text
// format that canDropMimeData looks for.
QStringList CastRowsModel::mimeTypes() const {
    return {QStringLiteral("text/plain")};
}

// The view passes one index for each selected cell, not for each row. Two rows selected across all
// 19 columns come as up to 38 indexes but give two texts, because a text already in the list is
// not added again. Rows other than actors add nothing, nor does any row while dragging is not
// allowed.
QMimeData* CastRowsModel::mimeData(const QModelIndexList& indexes) const {
    QStringList texts;
    for (const QModelIndex& index : indexes) {
        const CastRow* row = m_rows->at(index.row());
        if (!row || row->kind != CastRow::Kind::Actor || !m_dragAllowed) {
            continue;
        }
        const QString text =
            dragTextForRecord(QLatin1String(kDragKind), row->actor->scheduledActorUUID());
        if (!texts.contains(text)) {
            texts.append(text);
        }
    }
    return newDragTextPayload(texts);
}

}  // namespace tarvo
