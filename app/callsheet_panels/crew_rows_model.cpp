// The crew pane's model: texts of each row kind, the call edits and the drops.

#include "app/callsheet_panels/crew_rows_model.h"

#include "app/actors/actor_head_shot.h"
#include "app/callsheet_panels/actor_row_head_shot.h"
#include "app/callsheet_panels/call_sheet_note_row.h"
#include "app/callsheet_panels/call_sheet_note_row_delegate.h"
#include "app/callsheet_panels/call_sheet_time_field.h"
#include "app/callsheet_panels/tr.h"
#include "app/shell/dialogs/number_field_limit.h"
#include "brannock/views/color_text.h"
#include "kestrin/callsheet/call_sheet_row_order.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/string_utilities.h"
#include "kestrin/daily_schedule/crew_call_changes.h"
#include "kestrin/notes/note_writes.h"
#include "kestrin/records/participant.h"

#include <QMimeData>
#include <QScopedValueRollback>

namespace tarvo {

namespace {

using callsheet_panels::Tr;
using Kind = CrewRow::Kind;
using kestrin::CrewCall;
using kestrin::CrewCallDisplay;

// The first field of a drag's text, which mimeData() writes with the keys after it, parted by
// colons. noteMayMoveTo() recognises a note by the third of these; the texts of the other two are
// judged by crewDropIsAcceptable().
constexpr char kMemberDrag[] = "ScheduledDepartmentParticipant";
constexpr char kLineDrag[] = "ScheduledDepartmentAdditionalCrew";
constexpr char kNoteDrag[] = "CallSheetDepartmentNote";

// List position i of a member's or line's type list stands for this code.
constexpr qint64 kCodeOfPosition[] = {
    kestrin::kCrewCallAsLevelAbove,      kestrin::kCrewCallOnCall,  kestrin::kCrewCallCrewCall,
    kestrin::kCrewCallShootingCall,      kestrin::kCrewCallOwnTime, kestrin::kCrewCallLinkedToActor,
    kestrin::kCrewCallLinkedToCrewMember};

// The reverse of the table above. A stored 0 counts as the level above and gives position 0; a
// code the table lacks gives -1, which data() shows as an empty cell.
int positionOfCode(qint64 code) {
    if (code == 0) {
        code = kestrin::kCrewCallAsLevelAbove;
    }
    // The bound has to match the length of the table.
    for (int position = 0; position < 7; ++position) {
        if (kCodeOfPosition[position] == code) {
            return position;
        }
    }
    return -1;
}

// The text of the call column. Whether a time is shown is asked first, so a hidden call gives an
// empty cell whatever its kind. Times go through the time field's format, while phrases appear as
// they are.
QString callText(const CrewCallDisplay& display) {
    if (!display.timeShown) {
        return {};
    }
    switch (display.call.kind) {
        case CrewCall::Kind::Time:
            return CallSheetTimeField::shownTime(display.call.text);
        case CrewCall::Kind::OnCall:
            return Tr::tr("O/C");
        case CrewCall::Kind::Phrase:
            return display.call.text;
        case CrewCall::Kind::None:
            break;
    }
    return {};
}

// The kinds that have a call type, times and a colour code of their own. For the rest flags()
// offers none of the call cells for editing.
bool isCallRow(Kind kind) {
    return kind == Kind::Department || kind == Kind::Member || kind == Kind::AdditionalCrew;
}

// The dragged text of a mime payload, "" for none.
QString draggedText(const QMimeData* data) {
    return data && data->hasText() ? data->text() : QString();
}

}  // namespace

// The rows belong to the caller and have to outlive the model. The model reads them in place and
// is not told when they are loaded again, so reload() has to follow each load.
CrewRowsModel::CrewRowsModel(kestrin::Production& production, CrewRows& rows, QObject* parent)
    : QAbstractTableModel(parent),
      m_production(&production),
      m_rows(&rows),
      m_colorCodes(production),
      m_colorCodeList(PickListMatch::UpperCased,
                      PickListModel<kestrin::CallSheetCrewColorCode>::First::Blank),
      m_transportation(production) {
    refreshColorCodes();
    m_changes.add(connect(&production.changes<kestrin::CrewCallChanges>(),
                          &kestrin::CrewCallChanges::crewCallsStored, this,
                          &CrewRowsModel::callsStored));
}

// The connections are dropped first, so that no stored-call signal reaches the model while its
// members are being destroyed.
CrewRowsModel::~CrewRowsModel() {
    m_changes.clear();
}

// The pick list points into m_colorCodes, so it is detached before the records are released and
// attached again once the new ones are read and sorted.
void CrewRowsModel::refreshColorCodes() {
    m_colorCodeList.setRecords(nullptr);
    m_colorCodes.release();
    m_colorCodes.retainAll();
    kestrin::sortRowsBySortOrder(m_colorCodes.list());
    m_colorCodeList.setRecords(&m_colorCodes.list());
}

// Builds everything the model keeps beside the rows: the call chain, one display per row and one
// photo per row. The rows themselves must already be loaded for the same day. Texts typed into
// call cells that were no times are dropped with the old rows.
void CrewRowsModel::reload(const kestrin::StripBoardDayPtr& day) {
    beginResetModel();
    m_day = day;
    m_typedCallTimes.clear();
    m_transportation.refreshTypes();
    refreshColorCodes();
    // With no day the chain stays empty, resolve() then does nothing, and every display remains
    // unset.
    m_chain.reset();
    if (day) {
        // The day's calls as the file holds them.
        m_chain.emplace(*m_production, *kestrin::loadRecord<kestrin::StripBoardDay>(
                                           *m_production, day->stripBoardDayUUID()));
        m_chain->setDayCalls(m_rows->calls());
        m_chain->setDayPeople(m_rows->namesByPerson());
    }
    // Both lists are indexed by row number and must keep the length and order of m_rows.
    // moveNote() therefore shifts all three together.
    m_displays.assign(static_cast<size_t>(m_rows->count()), std::nullopt);
    m_rowPhotos.assign(static_cast<size_t>(m_rows->count()), QImage());
    for (int row = 0; row < m_rows->count(); ++row) {
        resolve(row);
        m_rowPhotos[static_cast<size_t>(row)] = photoOf(*m_rows->at(row));
    }
    endResetModel();
}

// Works out the call one row shows and puts it into that row's slot. A member's call is worked out
// with the line the member fills, if any, and the department; a line's with its department. The
// stored records are left as they are.
void CrewRowsModel::resolve(int row) {
    const CrewRow* crew = m_rows->at(row);
    if (!crew || !m_chain || static_cast<size_t>(row) >= m_displays.size()) {
        return;
    }
    auto& display = m_displays[static_cast<size_t>(row)];
    switch (crew->kind) {
        case Kind::Department:
            display = m_chain->departmentCall(*crew->department);
            break;
        case Kind::Member:
            // No call for the day means no display. The call cells of such a row are blank and
            // cannot be edited, though its name still shows.
            display = crew->call ? std::optional(m_chain->memberCall(*crew->call, crew->line.get(),
                                                                     crew->department.get()))
                                 : std::nullopt;
            break;
        case Kind::AdditionalCrew:
            display = m_chain->lineCall(*crew->line, crew->department.get());
            break;
        // Headers, notes and transport lines have no call.
        default:
            display.reset();
            break;
    }
}

// Photos are kept by person together with the attachment they came from, and reload() leaves them
// in place, so showing another day does not read the same photo again.
QImage CrewRowsModel::photoOf(const CrewRow& row) {
    // Only a person who names a photo is read.
    if (row.kind != Kind::Member || !row.call || row.headShotAttachmentUUID.isEmpty()) {
        return {};
    }
    const QString personUUID = row.call->participantUUID();
    const auto kept = m_photos.constFind(personUUID);
    // Comparing the attachment as well makes a changed photo miss the kept one and be read anew.
    if (kept != m_photos.constEnd() && kept->first == row.headShotAttachmentUUID) {
        return kept->second;
    }
    const auto person = kestrin::getRecordForUUID<kestrin::Participant>(*m_production, personUUID);
    if (!person) {
        return {};
    }
    // A photo whose attachment went is forgotten on the person, who then shows the generic one.
    const QImage photo =
        rowSizedHeadShot(ActorHeadShot::imageForParticipant(*m_production, *person));
    // The attachment key is read from the person after the image was fetched, because fetching may
    // have removed it from the record.
    m_photos.insert(personUUID, {person->headShotAttachmentUUID(), photo});
    return photo;
}

// Null for a row out of range or one without a resolved call; callers take that as having no call
// cells. The pointer leads into m_displays and holds until that list changes or the row is
// resolved again.
const CrewCallDisplay* CrewRowsModel::display(int row) const {
    if (row < 0 || static_cast<size_t>(row) >= m_displays.size() ||
        !m_displays[static_cast<size_t>(row)]) {
        return nullptr;
    }
    return &*m_displays[static_cast<size_t>(row)];
}

// Runs when crew calls were stored, whether by this model or elsewhere. It builds the chain anew
// from the stored day, then resolves and repaints the rows that the signal names. Rows it does not
// name keep their display, so the lists have to include calls that changed because a level above
// them did.
void CrewRowsModel::callsStored(const QString& dayUUID, const QStringList& calls,
                                const QStringList& lines, const QStringList& departments) {
    if (!m_day || dayUUID != m_day->stripBoardDayUUID()) {
        return;
    }
    // The day's calls as the window stored them last.
    m_chain.emplace(*m_production, *kestrin::loadRecord<kestrin::StripBoardDay>(
                                       *m_production, m_day->stripBoardDayUUID()));
    m_chain->setDayCalls(m_rows->calls());
    m_chain->setDayPeople(m_rows->namesByPerson());
    for (int row = 0; row < m_rows->count(); ++row) {
        const CrewRow& crew = *m_rows->at(row);
        // Each kind of row is looked up in its own list. A member is matched by the key of the
        // call, whereas the typed texts below are filed under the key of the member's assignment.
        const bool concerned =
            (crew.kind == Kind::Member && crew.call &&
             calls.contains(crew.call->scheduledParticipantUUID())) ||
            (crew.kind == Kind::AdditionalCrew &&
             lines.contains(crew.line->scheduledDepartmentAdditionalCrewUUID())) ||
            (crew.kind == Kind::Department &&
             departments.contains(crew.department->scheduledDepartmentUUID()));
        if (concerned) {
            // A stored call replaces what was typed into the member's cell, unless the edit
            // that stored it leaves the row as shown.
            if (crew.kind == Kind::Member && !m_keepTypedCallTimes) {
                m_typedCallTimes.remove(keyOf(crew).uuid);
            }
            resolve(row);
            // The whole row is announced, since one stored call can change the type, the minutes,
            // the time and which cells are editable.
            Q_EMIT dataChanged(index(row, 0), index(row, ColumnCount - 1));
        }
    }
}

// The entries must stand in the order of kCodeOfPosition, because data() and setData() translate
// between code and position by that table. The row has to be a department, a member or an
// additional-crew line: any other kind would reach the last branch below with a null line.
QStringList CrewRowsModel::callTypeTitles(int row) const {
    QStringList titles{Tr::tr("As Above"), Tr::tr("O/C"), Tr::tr("Crew Call +/-"),
                       Tr::tr("Shooting Call +/-"), Tr::tr("Own Time")};
    const CrewRow* crew = m_rows->at(row);
    // Departments get these five entries and no linked ones.
    if (!crew || crew->kind == Kind::Department) {
        titles[0] = Tr::tr("As Department");
        return titles;
    }
    const CrewCallDisplay* shown = display(row);
    const qint64 code = crew->kind == Kind::Member
                            ? (crew->call ? crew->call->callSheetTimeType() : 0)
                            : crew->line->callSheetTimeType();
    // A name found at the line's level does not replace an entry here.
    const bool linkNamed =
        shown && !shown->linkedName.isEmpty() && shown->level != kestrin::CrewCallLevel::Line;
    // A linked row names its target in place of the general wording. With the code for a linked
    // actor and the linked name "Role 4", position 5 reads "Role 4" while position 6 keeps "Linked
    // to Crew Member".
    titles << (linkNamed && code == kestrin::kCrewCallLinkedToActor ? shown->linkedName
                                                                    : Tr::tr("Linked to Actor"))
           << (linkNamed && code == kestrin::kCrewCallLinkedToCrewMember
                   ? shown->linkedName
                   : Tr::tr("Linked to Crew Member"));
    return titles;
}

// The names of the row's buttons, in the order they are listed. data() hands them out under
// ButtonsRole for the buttons column.
QStringList CrewRowsModel::buttons(int row) const {
    const CrewRow* crew = m_rows->at(row);
    if (!crew) {
        return {};
    }
    QStringList names;
    switch (crew->kind) {
        case Kind::Department:
            if (m_timesEditable) {
                names << QLatin1String(kAddNoteButton) << QLatin1String(kAddCrewButton);
            }
            // Setting times or calls needs something under the department. On the last row at(row
            // + 1) is null, and when another department follows directly this one is empty; in
            // both cases the two buttons are left out.
            if (m_canManage && m_rows->at(row + 1) &&
                m_rows->at(row + 1)->kind != Kind::Department) {
                names << QLatin1String(kSetTimesButton) << QLatin1String(kSetCallButton);
            }
            if (crew->sharesData) {
                names << QLatin1String(kNotifyButton);
            }
            return names;
        case Kind::Member:
            // Deleting is offered for additional crew. Regular members do not get this button.
            if (crew->member->additionalCrewFlag() == 1) {
                names << QLatin1String(kDeleteButton);
            }
            if (m_canManage) {
                names << QLatin1String(kEditButton);
            }
            if (crew->sharesData) {
                names << QLatin1String(kNotifyButton);
            }
            names << QLatin1String(kAddTransportationButton);
            return names;
        case Kind::AdditionalCrew:
            return {QLatin1String(kDeleteButton), QLatin1String(kEditButton),
                    QLatin1String(kAddNoteButton), QLatin1String(kAddCrewButton)};
        case Kind::Transportation:
            return m_transportationDeletable ? QStringList{QLatin1String(kDeleteButton)}
                                             : QStringList{};
        default:
            return {};
    }
}

// The table is flat, so a valid parent has no children, as Qt expects of table models.
int CrewRowsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_rows->count();
}

int CrewRowsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant CrewRowsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) {
        return {};
    }
    // In the order of the columns, with the last one left untitled. The texts are translated when
    // asked for, not when the array is set up.
    static const char* const titles[ColumnCount] = {"Crew",     "Call Type",  "+/-", "Call", "+/-",
                                                    "2nd Time", "Color Code", "*",   ""};
    return section >= 0 && section < ColumnCount ? Tr::tr(titles[section]) : QVariant();
}

// Finds the department row by comparing pointers, which works because load() gives every row of a
// department the same record pointer.
QString CrewRowsModel::departmentTitle(const CrewRow& row) const {
    for (const CrewRow& each : m_rows->rows()) {
        if (each.kind == Kind::Department && each.department == row.department) {
            return each.title;
        }
    }
    return {};
}

// The kind is answered in every column, the buttons and the photo in one column each; anything
// else depends on the kind of row and goes to rowData(). An index whose row is gone gives an empty
// value.
QVariant CrewRowsModel::data(const QModelIndex& index, int role) const {
    const CrewRow* row = index.isValid() ? m_rows->at(index.row()) : nullptr;
    if (!row) {
        return {};
    }
    if (role == KindRole) {
        return static_cast<int>(row->kind);
    }
    if (role == ButtonsRole) {
        return index.column() == ButtonsColumn ? QVariant(buttons(index.row())) : QVariant();
    }
    // The size is checked because m_rowPhotos is a list of its own beside the rows.
    if (role == PhotoRole) {
        return row->kind == Kind::Member && index.column() == NameColumn &&
                       static_cast<size_t>(index.row()) < m_rowPhotos.size()
                   ? QVariant(m_rowPhotos[static_cast<size_t>(index.row())])
                   : QVariant();
    }
    return rowData(*row, index.row(), index.column(), role);
}

