// The breakdown pane's list model.

#include "app/breakdown/strip_breakdown_model.h"

#include "app/breakdown/additional_crew_row.h"
#include "app/common/drag_reorder.h"
#include "app/strip_editor/strip_breakdown_rows.h"

#include "kestrin/records/character.h"
#include "kestrin/records/department.h"
#include "kestrin/records/element.h"

#include <QMimeData>

namespace tarvo {

namespace {

using Kind = StripBreakdownRow::Kind;

}  // namespace

// Serves the breakdown's rows to the views without keeping a copy: each request reads
// m_breakdown.rows() again, and titles come from records looked up in the production at that
// moment. A change to the set of rows therefore needs reload(), while a change inside a record
// needs only reloadRow(). Drags leave here as plain text that the breakdown supplies. The drop
// itself is carried out by the list view and the pane, not by this model.
StripBreakdownModel::StripBreakdownModel(kestrin::Production& production, StripBreakdown& breakdown,
                                         QObject* parent)
    : QAbstractListModel(parent), m_production(production), m_breakdown(breakdown) {}

// Nothing changes between the two calls: the rows are already new in the breakdown, and the reset
// makes the views drop their old indexes and ask again.
void StripBreakdownModel::reload() {
    beginResetModel();
    endResetModel();
}

// A row out of range, such as a negative one, is ignored, so callers may pass the result of a
// lookup unchecked.
void StripBreakdownModel::reloadRow(int row) {
    if (row >= 0 && row < rowCount()) {
        Q_EMIT dataChanged(index(row), index(row));
    }
}

int StripBreakdownModel::rowCount(const QModelIndex& parent) const {
    // A flat list has no rows under a row, so a valid parent counts 0.
    return parent.isValid() ? 0 : static_cast<int>(m_breakdown.rows().size());
}

QString StripBreakdownModel::title(const StripBreakdownRow& row) const {
    switch (row.kind) {
        case Kind::CastHeader:
            return dividerTexts(1).title;
        case Kind::ExtrasHeader:
            return dividerTexts(2).title;
        case Kind::Character: {
            const auto character = kestrin::getRecordForUUID<kestrin::Character>(
                m_production, row.stripCharacter->characterUUID());
            // Number "7" and name "Ada" give "7 - Ada". Both texts go in with one arg() call, so a
            // "%2" inside the first is not taken for a placeholder. A character that is not found
            // gives an empty title.
            return character ? QStringLiteral("%1 - %2").arg(character->characterNumber(),
                                                             character->characterName())
                             : QString();
        }
        case Kind::Extra:
            return stripExtraRowText(m_production, *row.stripExtra);
        case Kind::Department: {
            const auto department = kestrin::getRecordForUUID<kestrin::Department>(
                m_production, row.stripDepartment->departmentUUID());
            return department ? department->title() : QString();
        }
        case Kind::Element: {
            const auto element = kestrin::getRecordForUUID<kestrin::Element>(
                m_production, row.element->elementUUID());
            return element ? element->title() : QString();
        }
        case Kind::CrewLabel:
        case Kind::EquipmentLabel:
            return row.label;
        case Kind::Crew: {
            const auto line =
                AdditionalCrewRow::forStripDepartmentAdditionalCrew(m_production, *row.crew);
            // A line titled "Grip" with needed text "2" reads "Grip (2)".
            return QStringLiteral("%1 (%2)").arg(line.title(), line.neededText());
        }
        case Kind::Equipment: {
            const auto line =
                AdditionalCrewRow::forStripDepartmentSpecialEquipment(m_production, *row.equipment);
            return QStringLiteral("%1 (%2)").arg(line.title(), line.neededText());
        }
    }
    return QString();
}

QVariant StripBreakdownModel::data(const QModelIndex& index, int role) const {
    // The upper check turns away an index kept from before the rows became fewer.
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    const StripBreakdownRow& row = m_breakdown.rows()[static_cast<size_t>(index.row())];
    switch (role) {
        case Qt::DisplayRole:
            return title(row);
        case KindRole:
            return static_cast<int>(row.kind);
        case DescriptionRole:
        case NotesRole:
        case CharacterNameRole: {
            // Rows of other kinds answer with an empty string, not an invalid value, and spare the
            // lookup of the element's texts.
            if (row.kind != Kind::Element) {
                return QString();
            }
            const ElementRowTexts texts = elementRowTexts(m_production, *row.element);
            return role == DescriptionRole ? texts.description
                   : role == NotesRole     ? texts.notes
                                           : texts.characterName;
        }
        case GroupRole:
            return row.isGroupRow();
        case DepartmentIndexRole:
            return row.departmentIndex;
        case OnCallSheetRole:
            // Only rows with an element reach the flag; the rest give false. Any value but 0
            // counts as on the sheet.
            return row.element && row.element->includeOnCallSheetFlag() != 0;
        case Qt::ToolTipRole:
            if (row.kind == Kind::CastHeader) {
                return dividerTexts(1).toolTip;
            }
            if (row.kind == Kind::ExtrasHeader) {
                return dividerTexts(2).toolTip;
            }
            return {};
        default:
            return {};
    }
}

Qt::ItemFlags StripBreakdownModel::flags(const QModelIndex& index) const {
    // No row can be selected; department rows can be dragged.
    Qt::ItemFlags flags = Qt::ItemIsEnabled;
    // The breakdown decides what can be dragged: a row without drag text stays put.
    if (index.isValid() && !m_breakdown.dragText(index.row()).isEmpty()) {
        flags |= Qt::ItemIsDragEnabled;
    }
    // The invalid index stands for the list itself. Rows never carry the drop flag, so to Qt a
    // drop goes between rows and not onto one.
    return index.isValid() ? flags : Qt::ItemIsDropEnabled;
}

QStringList StripBreakdownModel::mimeTypes() const {
    return {QStringLiteral("text/plain")};
}

QMimeData* StripBreakdownModel::mimeData(const QModelIndexList& indexes) const {
    // The list's dropEvent reads this text back and splits it at line feeds.
    return newDragTextPayload(indexes, [this](int row) { return m_breakdown.dragText(row); });
}

}  // namespace tarvo
