/*
 * Builds the flat list a scene's breakdown is shown from, and gives its records back afterwards.
 * The characters come first, each followed by items that gather elements by department; then come
 * the sections, each with its elements and notes. A scene without sections first gets default ones
 * written to the database, so building the list can change data. Most records are retained into
 * plain lists and stay held through the entities, so a filled list should go to the release
 * function once it's no longer needed.
 */
#include "kestrin/scenes/scene_breakdown.h"

#include "kestrin/breakdown/character_element_department_repository.h"
#include "kestrin/breakdown/strip_department_finders.h"
#include "kestrin/cast/character_in_scene_repository.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/core/transaction.h"
#include "kestrin/crew/department_repository.h"
#include "kestrin/notes/note_repository.h"
#include "kestrin/records/department.h"
#include "kestrin/records/element.h"
#include "kestrin/records/participant.h"
#include "kestrin/strips/strip_department_element_repository.h"
#include "kestrin/strips/strip_department_repository.h"

namespace kestrin {

namespace {

QString titleOf(Production& production, const QString& elementUUID) {
    const auto element = getRecordForUUID<Element>(production, elementUUID);
    // An element that can't be found gives an empty title instead of stopping the list.
    return element ? element->title() : QString();
}

QString departmentTitle(Production& production, const QString& departmentUUID) {
    const auto department = getRecordForUUID<Department>(production, departmentUUID);
    return department ? department->title() : QString();
}

// " Coat, Hat": each title after a blank, with "," between.
QString elementTitles(const QStringList& titles) {
    QStringList parts;
    for (const QString& title : titles) {
        // The blank belongs to the title, not to the separator, so the result can follow
        // "Costumes:" or a further "," directly and read "Costumes: Coat, Hat".
        parts.append(QStringLiteral(" %1").arg(title));
    }
    return parts.join(QLatin1Char(','));
}

void sortSections(Production& production, RecordList<StripDepartment>& sections) {
    mergeSort(sections,
              [&production](const StripDepartmentPtr& later, const StripDepartmentPtr& earlier) {
                  return sortByDepartmentSortOrder(production, *later, *earlier) < 0;
              });
}

// Items of the character's own elements, one per department not used yet by an earlier item.
void appendOwnElementItems(Production& production, std::vector<BreakdownEntity>& entities,
                           const CharacterInScene& link, QStringList& usedDepartments) {
    RetainedRecords<CharacterElementDepartment> rows(production);
    retainCharacterElementDepartmentsForCharacterUUID(production, rows.list(),
                                                      link.characterUUID());
    sortWithComparison(rows.list(), sortByDepartmentSortOrderElementTitle);
    for (const auto& row : rows) {
        const auto department = getRecordForUUID<Department>(production, row->departmentUUID());
        // The first row of a department makes the item for all its rows, so the following ones are
        // skipped here. Rows whose department no longer exists are left out.
        if (!department || usedDepartments.contains(department->departmentUUID())) {
            continue;
        }
        usedDepartments.append(department->departmentUUID());
        CharacterSceneDepartment item;
        item.characterInSceneUUID = link.characterInSceneUUID();
        item.departmentUUID = department->departmentUUID();
        QStringList titles;
        // Goes through all rows again to collect the department's elements. Coat and Hat under
        // Costumes and Sword under Props make two items, "Costumes: Coat, Hat" and "Props: Sword".
        for (const auto& other : rows) {
            if (other->departmentUUID() == item.departmentUUID) {
                item.characterElements.push_back(other);
                titles.append(titleOf(production, other->elementUUID()));
            }
        }
        item.deparmentAndElements =
            QStringLiteral("%1:").arg(department->title()) + elementTitles(titles);
        entities.emplace_back(std::move(item));
    }
}

// The scene's elements of each section tied to the character, merged into the character's item
// of that department or making one.
void appendSceneElementItems(Production& production, std::vector<BreakdownEntity>& entities,
                             const CharacterInScene& link,
                             const RecordList<StripDepartment>& sections) {
    for (const auto& section : sections) {
        // A plain list on purpose: the records have to stay retained after this function, since
        // the items keep them until releaseBreakdownEntities.
        RecordList<StripDepartmentElement> rows;
        retainStripDepartmentElementsForStripDepartmentUUIDForCharacterUUID(
            production, rows, section->stripDepartmentUUID(), link.characterUUID());
        if (rows.empty()) {
            continue;
        }
        sortByElementTitle(rows);
        QStringList titles;
        for (const auto& row : rows) {
            titles.append(titleOf(production, row->elementUUID()));
        }
        // Points into the entities vector, so it holds only until the vector grows; it's used up
        // before anything is appended.
        CharacterSceneDepartment* existing = nullptr;
        for (auto& entity : entities) {
            auto* item = std::get_if<CharacterSceneDepartment>(&entity);
            // Both UUIDs must match, because the list already holds the items of earlier
            // characters for the same departments.
            if (item && item->characterInSceneUUID == link.characterInSceneUUID() &&
                item->departmentUUID == section->departmentUUID()) {
                existing = item;
                break;
            }
        }
        if (existing) {
            existing->stripDepartmentElements.insert(existing->stripDepartmentElements.end(),
                                                     rows.begin(), rows.end());
            // The titles begin with a blank, so "Costumes: Coat" and Hat become "Costumes: Coat,
            // Hat".
            existing->deparmentAndElements += QStringLiteral(",") + elementTitles(titles);
            continue;
        }
        CharacterSceneDepartment item;
        item.characterInSceneUUID = link.characterInSceneUUID();
        // The same record as the section's own entity further down; it was retained once, so the
        // release counts it there and not through the item.
        item.stripDepartment = section;
        // The titles were read before this, as the rows are empty after the move.
        item.stripDepartmentElements = std::move(rows);
        item.deparmentAndElements =
            QStringLiteral("%1:").arg(departmentTitle(production, section->departmentUUID())) +
            elementTitles(titles);
        entities.emplace_back(std::move(item));
    }
}

// The scene's default breakdown sections, from the master departments marked for scenes.
bool addDefaultSections(Production& production, RecordList<StripDepartment>& sections,
                        const QString& sceneUUID, MasterData& masterData) {
    // Covers new departments and sections together: a failure at any master leaves neither in the
    // database.
    Transaction transaction(production.database());
    RetainedRecords<MasterDepartment> masters(masterData);
    retainMasterDepartmentsToIncludeInScenes(masterData, masters.list());
    sortWithComparison(masters.list(), sortBySortOrder);
    RetainedRecords<Department> departments(production);
    departments.retainAll();
    sortWithComparison(departments.list(), sortBySortOrder);
    const qint64 newSortOrder = static_cast<qint64>(departments.size()) + 1;
    const auto user = production.currentUser();
    // Kept apart from the caller's list, which gets the sections only after the commit has
    // succeeded.
    RecordList<StripDepartment> added;
    for (const auto& master : masters) {
        DepartmentPtr department;
        for (const auto& candidate : departments) {
            // Departments are matched by title without regard to case, so a master "Props" uses
            // the production's "PROPS" and no second department is made.
            if (QString::compare(candidate->title(), master->title(), Qt::CaseInsensitive) == 0) {
                department = candidate;
                break;
            }
        }
        if (!department) {
            department = std::make_shared<Department>();
            copyFromMasterDepartment(*department, *master);
            department->setProductionUUID(production.productionUUID());
            department->setSortOrder(newSortOrder);
            if (!department->insertIntoDatabase(production, true)) {
                return false;
            }
        }
        auto section = std::make_shared<StripDepartment>();
        section->setStripUUID(sceneUUID);
        section->setDepartmentUUID(department->departmentUUID());
        // The order is copied from the department when the section is made, so the department has
        // to be settled first, whether found or newly inserted.
        section->setSortOrder(department->sortOrder());
        section->setStripDepartmentOwnerDepartmentUUID(user ? user->departmentUUID() : QString());
        if (!section->insertIntoDatabase(production, true)) {
            return false;
        }
        added.push_back(section);
    }
    if (!transaction.commit()) {
        return false;
    }
    sections.insert(sections.end(), added.begin(), added.end());
    return true;
}

}  // namespace

bool retainBreakdownEntitiesForSceneUUID(Production& production,
                                         std::vector<BreakdownEntity>& entities,
                                         const QString& sceneUUID, MasterData& masterData,
                                         const QString& tarvoSystemUserUUID) {
    RecordList<StripDepartment> sections;
    retainStripDepartmentsForStripUUID(production, sections, sceneUUID);
    sortSections(production, sections);
    // Defaults are added only when the scene has no section at all; a scene with even one keeps
    // what it has. If adding fails, entities hasn't been touched yet.
    if (sections.empty() && !addDefaultSections(production, sections, sceneUUID, masterData)) {
        return false;
    }

    // The list opens with a blank Character that isn't a record of the scene, even when the scene
    // has no characters. Code that walks the list by index has to allow for it.
    entities.emplace_back(std::make_shared<Character>());
    RecordList<CharacterInScene> links;
    retainCharacterInScenesForSceneUUID(production, links, sceneUUID);
    sortWithComparison(links, sortByCharacterNumber);
    // Started once per call: a department gives an own-elements item to the first character
    // only; later characters reach it through the scene's elements.
    QStringList usedDepartments;
    for (const auto& link : links) {
        entities.emplace_back(link);
        // Own elements go before scene elements because the second call looks for items the first
        // one made and adds to them.
        appendOwnElementItems(production, entities, *link, usedDepartments);
        appendSceneElementItems(production, entities, *link, sections);
    }

    // An element tied to a character shows up again here: the character's item lists it, and so
    // does its section.
    for (const auto& section : sections) {
        entities.emplace_back(section);
        RecordList<StripDepartmentElement> elements;
        retainStripDepartmentElementsForStripDepartmentUUID(production, elements,
                                                            section->stripDepartmentUUID());
        sortByElementTitle(elements);
        for (const auto& element : elements) {
            entities.emplace_back(element);
        }
        RecordList<Note> notes;
        retainNotesForEntityUUIDNoteOwnerUUID(production, notes, section->stripDepartmentUUID(),
                                              tarvoSystemUserUUID);
        sortWithComparison(notes, sortBySortOrder);
        // The notes heading is added only when there are notes, so it's always followed by at
        // least one.
        if (!notes.empty()) {
            entities.emplace_back(BreakdownNotesHeading{});
            for (const auto& note : notes) {
                entities.emplace_back(note);
            }
        }
    }
    return true;
}

// Sorts the entities back into one list per record type and releases each list in one call. The
// blank Character and the notes headings were never retained and are passed over. An element
// listed under both a character and its section was retained twice, so it's collected twice and
// released once for each.
void releaseBreakdownEntities(Production& production, std::vector<BreakdownEntity>& entities) {
    RecordList<CharacterInScene> links;
    RecordList<StripDepartment> sections;
    RecordList<StripDepartmentElement> elements;
    RecordList<Note> notes;
    for (const auto& entity : entities) {
        if (const auto* link = std::get_if<CharacterInScenePtr>(&entity)) {
            links.push_back(*link);
        } else if (const auto* item = std::get_if<CharacterSceneDepartment>(&entity)) {
            // Only the scene's elements are collected; the item's characterElements were read
            // through a RetainedRecords list when the item was built.
            elements.insert(elements.end(), item->stripDepartmentElements.begin(),
                            item->stripDepartmentElements.end());
        } else if (const auto* section = std::get_if<StripDepartmentPtr>(&entity)) {
            sections.push_back(*section);
        } else if (const auto* element = std::get_if<StripDepartmentElementPtr>(&entity)) {
            elements.push_back(*element);
        } else if (const auto* note = std::get_if<NotePtr>(&entity)) {
            notes.push_back(*note);
        }
    }
    releaseRecords(production, links, false);
    releaseRecords(production, sections, false);
    releaseRecords(production, elements, false);
    releaseRecords(production, notes, false);
    // Emptied last, so that a second call with the same vector finds nothing to release.
    entities.clear();
}

}  // namespace kestrin
