// The add elements sheet's rules: lists, script selection and the save.

#include "app/breakdown/add_elements_form.h"

#include "kestrin/breakdown/breakdown_notifications.h"
#include "kestrin/breakdown/breakdown_view_notifications.h"
#include "kestrin/breakdown/character_element_department_repository.h"
#include "kestrin/breakdown/element_department_repository.h"
#include "kestrin/breakdown/element_link_repository.h"
#include "kestrin/breakdown/element_record.h"
#include "kestrin/breakdown/element_repository.h"
#include "kestrin/breakdown/element_script_part_repository.h"
#include "kestrin/breakdown/scene_location_element_department_repository.h"
#include "kestrin/breakdown/strip_department_element_repository.h"
#include "kestrin/breakdown/strip_department_repository.h"
#include "kestrin/cast/cast_notifications.h"
#include "kestrin/cast/character_in_scene_repository.h"
#include "kestrin/cast/character_record.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/core/transaction.h"
#include "kestrin/crew/department_lookups.h"
#include "kestrin/crew/unit_role_queries.h"
#include "kestrin/platform/notification_center.h"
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
#include "kestrin/scenes/scene_notifications.h"
#include "kestrin/stripboards/strip_character_repository.h"
#include "kestrin/strips/strip_repository.h"
#include "kestrin/strips/strip_scene_repository.h"

#include <QCoreApplication>

namespace tarvo {

namespace {

// Qt looks a text up by this context string and the source text together; when either differs from
// the translation catalogue, the source text comes back untranslated.
QString translate(const char* text) {
    return QCoreApplication::translate("tarvo::AddElementsForm", text);
}

// QString::trimmed drops whitespace of every kind at both ends, tabs included. It serves the tests
// for blank input and tidies the proposed name, while stored titles go through
// trimmedOfSpacesAndTabs.
QString trimmedOfSpacesAndLineBreaks(const QString& text) {
    return text.trimmed();
}

// Spaces and tabs only; line breaks stay.
QString trimmedOfSpacesAndTabs(const QString& text) {
    // start and end bound a half-open range that shrinks from both sides. For "\t lamp \n" start
    // moves to 2, but end stays at 8 because the last character is a line break, so "lamp \n" is
    // returned. With blank-only text start reaches end, the second loop does not run and the
    // result is empty.
    qsizetype start = 0;
    qsizetype end = text.size();
    const auto blank = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); };
    while (start < end && blank(text[start])) {
        ++start;
    }
    while (end > start && blank(text[end - 1])) {
        --end;
    }
    return text.mid(start, end - start);
}

}  // namespace

// The owner stamps of everything the save writes.
struct AddElementsForm::Stamps {
    // The current user's participant, or empty when the production has no current user.
    QString participantUUID;
    QString ownerDepartment;  // empty for the file owner: what they add is global
};

// The target decides which lists are built. Departments come first, because refreshElements walks
// their ticks. Characters come last, because buildCharacters may apply the script selection, which
// searches the finished element rows.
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

// Empty when there is no current user. The result narrows the departments and elements on offer
// and becomes the owner stamp for anyone but the file owner, so all of these follow the same
// department.
QString AddElementsForm::permissionsDepartment() const {
    const auto user = m_production.currentUser();
    return user ? user->permissionsDepartmentUUID() : QString();
}

