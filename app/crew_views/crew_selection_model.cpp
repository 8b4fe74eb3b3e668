/*
 * Presents a UnitCrewSelection as an editable Qt table with one row per shown entry. The model
 * keeps no rows of its own: reads look up the entry by row number, and setData() changes the
 * entry, directly or through the selection, and then emits dataChanged so that views repaint. The
 * rules on roles, departments and titles stay in the selection, and the model maps columns to
 * them. Changes to the set of rows have to happen inside a model reset, as in applySearchText()
 * and addEntry(), or views would keep stale row numbers.
 */
#include "app/crew_views/crew_selection_model.h"

#include <QColor>
#include <QStringList>
#include <array>
#include <utility>

namespace tarvo {

namespace {

// The role columns and their boxes.
constexpr std::array<std::pair<int, RoleBox>, 7> kRoleColumns{{
    {CrewSelectionModel::RoleParticipant, RoleBox::Participant},
    {CrewSelectionModel::RoleDepartmentHead, RoleBox::DepartmentHead},
    {CrewSelectionModel::RoleScheduleOwner, RoleBox::ScheduleOwner},
    {CrewSelectionModel::RolePaperworkPA, RoleBox::PaperworkPA},
    {CrewSelectionModel::RoleStripboardApprover, RoleBox::StripboardApprover},
    {CrewSelectionModel::RoleCallSheetApprover, RoleBox::CallSheetApprover},
    {CrewSelectionModel::RoleCallSheetReviewer, RoleBox::CallSheetReviewer},
}};

}  // namespace

// Also serves as a plain test for role columns when `box` is null. On false `*box` keeps its old
// value, so callers give it one beforehand.
bool CrewSelectionModel::roleBoxOfColumn(int column, RoleBox* box) {
    for (const auto& [roleColumn, roleBox] : kRoleColumns) {
        if (roleColumn == column) {
            if (box) {
                *box = roleBox;
            }
            return true;
        }
    }
    return false;
}

CrewSelectionModel::CrewSelectionModel(UnitCrewSelection& selection, QObject* parent)
    : QAbstractTableModel(parent), m_selection(selection) {}

int CrewSelectionModel::rowCount(const QModelIndex& parent) const {
    // A valid parent means a cell, and cells of a table have no children; Qt expects 0 there.
    return parent.isValid() ? 0 : static_cast<int>(m_selection.participants().size());
}

int CrewSelectionModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QString CrewSelectionModel::departmentTitle(const QString& departmentUUID) const {
    for (const auto& department : m_selection.departments()) {
        if (department->departmentUUID() == departmentUUID) {
            return department->title();
        }
    }
    return QString();
}

QString CrewSelectionModel::titleText(const SelectParticipantForUnit& entry) const {
    // Looks just among the titles of the entry's department, so an empty or foreign title key
    // shows as blank. This fetches the title list for each cell drawn.
    for (const auto& title : m_selection.titlesOfDepartment(entry.departmentUUID)) {
        if (title->departmentParticipantTitleUUID() == entry.titleUUID) {
            return title->title();
        }
    }
    return QString();
}

// Used by both flags() and setData(), so that a cell the view offers for editing is also one whose
// edit can be accepted.
bool CrewSelectionModel::choiceEditable(const QModelIndex& index) const {
    if (m_selection.selectingForAdditionalCrew()) {
        return false;  // the department title people are picked for holds for every row
    }
    // The right to the department box governs this column alone; a user without it can still
    // choose a title once the row has a department.
    if (index.column() == Department) {
        return m_selection.departmentBoxEnabled();
    }
    // Titles are those of the chosen department.
    return index.column() == Title &&
           !m_selection.participants()[static_cast<size_t>(index.row())]->departmentUUID.isEmpty();
}

// Texts and keys come from the same loop, so the text at position 2 belongs to the key at position
// 2 of the other role's list. An editor that pairs them relies on both lists keeping that order.
QVariant CrewSelectionModel::choices(const SelectParticipantForUnit& entry, int column,
                                     int role) const {
    if (m_selection.selectingForAdditionalCrew()) {
        return {};  // the department title people are picked for is no choice of a row
    }
    QStringList texts;
    QStringList keys;
    if (column == Department) {
        for (const auto& department : m_selection.departments()) {
            texts.append(department->title());
            keys.append(department->departmentUUID());
        }
    } else if (column == Title) {
        for (const auto& title : m_selection.titlesOfDepartment(entry.departmentUUID)) {
            texts.append(title->title());
            keys.append(title->departmentParticipantTitleUUID());
        }
    } else {
        return {};
    }
    return role == ChoiceTextsRole ? texts : keys;
}

QVariant CrewSelectionModel::data(const QModelIndex& index, int role) const {
    // Guards against an index from before the list shrank, which would read past the end of the
    // vector.
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    const SelectParticipantForUnit& entry =
        *m_selection.participants()[static_cast<size_t>(index.row())];
    if (role == ChoiceTextsRole || role == ChoiceKeysRole) {
        return choices(entry, index.column(), role);
    }
    // The edit role gives keys while the display role gives titles; setData() expects a key back.
    if (role == Qt::EditRole) {
        if (index.column() == Department) {
            return entry.departmentUUID;
        }
        if (index.column() == Title) {
            return entry.titleUUID;
        }
        return {};
    }
    RoleBox box = RoleBox::Participant;
    if (role == Qt::CheckStateRole) {
        if (index.column() == Picked) {
            return entry.selected ? Qt::Checked : Qt::Unchecked;
        }
        if (index.column() == Strips) {
            return entry.addAsStripsParticipant ? Qt::Checked : Qt::Unchecked;
        }
        if (roleBoxOfColumn(index.column(), &box)) {
            // Asks rowRoles() and not entry.roles, so the tick shown already follows the role
            // rules for the current user.
            return m_selection.rowRoles(entry).isChecked(box) ? Qt::Checked : Qt::Unchecked;
        }
        return {};
    }
    // The add-to-strips box's title, all of it in red.
    if (role == Qt::ForegroundRole) {
        return index.column() == Strips ? QVariant(QColor(Qt::red)) : QVariant();
    }
    if (role != Qt::DisplayRole) {
        return {};
    }
    switch (index.column()) {
        case Strips:
            return tr("Add to Strips");
        case Name:
            return entry.fullName();
        case Department:
            return departmentTitle(entry.departmentUUID);
        case Title:
            return titleText(entry);
        case Address:
            return entry.address1();
        case CityStateCountry:
            return entry.cityStateCountry();
        case Email:
            return entry.emailAddress();
        case Phone:
            return entry.phone();
        // The pick column and the role columns end here: they show a check box and no text.
        default:
            return {};
    }
}

QVariant CrewSelectionModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) {
        return {};
    }
    // The section number indexes this array directly, so the captions must stand in the order of
    // the column enum. A column added without a caption would get an empty header, not an error.
    const QString captions[ColumnCount] = {QString(),
                                           tr("Name"),
                                           tr("Department"),
                                           tr("Title"),
                                           tr("Participant"),
                                           tr("Dept. Head"),
                                           tr("Schedule Owner"),
                                           tr("Paperwork PA"),
                                           tr("Stripboard Approver"),
                                           tr("Call Sheet Approver"),
                                           tr("Call Sheet Reviewer"),
                                           tr("Strips"),
                                           tr("Address"),
                                           tr("City"),
                                           tr("E-mail"),
                                           tr("Phone")};
    return section >= 0 && section < ColumnCount ? captions[section] : QString();
}

