// The add elements sheet's rules: lists, script selection and the save.

#include "app/strip_editor/add_elements_form.h"

#include "app/strip_editor/tr.h"
#include "kestrin/breakdown/character_element_department_repository.h"
#include "kestrin/breakdown/element_additions.h"
#include "kestrin/breakdown/element_department_repository.h"
#include "kestrin/breakdown/element_link_repository.h"
#include "kestrin/breakdown/element_record.h"
#include "kestrin/breakdown/element_repository.h"
#include "kestrin/breakdown/element_script_part_repository.h"
#include "kestrin/breakdown/scene_location_element_department_repository.h"
#include "kestrin/calendar/unit_role_queries.h"
#include "kestrin/cast/character_in_scene_repository.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/core/search_text.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/crew/department_lookups.h"
#include "kestrin/records/character_element_department.h"
#include "kestrin/records/character_in_scene.h"
#include "kestrin/records/department.h"
#include "kestrin/records/element.h"
#include "kestrin/records/element_department.h"
#include "kestrin/records/element_link.h"
#include "kestrin/records/participant.h"
#include "kestrin/records/scene_location_element_department.h"
#include "kestrin/records/strip_character.h"
#include "kestrin/records/strip_department_element.h"
#include "kestrin/records/strip_scene.h"
#include "kestrin/strips/character_record.h"
#include "kestrin/strips/strip_character_repository.h"
#include "kestrin/strips/strip_department_element_repository.h"
#include "kestrin/strips/strip_department_repository.h"
#include "kestrin/strips/strip_repository.h"
#include "kestrin/strips/strip_scene_repository.h"

#include <QCoreApplication>