QVariant CrewRowsModel::rowData(const CrewRow& row, int rowIndex, int column, int role) const {
    switch (row.kind) {
        case Kind::AdditionalCrewHeader:
        case Kind::NotesHeader:
            if (role != Qt::DisplayRole || column != NameColumn) {
                return {};
            }
            // For a department titled "Camera" this gives "Camera - Notes" or "Camera - Additional
            // Crew".
            return QStringLiteral("%1 - %2").arg(
                departmentTitle(row),
                row.kind == Kind::NotesHeader ? Tr::tr("Notes") : Tr::tr("Additional Crew"));
        case Kind::Note: {
            if (column != NameColumn) {
                return {};
            }
            // Every user edits a note; deleting it takes the right to manage the call sheet.
            if (role == CallSheetNoteRowDelegate::EditableRole) {
                return true;
            }
            if (role == CallSheetNoteRowDelegate::DeletableRole) {
                return m_canManage;
            }
            return CallSheetNoteRowDelegate::styleData(
                callSheetNoteRowStyle(row.note.get(), QFont()), role);
        }
        // A transport line lays its own fields over the crew columns. A column without a field
        // gives an empty value in every role.
        case Kind::Transportation: {
            const auto field = transportationFieldOfColumn(column);
            return field ? m_transportation.personCellData(*row.transportation, *field, role)
                         : QVariant();
        }
        default:
            return callData(row, rowIndex, column, role);
    }
}