Qt::ItemFlags CrewSelectionModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) {
        return Qt::NoItemFlags;
    }
    RoleBox box = RoleBox::Participant;
    if (roleBoxOfColumn(index.column(), &box) && index.row() < rowCount()) {
        // A role box the user may not use, or that another role excludes, is greyed.
        const SelectParticipantForUnit& entry =
            *m_selection.participants()[static_cast<size_t>(index.row())];
        // Leaving out ItemIsEnabled greys the box and stops clicks, while the row can still be
        // selected through the cell.
        return m_selection.rowRoles(entry).isEnabled(box)
                   ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable
                   : Qt::ItemIsSelectable | Qt::ItemIsUserCheckable;
    }
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // Picking a person and the strips choice depend on no right or role, unlike the boxes above.
    if (index.column() == Picked || index.column() == Strips) {
        flags |= Qt::ItemIsUserCheckable;
    }
    if (choiceEditable(index)) {
        flags |= Qt::ItemIsEditable;
    }
    return flags;
}

// Returns true just when a change was accepted, as Qt expects; a false return emits nothing.
bool CrewSelectionModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || index.row() >= rowCount()) {
        return false;
    }
    SelectParticipantForUnit& entry = *m_selection.participants()[static_cast<size_t>(index.row())];
    if (role == Qt::EditRole) {
        const QString key = value.toString();
        // The key must be among those offered for the row as it stands now. A title key from
        // another department is refused, and so is an edit in a column without choices, because an
        // empty variant turns into an empty list.
        if (!choiceEditable(index) ||
            !choices(entry, index.column(), ChoiceKeysRole).toStringList().contains(key)) {
            return false;
        }
        // choiceEditable() has let through just the department and title columns, so the else
        // branch can only mean a title.
        if (index.column() == Department) {
            m_selection.chooseDepartment(entry, key);
        } else {
            m_selection.chooseTitle(entry, key);
        }
        // A department choice may clear the title beside it.
        Q_EMIT dataChanged(this->index(index.row(), Department), this->index(index.row(), Title));
        return true;
    }
    if (role != Qt::CheckStateRole) {
        return false;
    }
    // Qt::Checked is 2, so both 0 and the partly checked state 1 count as off.
    const bool checked = value.toInt() == Qt::Checked;
    RoleBox box = RoleBox::Participant;
    if (roleBoxOfColumn(index.column(), &box)) {
        // roleClicked() makes the same test but returns nothing; testing here lets the view learn
        // that the click was refused.
        if (!m_selection.rowRoles(entry).isEnabled(box)) {
            return false;
        }
        // The rules may turn other boxes of the row off or on.
        m_selection.roleClicked(entry, box, checked);
        // The range runs from the first to the last role column, so these columns must stay next
        // to each other for the whole group to repaint. The parameter hides the index() method,
        // hence this->index.
        Q_EMIT dataChanged(this->index(index.row(), RoleParticipant),
                           this->index(index.row(), RoleCallSheetReviewer));
        return true;
    }
    if (index.column() == Picked) {
        entry.selected = checked;
    } else if (index.column() == Strips) {
        entry.addAsStripsParticipant = checked;
    } else {
        return false;
    }
    // The other cells of the row don't depend on these two flags, so one cell and one role are
    // enough.
    Q_EMIT dataChanged(index, index, {Qt::CheckStateRole});
    return true;
}

void CrewSelectionModel::applySearchText(const QString& text) {
    // The reset surrounds the call even if the text turns out to be unchanged, since the selection
    // tells that only afterwards. Views drop their current row and selection on a reset, so a
    // caller that wants them back must restore them.
    beginResetModel();
    m_selection.applySearchText(text);
    endResetModel();
}

void CrewSelectionModel::addEntry(const SelectParticipantForUnitPtr& entry) {
    // The row where the new person lands is known only after the selection has sorted the list,
    // too late for beginInsertRows(), which needs the position in advance.
    beginResetModel();
    m_selection.addEntry(entry);
    endResetModel();
}

}  // namespace tarvo
