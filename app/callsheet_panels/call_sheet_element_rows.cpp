// The elements pane's rows, read from the day's bookings.

#include "app/callsheet_panels/call_sheet_element_rows.h"

#include "app/callsheet_panels/tr.h"
#include "kestrin/breakdown/element_record.h"
#include "kestrin/breakdown/element_repository.h"
#include "kestrin/calendar/strip_board_day_strip_repository.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/crew/department_lookups.h"
#include "kestrin/records/character.h"
#include "kestrin/records/strip_department.h"
#include "kestrin/strips/character_record.h"
#include "kestrin/strips/strip_department_element_repository.h"
#include "kestrin/strips/strip_repository.h"

namespace tarvo {

// Flattens one shoot day's bookings into a single vector: a department heading, then an element
// row, then that element's strip rows, and so on. load writes the rows in that order, and
// stripList depends on it, since it finds a strip's element and siblings by walking to the
// neighbouring rows instead of querying again. The three retained lists keep the records behind
// the rows, and clear gives them up together with the rows. A pointer returned by at points into
// the vector, so it must not be kept across load or clear.
CallSheetElementRows::CallSheetElementRows(kestrin::Production& production)
    : m_production(&production),
      m_departments(production),
      m_elements(production),
      m_uses(production) {}

// The rows go first because they point to the records released after them. load starts here too,
// so one day's rows are never added to another's.
void CallSheetElementRows::clear() {
    m_rows.clear();
    m_uses.release();
    m_elements.release();
    m_departments.release();
}

void CallSheetElementRows::load(const QString& stripBoardDayUUID) {
    clear();
    if (stripBoardDayUUID.isEmpty()) {
        return;
    }
    kestrin::Production& production = *m_production;
    kestrin::retainDistinctDepartmentsWithElementsForStripBoardDayUUID(
        production, m_departments.list(), stripBoardDayUUID);
    kestrin::sortWithComparison<kestrin::Department>(m_departments.list(), kestrin::sortByTitle);
    for (const auto& department : m_departments) {
        kestrin::RecordList<kestrin::Element> elements;
        kestrin::retainDistinctElementsForDepartmentUUIDForStripBoardDayUUID(
            production, elements, department->departmentUUID(), stripBoardDayUUID);
        // A department without elements gets no heading, so a heading is always followed by an
        // element row.
        if (elements.empty()) {
            continue;
        }
        kestrin::sortWithComparison<kestrin::Element>(elements, kestrin::sortByTitle);
        CallSheetElementRow heading;
        heading.title = department->title();
        m_rows.push_back(heading);
        for (const auto& element : elements) {
            // The retain call filled a local list, while clear releases only the member lists, so
            // the record has to be entered here. An element found under two departments is entered
            // twice, once for each retain.
            m_elements.list().push_back(element);
            const kestrin::ElementWithLinks text = kestrin::elementWithLinks(production, *element);
            CallSheetElementRow row;
            row.kind = CallSheetElementRow::Kind::Element;
            row.element = element;
            row.title = text.title;
            row.description = text.description;
            m_rows.push_back(row);
            kestrin::RecordList<kestrin::StripDepartmentElement> uses;
            kestrin::
                retainStripDepartmentElementsForDepartmentUUIDForElementUUIDForStripBoardDayUUID(
                    production, uses, department->departmentUUID(), element->elementUUID(),
                    stripBoardDayUUID);
            std::vector<CallSheetElementRow> strips;
            for (const auto& use : uses) {
                m_uses.list().push_back(use);
                CallSheetElementRow strip;
                strip.kind = CallSheetElementRow::Kind::Strip;
                strip.element = element;
                strip.use = use;
                strip.notes = use->notes();
                // The booking names its department section and the section names the strip, hence
                // two lookups. If either fails, the row is still listed, with an empty title and a
                // null strip, and stripList refuses it.
                const auto section = kestrin::getRecordForUUID<kestrin::StripDepartment>(
                    production, use->stripDepartmentUUID());
                strip.strip = section ? kestrin::getRecordForUUID<kestrin::Strip>(
                                            production, section->stripUUID())
                                      : nullptr;
                strip.title = strip.strip ? strip.strip->title() : QString();
                const auto placement =
                    kestrin::getStripBoardDayStripForStripBoardDayUUIDStripDepartmentUUID(
                        production, stripBoardDayUUID, use->stripDepartmentUUID());
                // A strip without a placement on the day counts as 0 and so sorts ahead of those
                // with a positive order.
                strip.dayOrder = placement ? placement->sortOrder() : 0;
                const auto character = use->characterUUID().isEmpty()
                                           ? nullptr
                                           : kestrin::getRecordForUUID<kestrin::Character>(
                                                 production, use->characterUUID());
                strip.character = character ? kestrin::characterNumberName(*character) : QString();
                strips.push_back(strip);
            }
            // Sorted for one element at a time before being appended, so the elements keep their
            // title order. Strips with orders 5, 0 and 2 come out as 0, 2, 5.
            kestrin::mergeSort(strips, [](const auto& later, const auto& earlier) {
                return later.dayOrder < earlier.dayOrder;
            });
            m_rows.insert(m_rows.end(), strips.begin(), strips.end());
        }
    }
}

// Null for a row outside the list, including the -1 of an invalid model index. The loop in
// stripList uses that null to stop after the last row.
const CallSheetElementRow* CallSheetElementRows::at(int row) const {
    return row >= 0 && row < count() ? &m_rows[static_cast<size_t>(row)] : nullptr;
}

// On false the caller's list is left untouched. Example: with an element at row 1, strips at rows
// 2 to 4 and a click on row 3, first moves back to 2, row 1 gives the title, and rows 2, 3 and 4
// are collected if their strip types match row 3's.
bool CallSheetElementRows::stripList(int row, CallSheetElementStripList* list) const {
    const CallSheetElementRow* clicked = at(row);
    if (!clicked || clicked->kind != CallSheetElementRow::Kind::Strip || !clicked->strip) {
        return false;
    }
    int first = row;
    while (first > 0 && at(first - 1)->kind == CallSheetElementRow::Kind::Strip) {
        --first;
    }
    const CallSheetElementRow* element = at(first - 1);
    list->stripUUID = clicked->strip->stripUUID();
    list->sceneStrip = clicked->strip->stripType() == kestrin::kSceneStrip;
    list->title = callsheet_panels::Tr::tr("Call Sheet Element: %1")
                      .arg(element ? element->element->title() : QString());
    list->stripUUIDs.clear();
    for (int next = first; at(next) && at(next)->kind == CallSheetElementRow::Kind::Strip; ++next) {
        const kestrin::StripPtr& strip = at(next)->strip;
        if (strip && strip->stripType() == clicked->strip->stripType()) {
            list->stripUUIDs << strip->stripUUID();
        }
    }
    return true;
}

}  // namespace tarvo