// Serves departments, members and additional-crew lines. Each value comes either from the resolved
// display, when levels above can influence it, or straight from the row's own record.
QVariant CrewRowsModel::callData(const CrewRow& row, int rowIndex, int column, int role) const {
    const CrewCallDisplay* shown = display(rowIndex);
    // Answered before the display is needed, so that a member without a call still shows a name.
    if (column == NameColumn) {
        if (role == Qt::DisplayRole) {
            if (row.kind == Kind::Department) {
                // The second number is what the lines ask for, not who fills them. Six regular
                // crew and lines for 3 give "Grip (6 + 3 A.C.)"; without additional crew the text
                // is "Grip (6)".
                const QString key = row.department->scheduledDepartmentUUID();
                const int additional = m_rows->additionalCrewOfDepartment(key);
                return additional > 0 ? QStringLiteral("%1 (%2 + %3 A.C.)")
                                            .arg(row.title)
                                            .arg(m_rows->crewOfDepartment(key))
                                            .arg(additional)
                                      : QStringLiteral("%1 (%2)").arg(row.title).arg(
                                            m_rows->crewOfDepartment(key));
            }
            if (row.kind == Kind::AdditionalCrew) {
                return QStringLiteral("%1  %2").arg(row.title).arg(row.line->quantity());
            }
            return row.title;
        }
        // A quantity above or below the maximum is marked in red, with a tip giving both numbers;
        // equal numbers give no mark.
        if (row.kind == Kind::AdditionalCrew &&
            row.line->quantity() != row.line->maximumQuantity()) {
            if (role == Qt::ForegroundRole) {
                return QColor(Qt::red);
            }
            if (role == Qt::ToolTipRole) {
                return Tr::tr(
                           "A total of %1 have been requested but the maximum needed for any "
                           "one strip or request is %2.")
                    .arg(row.line->quantity())
                    .arg(row.line->maximumQuantity());
            }
        }
        return {};
    }
    // Everything below reads row.call of a member without testing it. That holds because resolve()
    // gives a member a display only when there is a call, so this return has to stay ahead of
    // those reads.
    if (!shown) {
        return {};
    }
    // Zero stands for no second time. A member with 0 on a line with 30 shows 30; a member with 15
    // shows 15.
    const auto secondMinutes = [&]() -> qint64 {
        if (row.kind == Kind::Department) {
            return row.department->secondTimePlusMinus();
        }
        if (row.kind == Kind::AdditionalCrew) {
            return row.line->secondTimePlusMinus();
        }
        // A line member without a second time of its own shows the line's.
        return row.call->secondTimePlusMinus() == 0 && row.line ? row.line->secondTimePlusMinus()
                                                                : row.call->secondTimePlusMinus();
    };
    // Chooses by the minutes, as above, and not by the time itself, so that the two columns show
    // values of the same record.
    const auto secondTime = [&]() -> QString {
        if (row.kind == Kind::Department) {
            return row.department->secondTime();
        }
        if (row.kind == Kind::AdditionalCrew) {
            return row.line->secondTime();
        }
        return row.call->secondTimePlusMinus() == 0 && row.line ? row.line->secondTime()
                                                                : row.call->secondTime();
    };
    // A call that clears the second time blanks it for a member; a department or a line goes on
    // showing its own.
    const bool secondHidden = shown->clearsSecondTime && row.kind == Kind::Member;
    // True for a value that is shown but may not be edited, which the delegate paints as a plain
    // label. A hidden value is no label either.
    if (role == LabelRole) {
        switch (column) {
            case MinutesColumn:
                return shown->minutesShown && !shown->minutesEditable;
            case CallColumn:
                return shown->timeShown && !shown->timeEditable;
            default:
                return false;
        }
    }
    const QString colorUUID =
        row.kind == Kind::Department       ? row.department->callSheetCrewColorCodeUUID()
        : row.kind == Kind::AdditionalCrew ? row.line->callSheetCrewColorCodeUUID()
                                           : row.call->callSheetCrewColorCodeUUID();
    if (role == SwatchRole) {
        // A row without a colour code, or with one that is not in the list, has no swatch.
        const auto code =
            column == ColorCodeColumn
                ? m_colorCodeList.recordForIndex(m_colorCodeList.indexOfKey(colorUUID))
                : nullptr;
        return code ? QVariant(brannock::colorFromColorString(code->fillColor())) : QVariant();
    }
    // Display and edit roles give the same text, so an editor opens with what the cell shows.
    if (role != Qt::DisplayRole && role != Qt::EditRole) {
        return {};
    }
    switch (column) {
        case CallTypeColumn: {
            const qint64 code = row.kind == Kind::Department ? row.department->callSheetTimeType()
                                : row.kind == Kind::AdditionalCrew ? row.line->callSheetTimeType()
                                                                   : row.call->callSheetTimeType();
            const int position = positionOfCode(code);
            const QStringList titles = callTypeTitles(rowIndex);
            // The bounds matter at both ends: an unknown code gives -1, and a linked code gives 5
            // or 6, which is past the end of a department's five titles.
            return position >= 0 && position < titles.size() ? titles[position] : QString();
        }
        case MinutesColumn:
            return shown->minutesShown ? QString::number(shown->minutes) : QString();
        case CallColumn:
            if (row.kind == Kind::Member) {
                // What was typed and was no time goes ahead of the stored call until a stored call
                // or a reload removes it.
                const auto typed = m_typedCallTimes.constFind(keyOf(row).uuid);
                if (typed != m_typedCallTimes.constEnd()) {
                    return *typed;
                }
            }
            return callText(*shown);
        // Minutes of 0 blank this column and the next, even if a second time could be read.
        case SecondMinutesColumn:
            return secondHidden || secondMinutes() == 0 ? QString()
                                                        : QString::number(secondMinutes());
        case SecondTimeColumn:
            return secondHidden || secondMinutes() == 0
                       ? QString()
                       : CallSheetTimeField::shownTime(secondTime());
        case ColorCodeColumn: {
            const auto code = m_colorCodeList.recordForIndex(m_colorCodeList.indexOfKey(colorUUID));
            return code ? code->title() : QString();
        }
        case AsteriskColumn:
            // Departments have no asterisk, and flags() refuses the edit to match.
            if (row.kind == Kind::Department) {
                return {};
            }
            return row.kind == Kind::AdditionalCrew ? row.line->asterisk() : row.call->asterisk();
        default:
            return {};
    }
}

