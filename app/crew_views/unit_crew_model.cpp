/*
 * Answers the views' questions about one of two lists, the units or the selected unit's crew, as
 * m_units says. No row data is kept here: each call reads the UnitsEditor anew, so reset() is due
 * whenever its rows were rebuilt, while redraw() is enough when only their contents changed.
 * data() hands the delegate a row's texts and its button offers under separate roles. A drag
 * passes through mimeData(), canDropMimeData() and dropMimeData(), which share m_drag and leave
 * the rules to the editor.
 */
#include "app/crew_views/unit_crew_model.h"

#include "app/common/record_lookup.h"
#include "app/crew_views/notification_requests.h"
#include "app/shell/application_defaults.h"
#include "kestrin/core/date_display_texts.h"
#include "kestrin/core/production.h"
#include "kestrin/crew/participant_record.h"
#include "kestrin/records/department_participant_title.h"

#include <QFont>

namespace tarvo {

UnitCrewModel::UnitCrewModel(UnitsEditor& editor, bool units, QObject* parent)
    : QAbstractListModel(parent), m_editor(editor), m_units(units) {}

int UnitCrewModel::rowCount(const QModelIndex& parent) const {
    // The list is flat: only the invalid root index has rows, and a row asked for children answers
    // 0.
    if (parent.isValid()) {
        return 0;
    }
    return m_units ? m_editor.unitCount() : m_editor.rowCount();
}

namespace {

QString shortDate(const QString& stored) {
    return stored.isEmpty() ? QString() : kestrin::localizedShortDateStringForDays(1, stored);
}

}  // namespace

UnitCrewRowTexts UnitCrewModel::textsOf(int row) const {
    UnitCrewRowTexts texts;
    if (m_units) {
        texts.name = m_editor.units()[static_cast<size_t>(row)]->title();
        return texts;
    }
    const UnitCrewRow& crewRow = m_editor.rows()[static_cast<size_t>(row)];
    if (crewRow.isDepartment()) {
        texts.kind = UnitCrewRowTexts::Kind::Department;
        texts.name = crewRow.department->title();
        // The count travels in the title field: 7 crew rows shown give "7".
        texts.title = QString::number(m_editor.memberCountOfDepartmentRow(row));
        return texts;
    }
    texts.kind = UnitCrewRowTexts::Kind::Member;
    // The job title hangs on the membership, so it is filled in even when no person is found below
    // and the other texts stay empty.
    texts.title = titleForKey<kestrin::DepartmentParticipantTitle>(
        m_editor.production(), crewRow.member->departmentParticipantTitleUUID());
    if (const auto participant = m_editor.participantOfRow(row)) {
        texts.name = kestrin::fullName(*participant);
        texts.email = participant->emailAddress();
        texts.phone = participant->phone();
        texts.hireDate = shortDate(participant->hireDate());
        texts.terminationDate = shortDate(participant->terminationDate());
    }
    return texts;
}

bool UnitCrewModel::notifyOffered(int row) const {
    if (m_units) {
        // Worked out from the crew shown, which is the selected unit's.
        return row == m_editor.selectedUnitIndex() &&
               NotificationRequests::unitRowNotifyShown(m_editor);
    }
    return m_editor.rows()[static_cast<size_t>(row)].isDepartment()
               ? NotificationRequests::departmentRowNotifyShown(m_editor, row)
               : NotificationRequests::memberRowNotifyShown(m_editor, row);
}

QVariant UnitCrewModel::data(const QModelIndex& index, int role) const {
    // With 5 rows, a stale index for row 5 ends here instead of reading past the editor's vector.
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    // m_units is tested first because a row number of the units list must not be looked up in
    // rows().
    const bool department =
        !m_units && m_editor.rows()[static_cast<size_t>(index.row())].isDepartment();
    switch (role) {
        case Qt::DisplayRole:
            return textsOf(index.row()).name;
        case Qt::FontRole:
            if (department) {
                QFont font;
                font.setBold(true);
                return font;
            }
            return {};
        case kTextsRole:
            return QVariant::fromValue(textsOf(index.row()));
        case kNotifyRole:
            return notifyOffered(index.row());
        case kAddRole:
            return department && m_editor.departmentRowAddShown(index.row());
        default:
            return {};
    }
}

Qt::ItemFlags UnitCrewModel::flags(const QModelIndex& index) const {
    if (!index.isValid() || index.row() >= rowCount()) {
        // Drops land between rows only.
        return m_units || index.isValid() ? Qt::NoItemFlags : Qt::ItemIsDropEnabled;
    }
    if (m_units) {
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    }
    if (m_editor.rows()[static_cast<size_t>(index.row())].isDepartment()) {
        // A department is a heading: it can be neither selected nor dragged.
        return Qt::ItemIsEnabled;
    }
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (m_editor.mayDragRow(index.row())) {
        flags |= Qt::ItemIsDragEnabled;
    }
    return flags;
}

QMimeData* UnitCrewModel::mimeData(const QModelIndexList& indexes) const {
    if (m_units) {
        return nullptr;
    }
    // The payload may come back null, and Qt then starts no drag.
    QMimeData* data = m_drag.make(
        indexes, [this](int row) { return m_editor.mayDragRow(row); },
        [this](int row) { return m_editor.dragText(row); });
    if (data) {
        qCDebug(lcTarvo) << "willBegin";
    }
    return data;
}

bool UnitCrewModel::canDropMimeData(const QMimeData* data, Qt::DropAction, int row, int,
                                    const QModelIndex& parent) const {
    return !m_units &&
           m_drag.canDrop(data, row, parent,
                          [this](const QStringList& texts, int dropRow, const DragRange& range) {
                              return m_editor.acceptsDrop(texts, dropRow, range);
                          });
}

bool UnitCrewModel::dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                                 const QModelIndex& parent) {
    // Checked again at the drop itself, so that drop() only gets texts and a row that the editor
    // accepts now.
    if (!canDropMimeData(data, action, row, column, parent)) {
        return false;
    }
    // The texts to move are read from the mime data, so the payload's own state can go first.
    m_drag.clear();
    beginResetModel();
    // drop() changes the editor's rows and so has to run inside the reset, where views hold on to
    // no index. An empty result means that nothing moved.
    const bool moved = !m_editor.drop(draggedTexts(data), row).empty();
    endResetModel();
    return moved;
}

void UnitCrewModel::reset() {
    beginResetModel();
    endResetModel();
}

void UnitCrewModel::redraw() {
    // An empty list would give index(-1), which is invalid, and dataChanged needs valid indexes.
    // As no roles are named, views read all of them again.
    if (rowCount() > 0) {
        Q_EMIT dataChanged(index(0), index(rowCount() - 1));
    }
}

}  // namespace tarvo