// Offers the departments that have a section on the strip. The file owner and a participant with
// the schedule owner role get them all; anyone else gets only their own department, and only if
// the strip has a section for it.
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
            // A section whose department record cannot be found gets no row, so later code can
            // dereference the department of every row.
            if (const auto department = kestrin::getRecordForUUID<kestrin::Department>(
                    m_production, section->departmentUUID())) {
                m_departments.push_back({department, false});
            }
        }
    }
    kestrin::mergeSort(m_departments, [](const auto& first, const auto& second) {
        return kestrin::sortByTitle(*first.department, *second.department) < 0;
    });
    // Taken before the target's section may be replaced below; read afterwards, it would give the
    // replacement's department instead of the one the sheet was opened from.
    const QString startedFrom =
        m_target.stripDepartment ? m_target.stripDepartment->departmentUUID() : QString();
    if (m_departments.size() == 1) {
        // This replacement carries nothing but a department UUID and is not written to the
        // database here. It only tells the loop below which row to tick.
        m_target.stripDepartment = std::make_shared<kestrin::StripDepartment>();
        m_target.stripDepartment->setDepartmentUUID(permissionsDepartment());
    }
    // Ticks the first row of the target's department, or nothing when there is no target section.
    // The flag is set directly instead of through setDepartmentTicked, since the constructor
    // builds the element list right after this and an extra rebuild would be wasted.
    for (size_t row = 0; row < m_departments.size(); ++row) {
        const QString key = m_departments[row].department->departmentUUID();
        if (m_target.stripDepartment && key == m_target.stripDepartment->departmentUUID()) {
            m_departments[row].selectedInAddElement = true;
            break;
        }
    }
    // Finds the row of the department the sheet was opened from, which need not be the ticked one.
    // Without a match m_departmentRowToShow keeps its initial value.
    for (size_t row = 0; row < m_departments.size(); ++row) {
        if (!startedFrom.isEmpty() &&
            m_departments[row].department->departmentUUID() == startedFrom) {
            m_departmentRowToShow = static_cast<int>(row);
        }
    }
}

// Used for character and set targets, which have no strip sections to draw on. The file owner gets
// every department by title; any other user gets just their own, if its record is found.
void AddElementsForm::buildOtherDepartments() {
    const auto user = m_production.currentUser();
    if (user && user->fileOwnerFlag() == 1) {
        for (const auto& department : kestrin::getAllDepartments(m_production)) {
            m_departments.push_back({department, false});
        }
        kestrin::mergeSort(m_departments, [](const auto& first, const auto& second) {
            return kestrin::sortByTitle(*first.department, *second.department) < 0;
        });
        // Leaving here keeps the file owner's m_target.stripDepartment as it was passed in; the
        // replacement below is for other users.
        return;
    }
    if (const auto department =
            kestrin::getRecordForUUID<kestrin::Department>(m_production, permissionsDepartment())) {
        m_departments.push_back({department, false});
    }
    m_target.stripDepartment = std::make_shared<kestrin::StripDepartment>();
    m_target.stripDepartment->setDepartmentUUID(permissionsDepartment());
}