// Decides what can be dragged, dropped on and edited. setData() asks it before writing, so a cell
// refused here cannot be changed through the model either.
Qt::ItemFlags CrewRowsModel::flags(const QModelIndex& index) const {
    const CrewRow* row = index.isValid() ? m_rows->at(index.row()) : nullptr;
    if (!row) {
        // The invalid index stands for the table itself. Without this flag the view would refuse
        // drops between rows and below the last one, where notes are moved.
        return Qt::ItemIsDropEnabled;
    }
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const bool draggable =
        row->kind == Kind::Member || row->kind == Kind::AdditionalCrew || row->kind == Kind::Note;
    if (draggable && m_timesEditable) {
        flags |= Qt::ItemIsDragEnabled;
    }
    // Members take drops on the row itself, which link their calls. Notes are dropped between
    // rows, under the flag of the invalid index above.
    if (row->kind == Kind::Member) {
        flags |= Qt::ItemIsDropEnabled;
    }
    if (row->kind == Kind::Transportation) {
        return transportationFieldOfColumn(index.column()) ? flags | Qt::ItemIsEditable : flags;
    }
    const CrewCallDisplay* shown = display(index.row());
    // A member without a call ends here, so edits never reach a call that is not there.
    if (!isCallRow(row->kind) || !shown) {
        return flags;
    }
    // The same condition as in callData(). The two have to agree, or a blanked second time could
    // be edited.
    const bool secondHidden = shown->clearsSecondTime && row->kind == Kind::Member;
    // The right to edit times governs the call type, the minutes and the call; the remaining
    // columns do not ask for it.
    switch (index.column()) {
        case CallTypeColumn:
            return m_timesEditable ? flags | Qt::ItemIsEditable : flags;
        case MinutesColumn:
            return m_timesEditable && shown->minutesShown && shown->minutesEditable
                       ? flags | Qt::ItemIsEditable
                       : flags;
        case CallColumn:
            return m_timesEditable && shown->timeShown && shown->timeEditable
                       ? flags | Qt::ItemIsEditable
                       : flags;
        case SecondMinutesColumn:
        case SecondTimeColumn:
            return secondHidden ? flags : flags | Qt::ItemIsEditable;
        case ColorCodeColumn:
            return flags | Qt::ItemIsEditable;
        case AsteriskColumn:
            return row->kind == Kind::Department ? flags : flags | Qt::ItemIsEditable;
        default:
            return flags;
    }
}

