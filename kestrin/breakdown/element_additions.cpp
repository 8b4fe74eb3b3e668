// Elements booked and made on a strip, a character or a set, as writes of one unit of work.

#include "kestrin/breakdown/element_additions.h"

#include "kestrin/breakdown/breakdown_changes.h"
#include "kestrin/breakdown/character_element_department_repository.h"
#include "kestrin/breakdown/element_department_repository.h"
#include "kestrin/breakdown/element_link_repository.h"
#include "kestrin/breakdown/element_script_part_repository.h"
#include "kestrin/breakdown/scene_location_element_department_repository.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/text_trimming.h"
#include "kestrin/records/character_element_department.h"
#include "kestrin/records/element.h"
#include "kestrin/records/element_department.h"
#include "kestrin/records/element_link.h"
#include "kestrin/records/scene_location_element_department.h"
#include "kestrin/records/strip.h"
#include "kestrin/records/strip_character.h"
#include "kestrin/strips/strip_character_repository.h"
#include "kestrin/strips/strip_department_element_repository.h"
#include "kestrin/strips/strip_department_repository.h"
#include "kestrin/strips/strip_repository.h"

#include <optional>

namespace kestrin {

namespace {

// Carries out one request against one unit of work. The target is a strip if the request names
// one, otherwise a character if it names one, otherwise the set. Every bool method that writes
// returns false only when a write did not succeed, and callers pass that straight up; an element
// already in place or a section that does not exist is a skip, not a failure. It keeps references
// to the request and the unit of work, so both must outlive it.
class Addition {
public:
    Addition(Production& production, const ElementsToAdd& request, UnitOfWork& work)
        : m_production(production), m_request(request), m_work(work) {}

    bool bookExisting();
    bool createNew();

private:
    // A strip wins over a character: a request with both UUIDs filled is handled as a strip
    // target, and characterUUID is then not read.
    bool isStripTarget() const { return !m_request.stripUUID.isEmpty(); }
    bool isCharacterTarget() const {
        return !isStripTarget() && !m_request.characterUUID.isEmpty();
    }
    // Adds the request's stamps to every booking. Notes and character are both plain QStrings next
    // to each other, so swapping them would still compile.
    bool book(const QString& section, const QString& elementUUID, const QString& notes,
              const QString& characterUUID) {
        return bookElementOnSection(m_production, section, elementUUID, notes, characterUUID,
                                    m_request.stamps, m_work);
    }
    bool sectionHolds(const QString& section, const QString& elementUUID,
                      const std::optional<QString>& characterUUID);
    bool writeScriptPart(const QString& elementUUID, bool test);
    QStringList targetStripUUIDs();
    bool writeTargetElement(const QString& elementUUID, const QString& department,
                            const QStringList& stripUUIDs, bool existing);

