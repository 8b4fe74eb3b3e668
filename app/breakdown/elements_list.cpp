// The elements window's rules: the grouped list, the selected element's tabs, rights and writes.

#include "app/breakdown/elements_list.h"

#include "app/breakdown/tr.h"
#include "kestrin/breakdown/character_element_department_repository.h"
#include "kestrin/breakdown/element_deletion.h"
#include "kestrin/breakdown/element_department_repository.h"
#include "kestrin/breakdown/element_edits.h"
#include "kestrin/breakdown/element_link_repository.h"
#include "kestrin/breakdown/element_record.h"
#include "kestrin/breakdown/element_repository.h"
#include "kestrin/breakdown/element_strip_departments.h"
#include "kestrin/breakdown/strip_breakdown_writes.h"
#include "kestrin/breakdown/strip_schedule_keys.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/core/read_snapshot.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/crew/department_lookups.h"
#include "kestrin/records/participant.h"
#include "kestrin/records/strip_department_element.h"
#include "kestrin/strips/strip_department_element_repository.h"
#include "kestrin/strips/strip_department_repository.h"
#include "kestrin/strips/strip_ordering.h"

#include <QCoreApplication>
#include <QSet>
#include <QStringList>

namespace tarvo {

// Keeps the grouped element list of a production and the tab rows of the one selected element, and
// carries out the edits made there. refreshView builds the list and drops the selection;
// selectElement then sets m_editing, from which refreshTabs fills the tabs, using the departments
// refreshView loaded. Edits that open a unit of work roll it back when a write or the commit
// fails, and change the held lists only after the commit. A change of default department takes two
// calls: toggleDefaultDepartment, then carryDefaultDepartmentChange with the question it returned.
ElementsList::ElementsList(kestrin::Production& production) : m_production(production) {}

// The held records are given back through the production, so the production has to outlive this
// object.
ElementsList::~ElementsList() {
    cleanHouse();
}

QString ElementsList::userDepartment() const {
    const auto user = m_production.currentUser();
    return user ? user->departmentUUID() : QString();
}

// Gives back the records held in the members and empties list, tabs and selection.
// m_changingDepartment is left alone, as carryDefaultDepartmentChange still needs it after a
// rebuild.
void ElementsList::cleanHouse() {
    clearTabs();
    kestrin::releaseRecords(m_production, m_elementDepartments, false);
    m_elementDepartments.clear();
    kestrin::releaseRecords(m_production, m_links, false);
    m_links.clear();
    kestrin::releaseRecords(m_production, m_departments, false);
    m_departments.clear();
    kestrin::releaseRecords(m_production, m_elements, false);
    m_elements.clear();
    m_rows.clear();
    m_editing.reset();
}

// Drops the departments, strips and characters tabs. The link and default-department lists are not
// touched here; refreshTabs and cleanHouse release those themselves.
void ElementsList::clearTabs() {
    m_departmentTab.clear();
    m_strips.clear();
    kestrin::releaseRecords(m_production, m_characters, false);
    kestrin::releaseRecords(m_production, m_characterElementDepartments, false);
    m_characters.clear();
    m_characterElementDepartments.clear();
    m_characterTab.clear();
}

// Rebuilds the list from the production. The selection is lost on the way, so a caller that wants
// to keep it must find the element again and select it, as toggleDefaultDepartment does.
void ElementsList::refreshView() {
    // What was held is given back only once the new rows hold their records, so a rebuild finds
    // them in the cache instead of reading each again.
    auto previousElements = std::move(m_elements);
    auto previousDepartments = std::move(m_departments);
    // A moved-from list has no promised content, so both are emptied explicitly; cleanHouse then
    // finds nothing to release in them.
    m_elements.clear();
    m_departments.clear();
    cleanHouse();
    kestrin::retainRecordsAll(m_production, m_departments);
    kestrin::mergeSort(m_departments, [](const auto& first, const auto& second) {
        return kestrin::sortByTitle(*first, *second) < 0;
    });
    auto sorted = kestrin::retainElementsByDefaultDepartmentGlobalOrOwnedByDepartmentUUID(
        m_production, m_elements, userDepartment());
    // This group is a Department object made on the spot, for its title only. It lives in the rows
    // and never enters m_departments, so it is not released as a record. Its elements keep the
    // order in which the call returned them.
    if (!sorted.inNoDepartment.empty()) {
        auto group = std::make_shared<kestrin::Department>();
        group->setTitle(breakdown::Tr::tr(kNotInAnyDepartment));
        m_rows.push_back({group, nullptr});
        for (const auto& element : sorted.inNoDepartment) {
            m_rows.push_back({group, element});
        }
    }
    auto& groups = sorted.departments;
    // Walking the sorted m_departments puts the groups in title order, whatever the order of the
    // map. A department without elements gets no heading.
    for (const auto& department : m_departments) {
        const auto found = groups.find(department->departmentUUID());
        if (found == groups.end()) {
            continue;
        }
        auto& elements = *found;
        kestrin::mergeSort(elements, [](const auto& first, const auto& second) {
            return kestrin::sortByTitle(*first, *second) < 0;
        });
        // A row with a department and no element is the group's heading; the rows after it repeat
        // the department beside each element.
        m_rows.push_back({department, nullptr});
        for (const auto& element : elements) {
            m_rows.push_back({department, element});
        }
    }
    kestrin::releaseRecords(m_production, previousElements, false);
    kestrin::releaseRecords(m_production, previousDepartments, false);
}

// Returns the first match from the top, so for an element listed under several departments it is
// the row in the uppermost group; -1 when the element is not listed.
int ElementsList::rowOfElement(const QString& elementUUID) const {
    for (size_t row = 0; row < m_rows.size(); ++row) {
        if (!m_rows[row].isGroup() && m_rows[row].element->elementUUID() == elementUUID) {
            return static_cast<int>(row);
        }
    }
    return -1;
}

// Null is allowed: it clears the selection, and refreshTabs then leaves the tabs empty.
void ElementsList::selectElement(const kestrin::ElementPtr& element) {
    m_editing = element;
    refreshTabs();
}

// Rebuilds all tabs for m_editing, emptying them first so that no row of the previous element
// remains when nothing is selected. The departments tab relies on m_departments, so refreshView
// must have run before. The read snapshot is a named object that lasts to the end of the method,
// so the character, link and default-department reads fall under it too.
void ElementsList::refreshTabs() {
    clearTabs();
    kestrin::releaseRecords(m_production, m_links, false);
    m_links.clear();
    kestrin::releaseRecords(m_production, m_elementDepartments, false);
    m_elementDepartments.clear();
    if (!m_editing) {
        return;
    }
    const QString elementUUID = m_editing->elementUUID();
    // The tabs' rows read under one lock.
    const kestrin::ReadSnapshot reading(m_production.database());
    // The element's strip departments with their strips' values, dates and keys; each strip once
    // on the strips tab.
    auto sections =
        kestrin::scheduledElementStripDepartmentsForElementUUID(m_production, elementUUID);
    // Strips are told apart by address, so sections of one strip have to share the same object to
    // count as one. A strip in three departments thus gives three rows on the departments tab and
    // one on the strips tab.
    QSet<const kestrin::ScheduledElementStrip*> seen;
    for (const auto& section : sections) {
        if (section.strip && !seen.contains(section.strip.get())) {
            seen.insert(section.strip.get());
            m_strips.push_back(section.strip);
        }
    }
    const auto keyOf = [](const kestrin::ScheduledElementStripPtr& strip) {
        return strip ? &strip->key : nullptr;
    };
    kestrin::sortByScheduleKeysOf(m_strips, keyOf);
    // Departments tab: grouped in the order of the departments and, within one, in the strips'
    // order; a section whose strip is gone first.
    QHash<QString, std::vector<kestrin::ElementStripDepartment>> byDepartment;
    // The sections are moved out here, so `sections` must not be read afterwards; m_strips has
    // already taken its own pointers.
    for (auto& section : sections) {
        byDepartment[section.departmentUUID].push_back(std::move(section));
    }
    // Only departments in m_departments get a heading. A section of any other department is left
    // out of this tab, though its strip still appears in m_strips.
    for (const auto& department : m_departments) {
        const auto found = byDepartment.find(department->departmentUUID());
        if (found == byDepartment.end()) {
            continue;
        }
        kestrin::sortByScheduleKeysOf(
            *found, [&keyOf](const auto& section) { return keyOf(section.strip); });
        // A heading carries no section; the rows below it carry the department and their section.
        m_departmentTab.push_back({department, std::nullopt});
        for (auto& section : *found) {
            m_departmentTab.push_back({department, std::move(section)});
        }
    }
    // Characters tab.
    kestrin::retainCharacterElementDepartmentsForElementUUID(
        m_production, m_characterElementDepartments, elementUUID);
    kestrin::mergeSort(m_characterElementDepartments, [](const auto& first, const auto& second) {
        return kestrin::sortByDepartmentSortOrderElementTitle(*first, *second) < 0;
    });
    // Collects each character once, in the order of the first link that names it. A character
    // whose record is not found is skipped, and its links then get no row.
    for (const auto& record : m_characterElementDepartments) {
        if (!kestrin::listContainsUUID(m_characters, record->characterUUID())) {
            if (auto character = kestrin::retainRecordForUUID<kestrin::Character>(
                    m_production, record->characterUUID())) {
                m_characters.push_back(character);
            }
        }
    }
    // Links sorted as A, B, A give the characters A and B, and the tab's rows become heading A
    // with its two links, then heading B with its one.
    for (const auto& character : m_characters) {
        m_characterTab.push_back({character, nullptr});
        for (const auto& record : m_characterElementDepartments) {
            if (record->characterUUID() == character->characterUUID()) {
                m_characterTab.push_back({character, record});
            }
        }
    }
    // Linked and default-departments tabs.
    kestrin::retainElementLinksForLinkedFromElementUUID(m_production, m_links, elementUUID);
    kestrin::mergeSort(m_links, [this](const auto& first, const auto& second) {
        return kestrin::sortByLinkedElementTitle(m_production, *first, *second) < 0;
    });
    kestrin::retainElementDepartmentsForElementUUID(m_production, m_elementDepartments,
                                                    elementUUID);
}

// Answers from the links refreshTabs loaded, so it speaks only of the selected element.
bool ElementsList::isDefaultDepartment(const QString& departmentUUID) const {
    return std::any_of(m_elementDepartments.begin(), m_elementDepartments.end(),
                       [&](const auto& link) { return link->departmentUUID() == departmentUUID; });
}

// The right to change or delete an element: the file owner has it for elements without a
// department, and the element's own owner has it in any case. Without a current user it is
// refused.
bool ElementsList::ownerRule(const kestrin::Element& element) const {
    const auto user = m_production.currentUser();
    return user && ((user->fileOwnerFlag() == 1 && element.departmentUUID().isEmpty()) ||
                    element.elementOwnerUUID() == user->participantUUID());
}

// Differs from ownerRule in its second half: here the user's department must be that of the
// element, and who owns the element doesn't count.
bool ElementsList::mayAddLink(const kestrin::Element& element) const {
    const auto user = m_production.currentUser();
    return user && ((user->fileOwnerFlag() == 1 && element.departmentUUID().isEmpty()) ||
                    element.departmentUUID() == user->departmentUUID());
}

// Wider than ownerRule for the file owner, who passes here even when the element has a department.
// For an element of department D owned by someone else, ownerRule refuses the file owner and this
// one accepts.
bool ElementsList::mayChangeDefaultDepartments(const kestrin::Element& element) const {
    const auto user = m_production.currentUser();
    return user &&
           (user->fileOwnerFlag() == 1 || element.elementOwnerUUID() == user->participantUUID());
}

// Unchanged also stands for a refused edit, with nothing selected or no right to it, so a caller
// can't tell that from an equal title.
ElementsList::TitleChange ElementsList::changeTitle(const QString& title) {
    if (!m_editing || !ownerRule(*m_editing)) {
        return TitleChange::Unchanged;
    }
    if (title == m_editing->title()) {
        // Writes what else the element holds unsaved; on failure it holds the file's values.
        kestrin::UnitOfWork work(m_production);
        if (!kestrin::saveElement(work, m_editing) || !work.commit()) {
            work.rollback();
            return TitleChange::Failed;
        }
        return TitleChange::Unchanged;
    }
    // Compared by UUID, not by row, as the element may be listed in several groups and must not
    // count as its own duplicate. Titles are compared exactly, so "Car" and "car" differ, and only
    // elements in the list are looked at.
    for (const Row& row : m_rows) {
        if (!row.isGroup() && row.element->elementUUID() != m_editing->elementUUID() &&
            row.element->title() == title) {
            return TitleChange::Duplicate;
        }
    }
    kestrin::UnitOfWork work(m_production);
    if (!kestrin::renameElement(m_production, m_editing, title, work) || !work.commit()) {
        work.rollback();
        return TitleChange::Failed;
    }
    return TitleChange::Changed;
}

// False covers a missing selection, a missing right and a failed write alike.
bool ElementsList::changeDescription(const QString& description) {
    if (!m_editing || !ownerRule(*m_editing)) {
        return false;
    }
    kestrin::UnitOfWork work(m_production);
    if (!kestrin::setElementDescription(work, m_editing, description) || !work.commit()) {
        work.rollback();
        return false;
    }
    return true;
}

// Creates an element for the current user and selects it at once; null when there is no user or
// the write fails.
kestrin::ElementPtr ElementsList::addElement() {
    const auto user = m_production.currentUser();
    if (!user) {
        return nullptr;
    }
    kestrin::UnitOfWork work(m_production);
    const auto element = kestrin::addElement(m_production, *user, work);
    if (!element || !work.commit()) {
        work.rollback();
        return nullptr;
    }
    kestrin::addInsertedRecord(m_production, element);
    m_elements.push_back(element);
    // The new row goes to the end with no department, outside the groups, until refreshView sorts
    // the element in.
    m_rows.push_back({nullptr, element});
    selectElement(element);
    return element;
}

bool ElementsList::deleteEditingElement() {
    if (!m_editing || !ownerRule(*m_editing)) {
        return false;
    }
    const QString elementUUID = m_editing->elementUUID();
    // This call takes no unit of work, so there is nothing to commit or roll back here; the rows
    // are changed only once it has succeeded.
    if (!kestrin::deleteElementForElementUUID(m_production, elementUUID)) {
        return false;
    }
    clearTabs();
    m_editing.reset();
    // Every row showing the element goes; its groups stay until the next rebuild.
    m_rows.erase(std::remove_if(m_rows.begin(), m_rows.end(),
                                [&](const Row& row) {
                                    return !row.isGroup() &&
                                           row.element->elementUUID() == elementUUID;
                                }),
                 m_rows.end());
    return true;
}

// The file owner asks without a department, anyone else with their permissionsDepartmentUUID. The
// records come back retained in a list that no member keeps, so cleanHouse does not give them
// back.
kestrin::RecordList<kestrin::Element> ElementsList::linkCandidates() {
    kestrin::RecordList<kestrin::Element> list;
    const auto user = m_production.currentUser();
    if (!m_editing || !user) {
        return list;
    }
    kestrin::retainElementsNotLinkedToElementUUIDForDepartmentUUID(
        m_production, list, m_editing->elementUUID(),
        user->fileOwnerFlag() == 1 ? QString() : user->permissionsDepartmentUUID());
    return list;
}

// Links all the given elements in one unit of work, so if the write or the commit fails, none of
// them joins m_links.
bool ElementsList::linkElements(const kestrin::RecordList<kestrin::Element>& elements) {
    if (!m_editing) {
        return false;
    }
    kestrin::RecordList<kestrin::ElementLink> made;
    kestrin::UnitOfWork work(m_production);
    if (!kestrin::linkElements(m_production, m_editing->elementUUID(), elements, made, work) ||
        !work.commit()) {
        work.rollback();
        return false;
    }
    for (const auto& link : made) {
        kestrin::addInsertedRecord(m_production, link);
        m_links.push_back(link);
    }
    // The new links were appended at the end, and deleteLink takes a row number of this list, so
    // the title order is restored at once.
    kestrin::mergeSort(m_links, [this](const auto& first, const auto& second) {
        return kestrin::sortByLinkedElementTitle(m_production, *first, *second) < 0;
    });
    return true;
}

bool ElementsList::deleteLink(int row) {
    if (row < 0 || row >= static_cast<int>(m_links.size())) {
        return false;
    }
    // The copy keeps the link at hand while the deletion runs; the entry is erased only on
    // success. Erasing leaves the others in order, so no new sort is needed.
    const auto link = m_links[static_cast<size_t>(row)];
    if (!kestrin::deleteElementLinkForElementLinkUUID(m_production, link->elementLinkUUID())) {
        return false;
    }
    m_links.erase(m_links.begin() + row);
    return true;
}

// Removes the department if it is a default one and adds it if not, commits that, and returns the
// question to ask about the element's strips. An empty string means nothing was changed. Because
// the strips are written later by carryDefaultDepartmentChange, answering no to the question
// leaves the default department changed.
QString ElementsList::toggleDefaultDepartment(const QString& departmentUUID) {
    if (!m_editing || !mayChangeDefaultDepartments(*m_editing)) {
        return QString();
    }
    // Held in a local because refreshView resets m_editing, and the element's UUID is needed after
    // that to find its row.
    const auto element = m_editing;
    m_changingDepartment = departmentUUID;
    QString question;
    const auto found =
        std::find_if(m_elementDepartments.begin(), m_elementDepartments.end(),
                     [&](const auto& link) { return link->departmentUUID() == departmentUUID; });
    if (found != m_elementDepartments.end()) {
        const auto link = *found;
        kestrin::UnitOfWork work(m_production);
        if (!kestrin::removeElementDefaultDepartment(work, link) || !work.commit()) {
            work.rollback();
            return QString();
        }
        m_elementDepartments.erase(found);
        kestrin::releaseRecords(m_production, kestrin::RecordList<kestrin::ElementDepartment>{link},
                                true);
        question = QStringLiteral("removeDepartment");
    } else {
        kestrin::UnitOfWork work(m_production);
        const auto link =
            kestrin::addElementDefaultDepartment(work, element->elementUUID(), departmentUUID);
        if (!link || !work.commit()) {
            work.rollback();
            return QString();
        }
        // The new link is not put into m_elementDepartments. It can be released right away, since
        // selecting the element again below makes refreshTabs read the whole list anew.
        kestrin::addInsertedRecord(m_production, link);
        kestrin::releaseRecords(m_production, kestrin::RecordList<kestrin::ElementDepartment>{link},
                                false);
        question = QStringLiteral("addDepartment");
    }
    // Default departments decide the groups, so the list is rebuilt and the element looked up in
    // its new place. If it is no longer listed, the selection ends as null, and
    // carryDefaultDepartmentChange then returns false.
    refreshView();
    const int row = rowOfElement(element->elementUUID());
    selectElement(row >= 0 ? m_rows[static_cast<size_t>(row)].element : nullptr);
    return question;
}

// Second step after toggleDefaultDepartment: applies the change to the element's strips, using the
// department remembered there. It needs the element still selected, and any text other than the
// two questions is refused before a unit of work is opened.
bool ElementsList::carryDefaultDepartmentChange(const QString& question) {
    const auto user = m_production.currentUser();
    if (!m_editing || m_changingDepartment.isEmpty() || !user) {
        return false;
    }
    const QString elementUUID = m_editing->elementUUID();
    const QString department = m_changingDepartment;
    if (question != QLatin1String("removeDepartment") &&
        question != QLatin1String("addDepartment")) {
        return false;
    }
    kestrin::UnitOfWork work(m_production);
    const bool written = question == QLatin1String("removeDepartment")
                             ? kestrin::removeElementFromDepartmentOnStrips(
                                   m_production, elementUUID, department, work)
                             : kestrin::addElementToDepartmentOnStrips(m_production, elementUUID,
                                                                       department, *user, work);
    // A failed write skips the commit and goes straight to the rollback.
    const bool done = written && work.commit();
    if (!done) {
        work.rollback();
    }
    // Runs after success and failure alike, so the tabs show what the production holds in either
    // case.
    refreshTabs();
    return done;
}

}  // namespace tarvo