namespace tarvo {

namespace {

using strip_editor::Tr;

// Takes off tabs and other white space at both ends too; spaces inside the text stay.
QString trimmedOfSpacesAndLineBreaks(const QString& text) {
    return text.trimmed();
}

}  // namespace

// The order of the calls matters: the ticked departments decide which elements refreshElements()
// puts in the first section, and buildCharacters() ends by looking up the script selection among
// those element rows. A character or set target has neither a character list nor a script
// selection, and its departments come from the user's rights instead of a strip's sections.
AddElementsForm::AddElementsForm(kestrin::Production& production, Target target)
    : m_production(production), m_target(std::move(target)) {
    if (isStripTarget()) {
        buildStripDepartments();
        refreshElements();
        buildCharacters();
    } else if (isCharacterTarget() || isSetTarget()) {
        buildOtherDepartments();
        refreshElements();
    }
}

// Empty when there is no current user. It limits the department lists, chooses which owned
// elements are offered and stamps what save() adds.
QString AddElementsForm::permissionsDepartment() const {
    const auto user = m_production.currentUser();
    return user ? user->permissionsDepartmentUUID() : QString();
}

// Lists the departments that have a section on the strip. The file owner and a participant with
// the schedule owner role get them all, another user just the section of their own department. A
// section whose department record is not found gives no row.
void AddElementsForm::buildStripDepartments() {
    const auto user = m_production.currentUser();
    const bool everyDepartment =
        user && (user->fileOwnerFlag() == 1 ||
                 kestrin::participantUUIDHasRoleForUnitRoleType(
                     m_production, user->participantUUID(), kestrin::kUnitRoleScheduleOwner));
    {
        kestrin::RetainedRecords<kestrin::StripDepartment> sections(m_production);
        kestrin::retainStripDepartmentsForStripUUID(m_production, sections.list(),
                                                    m_target.strip->stripUUID());
        for (const auto& section : sections.list()) {
            if (!everyDepartment && section->departmentUUID() != permissionsDepartment()) {
                continue;
            }
            if (const auto department = kestrin::getRecordForUUID<kestrin::Department>(
                    m_production, section->departmentUUID())) {
                m_departments.push_back({department, false});
            }
        }
    }
    kestrin::mergeSort(m_departments, [](const auto& first, const auto& second) {
        return kestrin::sortByTitle(*first.department, *second.department) < 0;
    });
    // Read before the block below can replace the target's strip department, so the row to show is
    // still that of the section the sheet was opened from.
    const QString startedFrom =
        m_target.stripDepartment ? m_target.stripDepartment->departmentUUID() : QString();
    if (m_departments.size() == 1) {
        // A new record, so the department is not written into the one that the opener passed in.
        // For a user limited to their own department it names the one listed row, which the next
        // loop then ticks.
        m_target.stripDepartment = std::make_shared<kestrin::StripDepartment>();
        m_target.stripDepartment->setDepartmentUUID(permissionsDepartment());
    }
    for (size_t row = 0; row < m_departments.size(); ++row) {
        const QString key = m_departments[row].department->departmentUUID();
        if (m_target.stripDepartment && key == m_target.stripDepartment->departmentUUID()) {
            m_departments[row].selectedInAddElement = true;
            break;
        }
    }
    // Rows are found after the sort, since the index is a position in the sorted list. It stays as
    // it was when the sheet was not started from a section.
    for (size_t row = 0; row < m_departments.size(); ++row) {
        if (!startedFrom.isEmpty() &&
            m_departments[row].department->departmentUUID() == startedFrom) {
            m_departmentRowToShow = static_cast<int>(row);
        }
    }
}

// The file owner may choose among all departments and returns early, with the target's strip
// department untouched. Another user gets their own department alone, and a new strip department
// record that names it. The rows start unticked, and save() refuses until one is ticked.
void AddElementsForm::buildOtherDepartments() {
    const auto user = m_production.currentUser();
    if (user && user->fileOwnerFlag() == 1) {
        for (const auto& department : kestrin::getAllDepartments(m_production)) {
            m_departments.push_back({department, false});
        }
        kestrin::mergeSort(m_departments, [](const auto& first, const auto& second) {
            return kestrin::sortByTitle(*first.department, *second.department) < 0;
        });
        return;
    }
    if (const auto department =
            kestrin::getRecordForUUID<kestrin::Department>(m_production, permissionsDepartment())) {
        m_departments.push_back({department, false});
    }
    m_target.stripDepartment = std::make_shared<kestrin::StripDepartment>();
    m_target.stripDepartment->setDepartmentUUID(permissionsDepartment());
}

// Offers the characters that are linked to the strip's scenes or, for a strip without scenes, all
// characters of the production. The list is then sorted by character number in both cases.
void AddElementsForm::buildCharacters() {
    kestrin::RetainedRecords<kestrin::StripScene> scenes(m_production);
    kestrin::retainStripScenesForStripUUID(m_production, scenes.list(),
                                           m_target.strip->stripUUID());
    if (scenes.list().empty()) {
        // Without scenes there is no script to select from; this also keeps applyScriptSelection()
        // from running at the end.
        m_scriptTextEnabled = false;
        kestrin::RetainedRecords<kestrin::Character> all(m_production);
        kestrin::retainRecordsAll(m_production, all.list());
        for (const auto& character : all.list()) {
            m_characters.push_back({character, false});
        }
    } else {
        auto ordered = scenes.list();
        kestrin::mergeSort(ordered, [](const auto& first, const auto& second) {
            return kestrin::sortBySceneSortOrder(*first, *second) < 0;
        });
        // A character linked to two of the scenes gets one row. The UUID is noted once its record
        // has been found.
        QSet<QString> listed;
        for (const auto& scene : ordered) {
            kestrin::RetainedRecords<kestrin::CharacterInScene> links(m_production);
            kestrin::retainCharacterInScenesForSceneUUID(m_production, links.list(),
                                                         scene->sceneUUID());
            for (const auto& link : links.list()) {
                if (listed.contains(link->characterUUID())) {
                    continue;
                }
                if (const auto character = kestrin::getRecordForUUID<kestrin::Character>(
                        m_production, link->characterUUID())) {
                    listed.insert(link->characterUUID());
                    m_characters.push_back({character, false});
                }
            }
        }
    }
    kestrin::mergeSort(m_characters, [](const auto& first, const auto& second) {
        return kestrin::sortByCharacterNumber(*first.character, *second.character) < 0;
    });
    if (m_scriptTextEnabled && m_target.elementScriptPart) {
        applyScriptSelection();
    }
}

// Links the selected script text to an element. When the text is the title of a listed element,
// apart from case, the script part is pointed at that element, its row is ticked and its
// description is proposed. Otherwise the text is turned into a proposed name for a new element.
void AddElementsForm::applyScriptSelection() {
    m_scriptText = m_target.elementScriptPart->selectedText();
    if (const auto element = elementForElementTitle(m_scriptText)) {
        m_target.elementScriptPart->setElementUUID(element->elementUUID());
        m_proposedDescription = element->description();
        // The element came from m_elements, so the row exists. The number holds until the next
        // refreshElements(), which may move the rows.
        m_elementRowToShow = rowOfElement(element->elementUUID());
        setElementTicked(m_elementRowToShow, true);
        m_proposedName.clear();
        return;
    }
    m_proposedName = proposedNameForSelection(m_scriptText);
}

// Raises the first letter of each word and leaves the rest as typed: "old  red mcGuffin" becomes
// "Old Red McGuffin". The doubled space yields an empty piece, which is skipped, so words end up
// one space apart. Text is split at spaces alone, so a line break inside a piece stays there.
QString AddElementsForm::proposedNameForSelection(const QString& text) {
    QString name;
    for (const QString& piece : text.split(QLatin1Char(' '))) {
        if (trimmedOfSpacesAndLineBreaks(piece).isEmpty()) {
            continue;
        }
        name += piece.left(1).toUpper() + piece.mid(1) + QLatin1Char(' ');
    }
    // Drops the space added after the last word.
    return trimmedOfSpacesAndLineBreaks(name);
}

// A row out of range is ignored. Ticking rebuilds the element list, so element row numbers taken
// earlier may no longer fit.
void AddElementsForm::setDepartmentTicked(int row, bool ticked) {
    if (row >= 0 && row < static_cast<int>(m_departments.size())) {
        m_departments[static_cast<size_t>(row)].selectedInAddElement = ticked;
        refreshElements();
    }
}

// Headings and rows out of range, such as the -1 of rowOfElement(), are ignored.
void AddElementsForm::setElementTicked(int row, bool ticked) {
    if (row >= 0 && row < static_cast<int>(m_elements.size()) &&
        !m_elements[static_cast<size_t>(row)].isHeading()) {
        m_elements[static_cast<size_t>(row)].element.selectedInAddElement = ticked;
    }
}

void AddElementsForm::setCharacterTicked(int row, bool ticked) {
    if (row >= 0 && row < static_cast<int>(m_characters.size())) {
        m_characters[static_cast<size_t>(row)].selectedInAddElement = ticked;
    }
}

// The text is brought into its search form once here, and refreshElements() then tests each title
// against it.
void AddElementsForm::setSearchText(const QString& text) {
    m_searchText = kestrin::searchText(text);
    refreshElements();
}

// Rebuilds the element rows: first the elements linked to the ticked departments, then the
// remaining ones that are global or owned by the user's department. The search text filters both
// sections. Ticks are carried over by UUID, since row numbers change, and just for elements that
// are in the new list; one hidden by the search comes back unticked.
void AddElementsForm::refreshElements() {
    // Must be gathered before m_elements is cleared; on the first call there is nothing to gather.
    QSet<QString> ticked;
    for (const ElementRow& row : m_elements) {
        if (!row.isHeading() && row.element.selectedInAddElement) {
            ticked.insert(row.element.element->elementUUID());
        }
    }
    const auto matches = [this](const kestrin::Element& element) {
        return kestrin::searchTextFound(element.title(), m_searchText);
    };
    m_elements.clear();
    // This heading is there even when nothing follows it, unlike the second one, which waits for
    // its first element.
    m_elements.push_back({QString::fromLatin1(kSelectedHeading), {}});
    // Keeps elements of the first section out of the second.
    QSet<QString> listed;
    for (const auto& department : m_departments) {
        if (!department.selectedInAddElement) {
            continue;
        }
        for (const auto& element :
             kestrin::getElementsLinkedToDepartmentUUIDExcludingStripUUIDOwnedByDepartmentUUID(
                 m_production, department.department->departmentUUID(), QString(),
                 permissionsDepartment())) {
            if (matches(*element)) {
                m_elements.push_back({QString(), {element, false}});
                listed.insert(element->elementUUID());
            }
        }
    }
    kestrin::RetainedRecords<kestrin::Element> others(m_production);
    kestrin::retainElementsGlobalOrOwnedByDepartmentUUID(m_production, others.list(),
                                                         permissionsDepartment());
    auto sorted = others.list();
    kestrin::mergeSort(sorted, [](const auto& first, const auto& second) {
        return kestrin::sortByTitle(*first, *second) < 0;
    });
    bool headed = false;
    for (const auto& element : sorted) {
        if (listed.contains(element->elementUUID()) || !matches(*element)) {
            continue;
        }
        if (!headed) {
            m_elements.push_back({QString::fromLatin1(kOtherHeading), {}});
            headed = true;
        }
        m_elements.push_back({QString(), {element, false}});
    }
    for (ElementRow& row : m_elements) {
        if (!row.isHeading() && ticked.contains(row.element.element->elementUUID())) {
            row.element.selectedInAddElement = true;
        }
    }
}

// Looks through the current rows, so an element that the search text hides is not found. The
// comparison ignores case, and the first match wins.
kestrin::ElementPtr AddElementsForm::elementForElementTitle(const QString& text) const {
    for (const ElementRow& row : m_elements) {
        if (!row.isHeading() &&
            row.element.element->title().compare(text, Qt::CaseInsensitive) == 0) {
            return row.element.element;
        }
    }
    return nullptr;
}

int AddElementsForm::rowOfElement(const QString& elementUUID) const {
    for (size_t row = 0; row < m_elements.size(); ++row) {
        if (!m_elements[row].isHeading() &&
            m_elements[row].element.element->elementUUID() == elementUUID) {
            return static_cast<int>(row);
        }
    }
    return -1;
}

// Checks the input, turns typed titles that are already listed into ticks, gathers everything into
// one request and writes it in one unit of work. `elementField` is changed on the way: afterwards
// it holds just the titles that matched no row. An empty result means that the elements were
// saved; a refusal carries the message to show.
std::optional<AddElementsForm::Refusal> AddElementsForm::save(QString& elementField,
                                                              const QString& description,
                                                              const QString& notes) {
    const bool anyDepartment =
        std::any_of(m_departments.begin(), m_departments.end(),
                    [](const auto& row) { return row.selectedInAddElement; });
    if (!anyDepartment) {
        return Refusal{Tr::tr("Please select at least one department."), true};
    }
    const auto anyTicked = [this] {
        return std::any_of(m_elements.begin(), m_elements.end(), [](const ElementRow& row) {
            return !row.isHeading() && row.element.selectedInAddElement;
        });
    };
    // Either a ticked element or some typed text is enough.
    if (!anyTicked() && trimmedOfSpacesAndLineBreaks(elementField).isEmpty()) {
        return Refusal{Tr::tr("Please enter the element."), false};
    }
    QStringList unmatched;
    // Splitting an empty text gives one empty piece, which would count as an unmatched title.
    if (!elementField.isEmpty()) {
        for (const QString& piece : elementField.split(QLatin1Char(','))) {
            bool matched = false;
            for (ElementRow& row : m_elements) {
                // With "Chair" listed and "Chair,Lamp" typed, the Chair row is ticked and "Lamp"
                // is left in the field, to be added as a new element. The loop does not stop at a
                // match, so each row with that title is ticked.
                if (!row.isHeading() && row.element.element->title() == piece) {
                    row.element.selectedInAddElement = true;
                    matched = true;
                }
            }
            if (!matched) {
                unmatched.append(piece);
            }
        }
        // The matched titles now live on as ticks. If the write fails below, the caller's field
        // and the ticks together still hold what was asked for, and a second save() can start from
        // them.
        elementField = unmatched.join(QLatin1Char(','));
    }
    const auto user = m_production.currentUser();
    kestrin::ElementsToAdd request;
    // The request names just one kind of target, and characters and a script part go along for a
    // strip alone.
    if (isStripTarget()) {
        request.stripUUID = m_target.strip->stripUUID();
        // The request borrows the script part; m_target keeps it alive through the write.
        request.scriptPart = m_target.elementScriptPart.get();
        for (const auto& row : m_characters) {
            if (row.selectedInAddElement) {
                request.characterUUIDs.push_back(row.character->characterUUID());
            }
        }
    } else if (isCharacterTarget()) {
        request.characterUUID = m_target.character->characterUUID();
    } else if (isSetTarget()) {
        request.sceneLocationUUID = m_target.sceneLocation->sceneLocationUUID();
    }
    // Runs after the typed titles were matched, so it picks up those ticks together with the
    // user's own.
    for (const ElementRow& row : m_elements) {
        if (!row.isHeading() && row.element.selectedInAddElement) {
            request.elementUUIDs.push_back(row.element.element->elementUUID());
        }
    }
    // As above, splitting an empty field would ask for one new element with an empty title.
    if (!elementField.isEmpty()) {
        request.newTitles = elementField.split(QLatin1Char(','));
    }
    request.description = description;
    request.notes = notes;
    for (const auto& row : m_departments) {
        if (row.selectedInAddElement) {
            request.departmentUUIDs.push_back(row.department->departmentUUID());
        }
    }
    // What a user who is not the file owner adds carries their department; the file owner's is
    // global.
    request.stamps = {user ? user->participantUUID() : QString(),
                      user && user->fileOwnerFlag() == 1 ? QString() : permissionsDepartment()};
    kestrin::UnitOfWork work(m_production);
    // The commit is tried when the additions went through; if either step fails, the whole request
    // is rolled back, so no part of it stays in the file.
    if (!kestrin::addElementsToBreakdown(m_production, request, work) || !work.commit()) {
        // Nothing was kept; the cached records of the file are read again where they are used.
        work.rollback();
        return Refusal{Tr::tr("The elements could not be saved. Nothing was added."), false};
    }
    return std::nullopt;
}

}  // namespace tarvo