    Production& m_production;
    const ElementsToAdd& m_request;
    UnitOfWork& m_work;
};

// Whether the section holds the element (for the character when one is given).
bool Addition::sectionHolds(const QString& section, const QString& elementUUID,
                            const std::optional<QString>& characterUUID) {
    // No value and an empty text differ here: with no value a row for any character counts as
    // held, while an empty text is passed on as the character to match.
    return characterUUID
               ? getStripDepartmentElementForStripDepartmentUUIDForElementUUIDCharacterUUID(
                     m_production, section, elementUUID, *characterUUID) != nullptr
               : getStripDepartmentElementForStripDepartmentUUIDForElementUUID(
                     m_production, section, elementUUID) != nullptr;
}

// Writes the script passage for the element unless it is tied to that script part already.
bool Addition::writeScriptPart(const QString& elementUUID, bool test) {
    // Dereferenced without a test, so callers check m_request.scriptPart first.
    const ElementScriptPart& part = *m_request.scriptPart;
    // bookExisting can come here several times for one element, once per section and character, so
    // it asks for the test. createNew passes false, since nothing can be tied to an element it has
    // just made.
    if (test) {
        RetainedRecords<ElementScriptPart> present(m_production);
        retainElementScriptPartsForElementUUID(m_production, present.list(), elementUUID);
        for (const auto& other : present.list()) {
            if (other->scriptPartUUID() == part.scriptPartUUID()) {
                return true;
            }
        }
    }
    auto row = std::make_shared<ElementScriptPart>();
    row->setElementUUID(elementUUID);
    row->setScriptPartUUID(part.scriptPartUUID());
    row->setRangeLocation(part.rangeLocation());
    row->setRangeLength(part.rangeLength());
    row->setSelectedText(part.selectedText());
    return m_work.insert(row);
}

// Books elements that already exist, testing first whether each is there, so repeating a request
// does not double its rows. On a strip it works per element, department and character: 2 elements,
// 3 departments and 2 characters give up to 12 bookings, linked elements not counted. For a
// character or set it hands each element and department to writeTargetElement.
bool Addition::bookExisting() {
    if (isStripTarget()) {
        const QString& stripUUID = m_request.stripUUID;
        std::vector<std::optional<QString>> characters(m_request.characterUUIDs.begin(),
                                                       m_request.characterUUIDs.end());
        // Without this entry the character loop below would not run at all, and a request naming
        // no characters would book nothing.
        if (characters.empty()) {
            characters.emplace_back(std::nullopt);  // whatever the character
        }
        for (const QString& elementUUID : m_request.elementUUIDs) {
            for (const QString& department : m_request.departmentUUIDs) {
                const auto section = getStripDepartmentForStripUUIDForDepartmentUUID(
                    m_production, stripUUID, department);
                // Requested elements go only into sections the strip already has; linked elements
                // further down may get a new section.
                if (!section) {
                    continue;
                }
                for (const auto& character : characters) {
                    // The skip also passes over the script passage and the linked elements, so an
                    // element already held does not bring its links along again.
                    if (sectionHolds(section->key(), elementUUID, character)) {
                        continue;
                    }
                    if (m_request.scriptPart && !writeScriptPart(elementUUID, true)) {
                        return false;
                    }
                    // With no character named, the test above accepts a row of any character, but
                    // the row written carries an empty one.
                    const QString characterUUID = character.value_or(QString());
                    if (!book(section->key(), elementUUID, m_request.notes, characterUUID)) {
                        return false;
                    }
                    // Linked elements travel along, under the same test, and only when live.
                    RetainedRecords<ElementLink> links(m_production);
                    // Links are followed one step only: the links of a linked element are not
                    // read, so two elements linked to each other cannot make this run in circles.
                    retainElementLinksForLinkedFromElementUUID(m_production, links.list(),
                                                               elementUUID);
                    for (const auto& link : links.list()) {
                        const auto linked =
                            getRecordForUUID<Element>(m_production, link->linkedElementUUID());
                        if (!linked || linked->deletedFlag() != 0) {
                            continue;
                        }
                        RetainedRecords<ElementDepartment> defaults(m_production);
                        // A linked element goes into its own departments, not the requested ones;
                        // one without any department is not booked.
                        retainElementDepartmentsForElementUUID(m_production, defaults.list(),
                                                               linked->elementUUID());
                        for (const auto& linkedDepartment : defaults.list()) {
                            const auto target =
                                stripDepartmentOrNew(m_production, stripUUID,
                                                     linkedDepartment->departmentUUID(), m_work);
                            // Unlike the missing section of a requested element, no section here
                            // counts as a failure and ends the run.
                            if (!target) {
                                return false;
                            }
                            if (sectionHolds(target->key(), linked->elementUUID(), character)) {
                                continue;
                            }
                            // The request's notes belong to the requested elements, so the linked
                            // row gets empty ones.
                            if (!book(target->key(), linked->elementUUID(), QString(),
                                      characterUUID)) {
                                return false;
                            }
                        }
                    }
                }
            }
        }
        return true;
    }
    // Read once before the loops, because the strips depend on the target alone and not on element
    // or department.
    const QStringList stripUUIDs = targetStripUUIDs();
    for (const QString& elementUUID : m_request.elementUUIDs) {
        for (const QString& department : m_request.departmentUUIDs) {
            if (!writeTargetElement(elementUUID, department, stripUUIDs, true)) {
                return false;
            }
        }
    }
    return true;
}

// The strips of the character or set.
QStringList Addition::targetStripUUIDs() {
    QStringList stripUUIDs;
    if (isCharacterTarget()) {
        RetainedRecords<StripCharacter> onStrips(m_production);
        retainStripCharactersForCharacterUUID(m_production, onStrips.list(),
                                              m_request.characterUUID);
        for (const auto& onStrip : onStrips.list()) {
            stripUUIDs.append(onStrip->stripUUID());
        }
    } else if (!m_request.sceneLocationUUID.isEmpty()) {
        RetainedRecords<Strip> strips(m_production);
        retainStripsForSceneLocationUUID(m_production, strips.list(), m_request.sceneLocationUUID);
        for (const auto& strip : strips.list()) {
            stripUUIDs.append(strip->stripUUID());
        }
    }
    return stripUUIDs;
}

// The character's or set's record of the element in the department, then the element's row in
// that department's section of each of the strips.
bool Addition::writeTargetElement(const QString& elementUUID, const QString& department,
                                  const QStringList& stripUUIDs, bool existing) {
    const bool character = isCharacterTarget();
    const QString characterUUID = character ? m_request.characterUUID : QString();
    const QString setUUID = character ? QString() : m_request.sceneLocationUUID;
    const BookingStamps& stamps = m_request.stamps;
    if (character) {
        // A record already present ends the call before the strips are visited, so strips whose
        // section lacks the element do not get it here.
        if (existing &&
            characterElementDepartmentExistsForCharacterUUIDForElementUUIDForDepartmentUUID(
                m_production, characterUUID, elementUUID, department)) {
            return true;
        }
        auto record = std::make_shared<CharacterElementDepartment>();
        record->setCharacterUUID(characterUUID);
        record->setElementUUID(elementUUID);
        record->setDepartmentUUID(department);
        record->setDepartmentOwnerUUID(stamps.ownerDepartment);
        record->setCharacterElementDepartmentOwnerUUID(stamps.participantUUID);
        if (!m_work.insert(record)) {
            return false;
        }
    } else {
        if (existing &&
            sceneLocationElementDepartmentExistsForSceneLocationUUIDForElementUUIDForDepartmentUUID(
                m_production, setUUID, elementUUID, department)) {
            return true;
        }
        auto record = std::make_shared<SceneLocationElementDepartment>();
        record->setSceneLocationUUID(setUUID);
        record->setElementUUID(elementUUID);
        record->setDepartmentUUID(department);
        record->setDepartmentOwnerUUID(stamps.ownerDepartment);
        record->setSceneLocationElementDepartmentOwnerUUID(stamps.participantUUID);
        if (!m_work.insert(record)) {
            return false;
        }
    }
    // For a character only that character's row counts as held; for a set a row of any character
    // does. If a section holds the element for character A, a call for character B still adds a
    // row, while a call for the set skips the section.
    const std::optional<QString> rowCharacter =
        character ? std::optional<QString>(characterUUID) : std::nullopt;
    for (const QString& stripUUID : stripUUIDs) {
        const auto section =
            getStripDepartmentForStripUUIDForDepartmentUUID(m_production, stripUUID, department);
        // The null test must come first, as sectionHolds needs the section's key.
        if (!section || (existing && sectionHolds(section->key(), elementUUID, rowCharacter))) {
            continue;
        }
        if (!book(section->key(), elementUUID, m_request.notes, characterUUID)) {
            return false;
        }
        // Queued only after a strip was booked, so an element that met no open section announces
        // nothing. For new elements nothing is queued here.
        if (existing) {
            if (character) {
                m_work.emitAfterCommit(&BreakdownChanges::stripCharacterElementsChanged,
                                       characterUUID);
            } else {
                m_work.emitAfterCommit(&BreakdownChanges::sceneLocationElementsChanged, setUUID);
            }
        }
    }
    return true;
}

// Makes one element per title and books it without testing for rows already there, since its UUID
// is new.
bool Addition::createNew() {
    const std::vector<QString>& characters = m_request.characterUUIDs;
    const QStringList stripUUIDs = isStripTarget() ? QStringList() : targetStripUUIDs();
    for (const QString& piece : m_request.newTitles) {
        // A piece of nothing but whitespace makes no element: "Lamp", " ", "Rug" gives two.
        if (piece.trimmed().isEmpty()) {
            continue;
        }
        auto element = std::make_shared<Element>();
        element->setProductionUUID(m_production.productionUUID());
        element->setElementOwnerUUID(m_request.stamps.participantUUID);
        // The element's own department is the owner's; the requested departments are tied to it by
        // the ElementDepartment rows below.
        element->setDepartmentUUID(m_request.stamps.ownerDepartment);
        element->setTitle(trimmedOfSpacesAndTabs(piece));
        element->setDescription(m_request.description);
        if (!m_work.insert(element)) {
            return false;
        }
        const QString elementUUID = element->elementUUID();
        // Stands outside the department loop because it writes untested: inside, three departments
        // would give three passages. Character and set targets write no passage.
        if (isStripTarget() && m_request.scriptPart && !writeScriptPart(elementUUID, false)) {
            return false;
        }
        for (const QString& department : m_request.departmentUUIDs) {
            // Written even when the strip has no section for the department. bookExisting reads
            // these rows to place an element that comes along as a link.
            auto link = std::make_shared<ElementDepartment>();
            link->setElementUUID(elementUUID);
            link->setDepartmentUUID(department);
            if (!m_work.insert(link)) {
                return false;
            }
            if (isStripTarget()) {
                const auto section = getStripDepartmentForStripUUIDForDepartmentUUID(
                    m_production, m_request.stripUUID, department);
                if (!section) {
                    continue;
                }
                // One row with an empty character when none is named, otherwise one row per
                // character.
                const std::vector<QString> rowCharacters =
                    characters.empty() ? std::vector<QString>{QString()} : characters;
                for (const QString& characterUUID : rowCharacters) {
                    if (!book(section->key(), elementUUID, m_request.notes, characterUUID)) {
                        return false;
                    }
                }
            } else if (!writeTargetElement(elementUUID, department, stripUUIDs, false)) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace

// Existing elements come first, and new ones are made only if that succeeded. On failure it
// returns false without undoing earlier writes, which leaves the unit of work to the caller. A
// request with neither elements nor titles writes nothing and returns the state the unit already
// had.
bool addElementsToBreakdown(Production& production, const ElementsToAdd& request,
                            UnitOfWork& work) {
    Addition addition(production, request, work);
    if (!request.elementUUIDs.empty() && !addition.bookExisting()) {
        return false;
    }
    if (!request.newTitles.isEmpty() && !addition.createNew()) {
        return false;
    }
    return work.ok();
}

}  // namespace kestrin