// With scenes on the strip, the characters of those scenes are offered, each once; without scenes,
// every character of the production is. Both lists end up sorted by character number.
void AddElementsForm::buildCharacters() {
    kestrin::RetainedRecords<kestrin::StripScene> scenes(m_production);
    kestrin::retainStripScenesForStripUUID(m_production, scenes.list(),
                                           m_target.strip->stripUUID());
    if (scenes.list().empty()) {
        // A strip without scenes has no script to select from. Clearing the flag also stops the
        // selection from being applied at the end of this method.
        m_scriptTextEnabled = false;
        kestrin::RetainedRecords<kestrin::Character> all(m_production);
        kestrin::retainRecordsAll(m_production, all.list());
        for (const auto& character : all.list()) {
            m_characters.push_back({character, false});
        }
    } else {
        // Sorting works on a copy, so the retained list keeps the order in which it was fetched.
        auto ordered = scenes.list();
        kestrin::mergeSort(ordered, [](const auto& first, const auto& second) {
            return kestrin::sortBySceneSortOrder(*first, *second) < 0;
        });
        // Guards against repeats: a character linked to two of the strip's scenes gets one row,
        // from the earlier scene. A UUID enters the set only once its record was found.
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
    // applyScriptSelection dereferences the script part and searches m_elements, so it needs this
    // check and must run after refreshElements.
    if (m_scriptTextEnabled && m_target.elementScriptPart) {
        applyScriptSelection();
    }
}

// Tries the selected passage as the title of a listed element. On a match that element is ticked
// and its description proposed; otherwise a name for a new element is derived from the passage.
void AddElementsForm::applyScriptSelection() {
    m_scriptText = m_target.elementScriptPart->selectedText();
    if (const auto element = elementForElementTitle(m_scriptText)) {
        // Changes only the part held in memory. The save does not depend on it, because
        // writeScriptPart is handed the element UUID separately.
        m_target.elementScriptPart->setElementUUID(element->elementUUID());
        m_proposedDescription = element->description();
        m_elementRowToShow = rowOfElement(element->elementUUID());
        // The row is always valid here, as the element was just found in the same list. The tick
        // makes the save book this element even if the name field stays blank.
        setElementTicked(m_elementRowToShow, true);
        m_proposedName.clear();
        return;
    }
    m_proposedName = proposedNameForSelection(m_scriptText);
}

// Capitalises the first letter of each word and leaves the rest alone: "old  TV set" becomes "Old
// TV Set". The double space yields an empty piece, which is skipped. Only spaces separate words,
// so a line break inside a piece stays and the letter after it is not raised.
QString AddElementsForm::proposedNameForSelection(const QString& text) {
    QString name;
    for (const QString& piece : text.split(QLatin1Char(' '))) {
        if (trimmedOfSpacesAndLineBreaks(piece).isEmpty()) {
            continue;
        }
        name += piece.left(1).toUpper() + piece.mid(1) + QLatin1Char(' ');
    }
    // Removes the space that the loop appends after the last word.
    return trimmedOfSpacesAndLineBreaks(name);
}

// Ignores rows out of range. A change of tick moves elements between the two groups, so the
// element list is rebuilt and row numbers obtained earlier no longer hold.
void AddElementsForm::setDepartmentTicked(int row, bool ticked) {
    if (row >= 0 && row < static_cast<int>(m_departments.size())) {
        m_departments[static_cast<size_t>(row)].selectedInAddElement = ticked;
        refreshElements();
    }
}

// Headings and rows out of range are ignored, so the -1 that rowOfElement returns for no match is
// harmless here.
void AddElementsForm::setElementTicked(int row, bool ticked) {
    if (row >= 0 && row < static_cast<int>(m_elements.size()) &&
        !m_elements[static_cast<size_t>(row)].isHeading()) {
        m_elements[static_cast<size_t>(row)].element.selectedInAddElement = ticked;
    }
}

// Character ticks matter only when the save runs; the element list does not depend on them, so
// nothing is rebuilt.
void AddElementsForm::setCharacterTicked(int row, bool ticked) {
    if (row >= 0 && row < static_cast<int>(m_characters.size())) {
        m_characters[static_cast<size_t>(row)].selectedInAddElement = ticked;
    }
}

// Search text narrows both groups of the element list. A tick lasts only as long as its element
// stays listed, because refreshElements collects ticks from the current rows.
void AddElementsForm::setSearchText(const QString& text) {
    m_searchText = text;
    refreshElements();
}

// Rebuilds all rows: first the elements of the ticked departments, then the remaining global ones
// and those owned by the user's department. It must run after any change to department ticks or
// search text.
void AddElementsForm::refreshElements() {
    // Ticks are remembered by element UUID before the rows are cleared, because an element's
    // position can change in the rebuild.
    QSet<QString> ticked;
    for (const ElementRow& row : m_elements) {
        if (!row.isHeading() && row.element.selectedInAddElement) {
            ticked.insert(row.element.element->elementUUID());
        }
    }
    // An empty search lets everything through; otherwise the text may stand anywhere in the title,
    // so "lam" finds "Table Lamp".
    const auto matches = [this](const kestrin::Element& element) {
        return m_searchText.isEmpty() ||
               element.title().contains(m_searchText, Qt::CaseInsensitive);
    };
    m_elements.clear();
    // This heading is added even when no element follows it, whereas the second heading waits for
    // its first element.
    m_elements.push_back({QString::fromLatin1(kSelectedHeading), {}});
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
                // Remembered so that the second group leaves this element out.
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
    // Delays the heading until an element survives both filters, so that it never stands over an
    // empty group.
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
    // Puts the remembered ticks back on every row whose element is listed again; UUIDs that no
    // longer appear are dropped.
    for (ElementRow& row : m_elements) {
        if (!row.isHeading() && ticked.contains(row.element.element->elementUUID())) {
            row.element.selectedInAddElement = true;
        }
    }
}

// Compares whole titles without regard to case, among the rows currently listed. The first match
// wins, so elements of ticked departments come before the others. Returns null when nothing
// matches.
kestrin::ElementPtr AddElementsForm::elementForElementTitle(const QString& text) const {
    for (const ElementRow& row : m_elements) {
        if (!row.isHeading() &&
            row.element.element->title().compare(text, Qt::CaseInsensitive) == 0) {
            return row.element.element;
        }
    }
    return nullptr;
}

// Gives the first row of the element, or -1. Headings are passed over but still count as rows, so
// the result can be used directly as an index into m_elements.
int AddElementsForm::rowOfElement(const QString& elementUUID) const {
    for (size_t row = 0; row < m_elements.size(); ++row) {
        if (!m_elements[row].isHeading() &&
            m_elements[row].element.element->elementUUID() == elementUUID) {
            return static_cast<int>(row);
        }
    }
    return -1;
}

// Checks the input, turns typed names of listed elements into ticks, then books the ticked
// elements and creates the rest in one transaction. Returns nothing on success and a Refusal
// otherwise. elementField is changed as well: matched names are taken out, and they stay out even
// if the writing then fails.
std::optional<AddElementsForm::Refusal> AddElementsForm::save(QString& elementField,
                                                              const QString& description,
                                                              const QString& notes) {
    const bool anyDepartment =
        std::any_of(m_departments.begin(), m_departments.end(),
                    [](const auto& row) { return row.selectedInAddElement; });
    if (!anyDepartment) {
        return Refusal{translate("Please select at least one department."), true};
    }
    const auto anyTicked = [this] {
        return std::any_of(m_elements.begin(), m_elements.end(), [](const ElementRow& row) {
            return !row.isHeading() && row.element.selectedInAddElement;
        });
    };
    // Either a tick or a name is enough; a blank field is refused only when no element is ticked.
    if (!anyTicked() && trimmedOfSpacesAndLineBreaks(elementField).isEmpty()) {
        return Refusal{translate("Please enter the element."), false};
    }
    // Splits the typed names into known and new. With "Lamp" listed, "Lamp,Rope" ticks Lamp and
    // leaves "Rope" in the field for createNew. Titles must agree exactly here, case included,
    // unlike in the script selection.
    QStringList unmatched;
    if (!elementField.isEmpty()) {
        for (const QString& piece : elementField.split(QLatin1Char(','))) {
            bool matched = false;
            for (ElementRow& row : m_elements) {
                if (!row.isHeading() && row.element.element->title() == piece) {
                    row.element.selectedInAddElement = true;
                    matched = true;
                }
            }
            if (!matched) {
                unmatched.append(piece);
            }
        }
        elementField = unmatched.join(QLatin1Char(','));
    }
    const auto user = m_production.currentUser();
    const Stamps stamps{user ? user->participantUUID() : QString(),
                        user && user->fileOwnerFlag() == 1 ? QString() : permissionsDepartment()};
    // Notifications are collected while writing and sent after the commit, so that receivers do
    // not react to rows that may still be rolled back.
    m_pendingPosts.clear();
    kestrin::Transaction transaction(m_production.database());
    bool ok = true;
    // Asked again because the matching above may have ticked rows since the first check. Both
    // kinds of writing share the transaction, so a failure in createNew also undoes what
    // bookExisting wrote.
    if (anyTicked()) {
        ok = bookExisting(stamps, notes);
    }
    if (ok && !elementField.isEmpty()) {
        ok = createNew(stamps, elementField.split(QLatin1Char(',')), description, notes);
    }
    if (ok) {
        // A commit that reports false still counts as success when the transaction is no longer
        // open afterwards.
        ok = transaction.commit() || !transaction.isOpen();
    } else {
        transaction.rollback();
    }
    if (!ok) {
        // Nothing was kept; the cached records of the file are read again where they are used.
        m_pendingPosts.clear();
        return Refusal{translate("The elements could not be saved. Nothing was added."), false};
    }
    auto& center = kestrin::NotificationCenter::defaultCenter();
    for (const auto& [name, key] : m_pendingPosts) {
        // The queue holds set changes, keyed by scene location, and character changes, keyed by
        // character. A new kind of notification needs its own case here, or it would be sent under
        // the character key.
        const char* keyName = name == kestrin::TRSceneLocationElementsChangedNotification
                                  ? kestrin::kSceneLocationUUIDKey
                                  : kestrin::kCharacterUUIDKey;
        center.post(QString::fromLatin1(name), nullptr, {{QString::fromLatin1(keyName), key}});
    }
    m_pendingPosts.clear();
    return std::nullopt;
}

namespace {

// Writes one element row; false when the insert failed.
bool writeElementRow(kestrin::Production& production, const QString& stripDepartmentUUID,
                     const QString& elementUUID, const QString& notes, const QString& characterUUID,
                     const QString& participantUUID, const QString& ownerDepartment) {
    auto row = kestrin::makeStripDepartmentElement();
    row->setStripDepartmentUUID(stripDepartmentUUID);
    row->setElementUUID(elementUUID);
    row->setNotes(notes);
    // Empty when the element is booked without a particular character.
    row->setCharacterUUID(characterUUID);
    row->setStripDepartmentElementOwnerUUID(participantUUID);
    row->setDepartmentUUID(ownerDepartment);
    return row->insertIntoDatabase(production, true);
}

// Whether the section holds the element (for the character when one is given).
bool sectionHolds(kestrin::Production& production, const QString& section,
                  const QString& elementUUID, const std::optional<QString>& characterUUID) {
    // Without a character, a row for any character counts as present. If the section holds the
    // lamp for character A, the test is true with no character given and false for character B,
    // who can then get a row of their own.
    return characterUUID
               ? kestrin::
                         getStripDepartmentElementForStripDepartmentUUIDForElementUUIDCharacterUUID(
                             production, section, elementUUID, *characterUUID) != nullptr
               : kestrin::getStripDepartmentElementForStripDepartmentUUIDForElementUUID(
                     production, section, elementUUID) != nullptr;
}

// Writes the script passage for the element unless it is tied to that script part already.
bool writeScriptPart(kestrin::Production& production, const kestrin::ElementScriptPart& part,
                     const QString& elementUUID, bool test) {
    // The test is skipped for elements just created, which cannot have a passage yet.
    if (test) {
        kestrin::RetainedRecords<kestrin::ElementScriptPart> present(production);
        kestrin::retainElementScriptPartsForElementUUID(production, present.list(), elementUUID);
        for (const auto& other : present.list()) {
            // Only the script part is compared, not the range, so a second passage from the same
            // part is not stored for an element that already has one there.
            if (other->scriptPartUUID() == part.scriptPartUUID()) {
                return true;
            }
        }
    }
    // Copies the passage into a fresh record instead of inserting the given one, because the same
    // passage may be written for several elements in one save.
    auto row = std::make_shared<kestrin::ElementScriptPart>();
    row->setElementUUID(elementUUID);
    row->setScriptPartUUID(part.scriptPartUUID());
    row->setRangeLocation(part.rangeLocation());
    row->setRangeLength(part.rangeLength());
    row->setSelectedText(part.selectedText());
    return row->insertIntoDatabase(production, true);
}

// The strip's section of the department, made with the next sort order when missing.
kestrin::StripDepartmentPtr sectionOrNew(kestrin::Production& production, const QString& stripUUID,
                                         const QString& departmentUUID) {
    if (auto section = kestrin::getStripDepartmentForStripUUIDForDepartmentUUID(
            production, stripUUID, departmentUUID)) {
        return section;
    }
    // The new section goes to the end of the strip: with a highest sort order of 4 it gets 5. Null
    // is returned only when the insert fails, which callers must treat as a failed save.
    auto section = std::make_shared<kestrin::StripDepartment>();
    section->setStripUUID(stripUUID);
    section->setDepartmentUUID(departmentUUID);
    section->setSortOrder(kestrin::maxStripDepartmentSortOrderForStripUUID(production, stripUUID) +
                          1);
    return section->insertIntoDatabase(production, true) ? section : nullptr;
}

}  // namespace

// Books each ticked element in each ticked department. A strip target is handled here, with one
// row per ticked character and with linked elements; character and set targets go through
// writeTargetElement. False means an insert failed and the caller must roll back.
bool AddElementsForm::bookExisting(const Stamps& stamps, const QString& notes) {
    std::vector<kestrin::ElementPtr> elements;
    for (const ElementRow& row : m_elements) {
        if (!row.isHeading() && row.element.selectedInAddElement) {
            elements.push_back(row.element.element);
        }
    }
    std::vector<QString> departments;
    for (const auto& row : m_departments) {
        if (row.selectedInAddElement) {
            departments.push_back(row.department->departmentUUID());
        }
    }
    if (isStripTarget()) {
        const QString stripUUID = m_target.strip->stripUUID();
        std::vector<std::optional<QString>> characters;
        for (const auto& row : m_characters) {
            if (row.selectedInAddElement) {
                characters.emplace_back(row.character->characterUUID());
            }
        }
        // A single empty entry makes the loop below run once. It matches a row of any character in
        // the test and writes an empty character UUID.
        if (characters.empty()) {
            characters.emplace_back(std::nullopt);  // whatever the character
        }
        for (const auto& element : elements) {
            for (const QString& department : departments) {
                const auto section = kestrin::getStripDepartmentForStripUUIDForDepartmentUUID(
                    m_production, stripUUID, department);
                // Ticked departments are booked only where the strip has a section; none is
                // created for them, in contrast to the departments of linked elements below.
                if (!section) {
                    continue;
                }
                for (const auto& character : characters) {
                    // An element already present is skipped together with its linked elements, so
                    // saving it again does not bring back linked elements removed since.
                    if (sectionHolds(m_production, section->key(), element->elementUUID(),
                                     character)) {
                        continue;
                    }
                    // This runs for every department and character, and the test passed as true
                    // keeps the passage to one row. Two departments and two characters can give
                    // four element rows but still a single passage.
                    if (m_target.elementScriptPart &&
                        !writeScriptPart(m_production, *m_target.elementScriptPart,
                                         element->elementUUID(), true)) {
                        return false;
                    }
                    const QString characterUUID = character.value_or(QString());
                    if (!writeElementRow(m_production, section->key(), element->elementUUID(),
                                         notes, characterUUID, stamps.participantUUID,
                                         stamps.ownerDepartment)) {
                        return false;
                    }
                    // Linked elements travel along, under the same test, and only when live.
                    kestrin::RetainedRecords<kestrin::ElementLink> links(m_production);
                    kestrin::retainElementLinksForLinkedFromElementUUID(m_production, links.list(),
                                                                        element->elementUUID());
                    for (const auto& link : links.list()) {
                        const auto linked = kestrin::getRecordForUUID<kestrin::Element>(
                            m_production, link->linkedElementUUID());
                        if (!linked || linked->deletedFlag() != 0) {
                            continue;
                        }
                        // A linked element goes to its own default departments, not the ticked
                        // one: a ticked costume linked to a prop puts the prop in the prop's
                        // departments. Links of the linked element are not followed further.
                        kestrin::RetainedRecords<kestrin::ElementDepartment> defaults(m_production);
                        kestrin::retainElementDepartmentsForElementUUID(
                            m_production, defaults.list(), linked->elementUUID());
                        for (const auto& linkedDepartment : defaults.list()) {
                            const auto target = sectionOrNew(m_production, stripUUID,
                                                             linkedDepartment->departmentUUID());
                            if (!target) {
                                return false;
                            }
                            if (sectionHolds(m_production, target->key(), linked->elementUUID(),
                                             character)) {
                                continue;
                            }
                            // The typed notes belong to the ticked element, so the linked one gets
                            // none; it does keep the same character and owner stamps.
                            if (!writeElementRow(m_production, target->key(), linked->elementUUID(),
                                                 QString(), characterUUID, stamps.participantUUID,
                                                 stamps.ownerDepartment)) {
                                return false;
                            }
                        }
                    }
                }
            }
        }
        return true;
    }
    // Collected once, since the strips depend only on the target and not on the element or
    // department.
    const QStringList stripUUIDs = targetStripUUIDs();
    for (const auto& element : elements) {
        for (const QString& department : departments) {
            if (!writeTargetElement(stamps, element->elementUUID(), department, notes, stripUUIDs,
                                    true)) {
                return false;
            }
        }
    }
    return true;
}

// Finds the strips a character appears on, or those of the set. The result is empty for a strip
// target and for a character or set not on any strip; in the latter case writeTargetElement still
// stores the default.
QStringList AddElementsForm::targetStripUUIDs() {
    QStringList stripUUIDs;
    if (isCharacterTarget()) {
        kestrin::RetainedRecords<kestrin::StripCharacter> onStrips(m_production);
        kestrin::retainStripCharactersForCharacterUUID(m_production, onStrips.list(),
                                                       m_target.character->characterUUID());
        for (const auto& onStrip : onStrips.list()) {
            stripUUIDs.append(onStrip->stripUUID());
        }
    } else if (isSetTarget()) {
        kestrin::RetainedRecords<kestrin::Strip> strips(m_production);
        kestrin::retainStripsForSceneLocationUUID(m_production, strips.list(),
                                                  m_target.sceneLocation->sceneLocationUUID());
        for (const auto& strip : strips.list()) {
            stripUUIDs.append(strip->stripUUID());
        }
    }
    return stripUUIDs;
}

// Stores the element as a default of the character or set for one department, then adds it to that
// department's section on the given strips. Must not be called for a strip target, as it
// dereferences the character or the scene location. existing is false for elements just created,
// which need no test for duplicates.
bool AddElementsForm::writeTargetElement(const Stamps& stamps, const QString& elementUUID,
                                         const QString& department, const QString& notes,
                                         const QStringList& stripUUIDs, bool existing) {
    const bool character = isCharacterTarget();
    const QString characterUUID = character ? m_target.character->characterUUID() : QString();
    const QString setUUID = character ? QString() : m_target.sceneLocation->sceneLocationUUID();
    if (character) {
        // When the default already exists nothing more is done, not even on the strips, and this
        // counts as success.
        if (existing &&
            kestrin::
                characterElementDepartmentExistsForCharacterUUIDForElementUUIDForDepartmentUUID(
                    m_production, characterUUID, elementUUID, department)) {
            return true;
        }
        auto record = std::make_shared<kestrin::CharacterElementDepartment>();
        record->setCharacterUUID(characterUUID);
        record->setElementUUID(elementUUID);
        record->setDepartmentUUID(department);
        record->setDepartmentOwnerUUID(stamps.ownerDepartment);
        record->setCharacterElementDepartmentOwnerUUID(stamps.participantUUID);
        if (!record->insertIntoDatabase(m_production, true)) {
            return false;
        }
    } else {
        if (existing &&
            kestrin::
                sceneLocationElementDepartmentExistsForSceneLocationUUIDForElementUUIDForDepartmentUUID(
                    m_production, setUUID, elementUUID, department)) {
            return true;
        }
        auto record = std::make_shared<kestrin::SceneLocationElementDepartment>();
        record->setSceneLocationUUID(setUUID);
        record->setElementUUID(elementUUID);
        record->setDepartmentUUID(department);
        record->setDepartmentOwnerUUID(stamps.ownerDepartment);
        record->setSceneLocationElementDepartmentOwnerUUID(stamps.participantUUID);
        if (!record->insertIntoDatabase(m_production, true)) {
            return false;
        }
    }
    // On a character's strips only a row for that same character counts as present; on a set's
    // strips a row for any character does.
    const std::optional<QString> rowCharacter =
        character ? std::optional<QString>(characterUUID) : std::nullopt;
    for (const QString& stripUUID : stripUUIDs) {
        const auto section = kestrin::getStripDepartmentForStripUUIDForDepartmentUUID(
            m_production, stripUUID, department);
        // Strips without a section for the department are passed over, not given one.
        if (!section ||
            (existing && sectionHolds(m_production, section->key(), elementUUID, rowCharacter))) {
            continue;
        }
        if (!writeElementRow(m_production, section->key(), elementUUID, notes, characterUUID,
                             stamps.participantUUID, stamps.ownerDepartment)) {
            return false;
        }
        // Queued once per row written: two elements in one department on three strips can give six
        // entries with the same key. Rows of newly created elements queue nothing.
        if (existing) {
            m_pendingPosts.emplace_back(character
                                            ? kestrin::TRStripCharacterElementsChangedNotification
                                            : kestrin::TRSceneLocationElementsChangedNotification,
                                        character ? characterUUID : setUUID);
        }
    }
    return true;
}

// Creates an element for each name, links it to every ticked department and books it on the strip
// or through writeTargetElement. The first failed insert ends the work with false, and the caller
// rolls everything back.
bool AddElementsForm::createNew(const Stamps& stamps, const QStringList& names,
                                const QString& description, const QString& notes) {
    std::vector<QString> departments;
    for (const auto& row : m_departments) {
        if (row.selectedInAddElement) {
            departments.push_back(row.department->departmentUUID());
        }
    }
    std::vector<QString> characters;
    for (const auto& row : m_characters) {
        if (row.selectedInAddElement) {
            characters.push_back(row.character->characterUUID());
        }
    }
    const QStringList stripUUIDs = isStripTarget() ? QStringList() : targetStripUUIDs();
    for (const QString& piece : names) {
        // Blank pieces come from input such as "Rope,,Ladder" or a trailing comma, and from a
        // field of spaces that was accepted because an element was ticked.
        if (trimmedOfSpacesAndLineBreaks(piece).isEmpty()) {
            continue;
        }
        auto element = std::make_shared<kestrin::Element>();
        element->setProductionUUID(m_production.productionUUID());
        element->setElementOwnerUUID(stamps.participantUUID);
        element->setDepartmentUUID(stamps.ownerDepartment);
        // Takes off the space people type after a comma: "Rope, Ladder" gives the titles "Rope"
        // and "Ladder".
        element->setTitle(trimmedOfSpacesAndTabs(piece));
        element->setDescription(description);
        if (!element->insertIntoDatabase(m_production, true)) {
            return false;
        }
        const QString elementUUID = element->elementUUID();
        if (isStripTarget() && m_target.elementScriptPart &&
            !writeScriptPart(m_production, *m_target.elementScriptPart, elementUUID, false)) {
            return false;
        }
        for (const QString& department : departments) {
            // This link is the default that bookExisting later reads when the element travels
            // along with another one. It is written before the section is looked up, so it remains
            // even if the strip has no section for the department.
            auto link = std::make_shared<kestrin::ElementDepartment>();
            link->setElementUUID(elementUUID);
            link->setDepartmentUUID(department);
            if (!link->insertIntoDatabase(m_production, true)) {
                return false;
            }
            if (isStripTarget()) {
                const auto section = kestrin::getStripDepartmentForStripUUIDForDepartmentUUID(
                    m_production, m_target.strip->stripUUID(), department);
                if (!section) {
                    continue;
                }
                // Without ticked characters one row with an empty character UUID is written; with
                // two ticked, each gets a row. No test for duplicates is needed, because the
                // element is new.
                const std::vector<QString> rowCharacters =
                    characters.empty() ? std::vector<QString>{QString()} : characters;
                for (const QString& characterUUID : rowCharacters) {
                    if (!writeElementRow(m_production, section->key(), elementUUID, notes,
                                         characterUUID, stamps.participantUUID,
                                         stamps.ownerDepartment)) {
                        return false;
                    }
                }
            } else if (!writeTargetElement(stamps, elementUUID, department, notes, stripUUIDs,
                                           false)) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace tarvo