// Names the record that an edit is stored on. Any kind other than a member or a line falls through
// to the department, so this must be asked for call rows alone; otherwise an edit would land on
// the department. A member's key also files the text typed into its call cell.
kestrin::CrewCallKey CrewRowsModel::keyOf(const CrewRow& row) const {
    switch (row.kind) {
        case Kind::Member:
            return {kestrin::CrewCallKey::Kind::Member,
                    row.member->scheduledDepartmentParticipantUUID()};
        case Kind::AdditionalCrew:
            return {kestrin::CrewCallKey::Kind::Line,
                    row.line->scheduledDepartmentAdditionalCrewUUID()};
        default:
            return {kestrin::CrewCallKey::Kind::Department,
                    row.department->scheduledDepartmentUUID()};
    }
}

// Turns the result of an edit into the answer for the view. An edit that changes nothing counts as
// accepted. A failed write is announced and refused; any further result is refused without a
// signal.
bool CrewRowsModel::finish(kestrin::CrewCallEdit result) {
    if (result == kestrin::CrewCallEdit::Failed) {
        Q_EMIT writeRefused();
        return false;
    }
    return result == kestrin::CrewCallEdit::Stored || result == kestrin::CrewCallEdit::Unchanged;
}

// True makes callsStored() keep the text typed into a member's call cell while this edit is
// stored. A colour code counts for a department or a line but not for a member.
bool CrewRowsModel::leavesRowsShown(CrewRow::Kind kind, int column) {
    switch (column) {
        // A member's asterisk and second time are saved on the member alone; a department's or
        // a line's second time and colour code are taken over by its members without their rows
        // being shown again.
        case AsteriskColumn:
        case SecondMinutesColumn:
        case SecondTimeColumn:
            return true;
        case ColorCodeColumn:
            return kind != Kind::Member;
        default:
            return false;
    }
}

// Checks the cell, reads the value by column and hands it to the function that stores it. The
// displays are not touched here: the rows follow when crewCallsStored arrives and callsStored()
// resolves them.
bool CrewRowsModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    const CrewRow* row = index.isValid() ? m_rows->at(index.row()) : nullptr;
    if (!row || role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable)) {
        return false;
    }
    // Has to come before keyOf(), which would give a transport line the key of its department.
    if (row->kind == Kind::Transportation) {
        return editTransportation(index, *row, value.toString());
    }
    const kestrin::CrewCallKey key = keyOf(*row);
    kestrin::Production& production = *m_production;
    const QString text = value.toString().trimmed();
    // Tested before anything is stored, so a number that is too large leaves the record as it was.
    if ((index.column() == MinutesColumn || index.column() == SecondMinutesColumn) &&
        NumberFieldLimit::tooLarge(text)) {
        Q_EMIT numberTooLarge(index);
        return false;
    }
    // callsStored() reads this flag while the edit below is being stored. The rollback restores it
    // on every way out, including the early returns, so that a later change from elsewhere is not
    // taken for this edit.
    const QScopedValueRollback keepTyped(m_keepTypedCallTimes,
                                         leavesRowsShown(row->kind, index.column()));
    switch (index.column()) {
        case CallTypeColumn: {
            // The editor gives a list position and not a text: position 2 stores
            // kCrewCallCrewCall.
            const int position = value.toInt();
            // The linked entries come from drops only: choosing one changes nothing.
            if (position < 0 || position > 4) {
                // Repaints the cell, so that the entry shown before the choice comes back.
                Q_EMIT dataChanged(index, index);
                return false;
            }
            return finish(kestrin::setCrewCallType(production, key, kCodeOfPosition[position]));
        }
        case MinutesColumn:
            return finish(
                kestrin::setCrewCallMinutes(production, key, kestrin::longLongValue(text)));
        case CallColumn:
        case SecondTimeColumn: {
            // Read once for both time columns. A member's call cell may keep a text that is no
            // time, while every other cell rejects it and goes on showing its old value.
            const CallSheetTimeReading reading = CallSheetTimeField::read(text);
            if (index.column() == CallColumn && row->kind == Kind::Member) {
                // A member's typed call time that is no time stays in the cell; the stored call
                // is unchanged.
                if (!CallSheetTimeField::storedTypedTime(value.toString(), key.uuid,
                                                         m_typedCallTimes)) {
                    Q_EMIT dataChanged(index, index);
                    Q_EMIT invalidTime(index);
                    return false;
                }
            } else if (reading.isInvalid()) {
                Q_EMIT invalidTime(index);
                return false;
            }
            return finish(index.column() == CallColumn
                              ? kestrin::enterCrewCallTime(production, key, reading.stored)
                              : kestrin::enterCrewSecondTime(production, key, reading.stored));
        }
        case SecondMinutesColumn:
            return finish(
                kestrin::setCrewSecondTimeMinutes(production, key, kestrin::longLongValue(text)));
        case ColorCodeColumn: {
            QString colorUUID;
            // The value is a place in the pick list; one without a key stores nothing.
            if (!m_colorCodeList.keyForIndex(value.toInt(), &colorUUID)) {
                return false;
            }
            return finish(kestrin::setCrewColorCode(production, key, colorUUID));
        }
        case AsteriskColumn:
            // Takes the value as typed, without the trimming used for the other texts.
            return finish(kestrin::setCrewAsterisk(production, key, value.toString()));
        default:
            return false;
    }
}

// The single place that says which field of a transport line a column holds. Display, flags and
// edits all ask it, so a column without a field is blank, read-only and refused alike.
std::optional<TransportationRowEdits::Field> CrewRowsModel::transportationFieldOfColumn(
    int column) {
    switch (column) {
        case NameColumn:
            return TransportationRowEdits::Field::Description;
        case kTransportationTypeFirstColumn:
            return TransportationRowEdits::Field::Type;
        case CallColumn:
            return TransportationRowEdits::Field::Time;
        case kTransportationNotesFirstColumn:
            return TransportationRowEdits::Field::Notes;
        default:
            return std::nullopt;
    }
}

bool CrewRowsModel::editTransportation(const QModelIndex& index, const CrewRow& row,
                                       const QString& text) {
    const auto field = transportationFieldOfColumn(index.column());
    // The field is tested first, so a column without one returns false before it is dereferenced.
    return field && editTransportationCell(*this, m_transportation, index, *row.transportation,
                                           *field, text);
}

// The question may be answered after the rows have changed, so the line is looked up again by its
// key and not by a remembered index. If it is gone there is nothing left to do, and the answer
// counts as handled.
bool CrewRowsModel::transportationTypeAnswered(const QString& scheduledTransportationUUID,
                                               const QString& title, bool yes) {
    const int row = m_rows->rowOfNoteOrTransportation(scheduledTransportationUUID);
    const CrewRow* crew = m_rows->at(row);
    return !crew || crew->kind != Kind::Transportation ||
           answerTransportationTypeOffer(*this, m_transportation,
                                         index(row, kTransportationTypeFirstColumn),
                                         *crew->transportation, title, yes);
}

QStringList CrewRowsModel::mimeTypes() const {
    return {QStringLiteral("text/plain")};
}

// Uses the first index, since all cells of a dragged row lead to the same record. Returning null
// keeps the view from starting a drag, which is the case for headers, departments and transport
// lines, and whenever times may not be edited.
QMimeData* CrewRowsModel::mimeData(const QModelIndexList& indexes) const {
    const CrewRow* row = indexes.isEmpty() ? nullptr : m_rows->at(indexes.first().row());
    if (!row || !m_day || !m_timesEditable) {
        return nullptr;
    }
    QString text;
    switch (row->kind) {
        case Kind::Member:
            // Four fields: the marker, the assignment, the day and the member's scheduled
            // participant.
            text = QStringLiteral("%1:%2:%3:%4")
                       .arg(QLatin1String(kMemberDrag),
                            row->member->scheduledDepartmentParticipantUUID(),
                            m_day->stripBoardDayUUID(), row->member->scheduledParticipantUUID());
            break;
        case Kind::AdditionalCrew:
            text = QStringLiteral("%1:%2:%3")
                       .arg(QLatin1String(kLineDrag),
                            row->line->scheduledDepartmentAdditionalCrewUUID(),
                            m_day->stripBoardDayUUID());
            break;
        case Kind::Note:
            // The last field is the owner of the note and not the day. noteMayMoveTo() compares it
            // to keep a note with its department or line.
            text =
                QStringLiteral("%1:%2:%3")
                    .arg(QLatin1String(kNoteDrag), row->note->noteUUID(), row->note->entityUUID());
            break;
        default:
            return nullptr;
    }
    auto* data = new QMimeData;
    data->setText(text);
    return data;
}

// Here `row` is the place between rows where the note would go in, counted before it is taken out.
// Place 0 lies above the first department and is refused; the row count stands for the end of the
// table.
bool CrewRowsModel::noteMayMoveTo(const QString& text, int row) const {
    const QStringList fields = text.split(QLatin1Char(':'));
    if (fields.size() != 3 || fields[0] != QLatin1String(kNoteDrag) || row <= 0 ||
        row > m_rows->count()) {
        return false;
    }
    const CrewRow* above = m_rows->at(row - 1);
    // The place just below the note is where it already is. For a note on row 5, this refuses
    // place 6 and the test on the target refuses place 5, so moveNote() is not asked for a move
    // that changes nothing.
    if (above && above->kind == Kind::Note && above->note->noteUUID() == fields[1]) {
        return false;
    }
    const CrewRow* target = m_rows->at(row);
    // Above another note, both need the same owner. A note thus stays among the notes of its own
    // department or line.
    if (target && target->kind == Kind::Note) {
        return target->note->entityUUID() == fields[2] && target->note->noteUUID() != fields[1];
    }
    // The place after the last row of a department (above the next one, or past the end): a
    // note of that department goes to the end of its notes.
    if (!target || target->kind == Kind::Department) {
        // The row above tells which department ends here. A note of a line carries the line's key,
        // so it does not match and is refused at this place.
        return above && above->department &&
               above->department->scheduledDepartmentUUID() == fields[2];
    }
    return false;
}

// A valid parent means a drop onto a row, which links crew; an invalid one means a drop between
// rows, which moves a note.
bool CrewRowsModel::canDropMimeData(const QMimeData* data, Qt::DropAction, int row, int,
                                    const QModelIndex& parent) const {
    const QString text = draggedText(data);
    if (text.isEmpty()) {
        return false;
    }
    if (parent.isValid()) {
        const CrewRow* target = m_rows->at(parent.row());
        if (!target || target->kind != Kind::Member) {
            return false;
        }
        // A text without a colon is taken and changes nothing.
        return !text.contains(QLatin1Char(':')) ||
               kestrin::crewDropIsAcceptable(
                   *m_production, target->member->scheduledDepartmentParticipantUUID(), text);
    }
    // A negative row comes from a drop on the empty area below the rows and is taken as the end of
    // the table.
    return noteMayMoveTo(text, row < 0 ? m_rows->count() : row);
}

bool CrewRowsModel::dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                                 const QModelIndex& parent) {
    // Checked again here, and the rest relies on it: the target row exists and is a member, and a
    // note's text has its three fields.
    if (!canDropMimeData(data, action, row, column, parent)) {
        return false;
    }
    const QString text = draggedText(data);
    if (!text.contains(QLatin1Char(':'))) {
        return true;
    }
    // The whole text is passed on, since its marker and keys say what the member is to be linked
    // to.
    if (parent.isValid()) {
        const CrewRow* target = m_rows->at(parent.row());
        return finish(kestrin::linkCrewToCrewMember(
            *m_production, target->member->scheduledDepartmentParticipantUUID(), text));
    }
    return moveNote(text.split(QLatin1Char(':')).at(1), row < 0 ? m_rows->count() : row);
}

// Moves the note among the rows first and then stores the new order of its owner's notes. The
// place is expected to have passed noteMayMoveTo().
bool CrewRowsModel::moveNote(const QString& noteUUID, int dropRow) {
    int from = -1;
    for (int row = 0; row < m_rows->count(); ++row) {
        const CrewRow& crew = *m_rows->at(row);
        if (crew.kind == Kind::Note && crew.note->noteUUID() == noteUUID) {
            from = row;
            break;
        }
    }
    if (from < 0) {
        return false;
    }
    // The drop place counts with the note still in its old row. Going down, taking it out shifts
    // the place by one: from 4 to place 7 ends on row 6. Going up nothing shifts: from 7 to place
    // 4 ends on row 4.
    const int to = from < dropRow ? dropRow - 1 : dropRow;
    // Read before the move, because afterwards row `from` holds something else.
    const QString entityUUID = m_rows->at(from)->note->entityUUID();
    // Qt wants the destination as counted before the removal, hence dropRow here and `to` in
    // moveRow() below. It does not accept a place directly above or below the moved row, and
    // noteMayMoveTo() has already ruled those out.
    beginMoveRows(QModelIndex(), from, from, QModelIndex(), dropRow);
    m_rows->moveRow(from, to);
    // The displays and the photos take the same step as the rows; otherwise each row between the
    // two places would show its neighbour's call and photo.
    auto moved = m_displays[static_cast<size_t>(from)];
    m_displays.erase(m_displays.begin() + from);
    m_displays.insert(m_displays.begin() + to, moved);
    const QImage movedPhoto = m_rowPhotos[static_cast<size_t>(from)];
    m_rowPhotos.erase(m_rowPhotos.begin() + from);
    m_rowPhotos.insert(m_rowPhotos.begin() + to, movedPhoto);
    endMoveRows();
    // The order is read off the rows after the move and covers all notes of the same owner: C
    // dropped above A in A B C is stored as C A B.
    QStringList order;
    for (const CrewRow& crew : m_rows->rows()) {
        if (crew.kind == Kind::Note && crew.note->entityUUID() == entityUUID) {
            order.append(crew.note->noteUUID());
        }
    }
    const auto renumbered = kestrin::renumberEntityNotes(*m_production, entityUUID, order);
    if (renumbered == kestrin::NoteOrderEdit::Failed) {
        Q_EMIT writeRefused();
        return false;
    }
    return renumbered == kestrin::NoteOrderEdit::Stored ||
           renumbered == kestrin::NoteOrderEdit::Unchanged;
}

}  // namespace tarvo
