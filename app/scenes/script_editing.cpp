// The paragraph editor's writes.

#include "app/scenes/script_editing.h"

#include "app/common/production_lists.h"
#include "kestrin/breakdown/scene_location_repository.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/core/record_change.h"
#include "kestrin/core/search_text.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/records/day_night.h"
#include "kestrin/records/int_ext.h"
#include "kestrin/records/scene_location.h"
#include "kestrin/scenes/scene_field_edits.h"
#include "kestrin/scenes/scene_record.h"
#include "kestrin/scenes/script_element_repository.h"
#include "kestrin/scenes/script_paragraph_edits.h"
#include "kestrin/scenes/script_part_repository.h"
#include "kestrin/strips/character_record.h"
#include "kestrin/type_lists/pick_list_repository.h"

namespace tarvo {

namespace {

using kestrin::ScriptPart;

// Edits the paragraphs and heading entries of one scene. A session holds the production's
// characters from its construction and the scene's paragraphs from setScene(), and gives both back
// when it goes. Writes go through kestrin first, and m_parts and m_changesToScript are brought up
// to date only once a write has succeeded, so a refused write leaves the list as it was. Deleting
// and moving work only on paragraphs found in m_parts, so a scene must be loaded before them.
constexpr qint64 kSegmentTypes[] = {kestrin::kPartAction, kestrin::kPartDialogue,
                                    kestrin::kPartDualDialogue, kestrin::kPartTransition};

kestrin::SceneTextColumn columnOf(HeadingEntry entry) {
    switch (entry) {
        case HeadingEntry::IntExt:
            return kestrin::SceneTextColumn::IntExt;
        case HeadingEntry::Set:
            return kestrin::SceneTextColumn::SceneLocation;
        case HeadingEntry::DayNight:
            return kestrin::SceneTextColumn::DayNight;
    }
    // Reached only by a value outside the three enumerators. The switch has no default, so a
    // compiler can warn when a new entry is left out of it.
    return kestrin::SceneTextColumn::IntExt;
}

// The entry at a position of the production's kept list, or none.
template <class R>
std::shared_ptr<R> entryAt(kestrin::Production& production, int index) {
    const auto list = keptList<R>(production);
    // The sign is tested before the cast to size_t, which would turn -1 into a huge position. An
    // index outside the list answers null, which chooseHeadingEntry() takes as nothing chosen.
    return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<size_t>(index)]
                                                               : nullptr;
}

}  // namespace

ScriptEditingSession::ScriptEditingSession(kestrin::Production& production)
    : m_production(production) {
    kestrin::retainRecordsAll(production, m_characters);
    // characterIndexForPart() answers positions in this sorted order, so anything that shows the
    // characters by index must keep the same order.
    kestrin::sortWithComparison(m_characters, kestrin::sortByCharacterNumber);
}

ScriptEditingSession::~ScriptEditingSession() {
    releaseParts();
    kestrin::releaseRecords(m_production, m_characters, false);
}

qint64 ScriptEditingSession::partTypeForSegment(int segment) {
    // Segment 1 gives kPartDialogue; a segment outside 0 to 3, such as the -1 of an untouched
    // ParagraphInput, gives 0.
    return segment >= 0 && segment < 4 ? kSegmentTypes[segment] : 0;
}

int ScriptEditingSession::segmentForPartType(qint64 partType) {
    // Searches the same table backwards, so the two directions cannot disagree: kPartTransition
    // gives 3, and a type the table lacks gives -1.
    for (int segment = 0; segment < 4; ++segment) {
        if (kSegmentTypes[segment] == partType) {
            return segment;
        }
    }
    return -1;
}

void ScriptEditingSession::releaseParts() {
    kestrin::releaseRecords(m_production, m_parts, false);
    // The list is emptied with the release, so that the next call, from setScene() or the
    // destructor, does not release the same paragraphs twice.
    m_parts.clear();
}

bool ScriptEditingSession::loadScene(const kestrin::RecordList<kestrin::Scene>& scenes,
                                     const QString& sceneUUID) {
    for (const auto& scene : scenes) {
        // An empty key matches no scene, not even one whose own key is empty. When nothing
        // matches, the scene loaded before stays in place with its paragraphs.
        if (!sceneUUID.isEmpty() && scene->sceneUUID() == sceneUUID) {
            setScene(scene);
            return true;
        }
    }
    return false;
}

void ScriptEditingSession::setScene(const kestrin::ScenePtr& scene) {
    // The old paragraphs are released before m_parts is filled again. This also runs for a null
    // scene, which leaves the session without a scene or paragraphs.
    releaseParts();
    m_scene = scene;
    if (!scene) {
        return;
    }
    kestrin::retainScriptPartsForSceneUUID(m_production, m_parts, scene->sceneUUID());
    // The order is relied on later: moveParagraph() takes neighbours in the list as neighbours on
    // the page, and addParagraph() takes the last item as the end of the scene.
    kestrin::sortScriptPartsByPageOrder(m_parts);
}

kestrin::ScriptPartPtr ScriptEditingSession::partForUUID(const QString& scriptPartUUID) const {
    for (const auto& part : m_parts) {
        if (part->scriptPartUUID() == scriptPartUUID) {
            return part;
        }
    }
    return nullptr;
}

int ScriptEditingSession::characterIndexForPart(const ScriptPart& part) const {
    // An import names a character with straight quotation marks where its cue may have typographic
    // ones.
    const QString name = kestrin::straightenedQuotes(kestrin::characterOnly(part));
    for (size_t index = 0; index < m_characters.size(); ++index) {
        // Apart from the quotation marks the names must match exactly, case included. If two
        // characters share a name, the first in the sorted list wins.
        if (kestrin::straightenedQuotes(m_characters[index]->characterName()) == name) {
            return static_cast<int>(index);
        }
    }
    return -1;
}

ParagraphRefusal ScriptEditingSession::saveParagraph(const kestrin::ScriptPartPtr& record,
                                                     const ParagraphInput& input) {
    // Only Dialogue (1) and dual Dialogue (2) count as speeches. They need a character, and only
    // they write a cue.
    const bool speech = input.segment == 1 || input.segment == 2;
    if (input.pageNumber.isEmpty()) {
        return ParagraphRefusal::PageNumber;
    }
    if (speech && input.characterName.isEmpty()) {
        return ParagraphRefusal::Character;
    }
    if (input.text.isEmpty()) {
        return ParagraphRefusal::Text;
    }
    // The cue and the type start unset, and an unset value leaves the stored one alone: saving a
    // Transition does not touch its cue, and a segment of -1 does not touch the type.
    kestrin::ScriptParagraphValues values{input.pageNumber, input.text, std::nullopt, std::nullopt};
    if (speech) {
        // The name and its extension are joined by one space: "MARY" and "(V.O.)" give "MARY
        // (V.O.)". Both go into a single arg() call, so a "%2" typed in the name is not taken for
        // a place marker.
        values.character = input.modifier.isEmpty()
                               ? input.characterName
                               : QStringLiteral("%1 %2").arg(input.characterName, input.modifier);
    }
    if (input.segment >= 0 && input.segment < 4) {
        values.partType = partTypeForSegment(input.segment);
    }
    if (!kestrin::inUnitOfItsOwn(m_production, [&](kestrin::UnitOfWork& work) {
            return kestrin::saveScriptParagraph(work, record, values);
        })) {
        return ParagraphRefusal::WriteFailed;
    }
    m_changesToScript = true;
    return ParagraphRefusal::None;
}

kestrin::ScriptPartPtr ScriptEditingSession::addParagraph() {
    if (!m_scene) {
        return nullptr;
    }
    // The last held paragraph goes along as the one to follow, or null when the scene has none.
    auto part = kestrin::addScriptParagraph(m_production, m_scene->sceneUUID(),
                                            m_parts.empty() ? nullptr : m_parts.back().get());
    if (!part) {
        return nullptr;
    }
    // Appending keeps the page order without a new sort, and puts the paragraph among those
    // releaseParts() gives back.
    m_parts.push_back(part);
    return part;
}

bool ScriptEditingSession::deleteParagraph(const kestrin::ScriptPartPtr& part) {
    // The search compares pointers, so the caller must pass the object held in parts(); another
    // object for the same paragraph is refused, as is null.
    const auto found = std::find(m_parts.begin(), m_parts.end(), part);
    if (!part || found == m_parts.end()) {
        return false;
    }
    // The strips' and elements' selections of the paragraph go with it, so nothing points at a
    // deleted paragraph.
    if (!kestrin::deleteScriptPartUUID(m_production, part->scriptPartUUID())) {
        return false;
    }
    // The hold is given up here and the entry erased, so that releaseParts() does not release it
    // again. The erase comes after the last use of part, which may be a reference into m_parts
    // itself.
    kestrin::releaseRecords(m_production, kestrin::RecordList<ScriptPart>{part}, true);
    m_parts.erase(found);
    m_changesToScript = true;
    return true;
}

int ScriptEditingSession::moveParagraph(const kestrin::ScriptPartPtr& part, bool up) {
    const auto found = std::find(m_parts.begin(), m_parts.end(), part);
    if (!part || found == m_parts.end()) {
        return -1;
    }
    const int index = static_cast<int>(found - m_parts.begin());
    // With three paragraphs, moving index 2 up gives 1, while moving it down gives 3 and is
    // refused with -1, as is moving index 0 up.
    const int other = up ? index - 1 : index + 1;
    if (other < 0 || other >= static_cast<int>(m_parts.size())) {
        return -1;
    }
    const kestrin::ScriptPartPtr neighbour = m_parts[static_cast<size_t>(other)];
    if (!kestrin::inUnitOfItsOwn(m_production, [&](kestrin::UnitOfWork& work) {
            return kestrin::exchangeScriptParagraphs(work, part, neighbour, up);
        })) {
        return kMoveFailed;
    }
    // Swapped only after the unit of work has succeeded, so the list follows the stored page
    // orders without being sorted again.
    std::swap(m_parts[static_cast<size_t>(index)], m_parts[static_cast<size_t>(other)]);
    m_changesToScript = true;
    return other;
}

bool ScriptEditingSession::chooseHeadingEntry(HeadingEntry entry, int index) {
    if (!m_scene) {
        return true;
    }
    kestrin::RecordPtr chosen;
    switch (entry) {
        case HeadingEntry::IntExt:
            chosen = entryAt<kestrin::IntExt>(m_production, index);
            break;
        case HeadingEntry::Set:
            chosen = entryAt<kestrin::SceneLocation>(m_production, index);
            break;
        case HeadingEntry::DayNight:
            chosen = entryAt<kestrin::DayNight>(m_production, index);
            break;
    }
    // An index outside the list is not a failure: nothing is written and the answer is true, since
    // false stands for a failed write.
    if (!chosen) {
        return true;
    }
    return kestrin::inUnitOfItsOwn(m_production, [&](kestrin::UnitOfWork& work) {
        return kestrin::setSceneHeadingEntry(work, m_scene, columnOf(entry), chosen->key(),
                                             m_parts);
    });
}

bool ScriptEditingSession::clearHeadingEntry(HeadingEntry entry) {
    if (!m_scene) {
        return true;
    }
    if (entry == HeadingEntry::Set) {
        return true;  // a scene's set is never emptied
    }
    return setHeadingEntryKey(entry, QString());
}

bool ScriptEditingSession::headingEntryExists(HeadingEntry entry, const QString& title) {
    switch (entry) {
        case HeadingEntry::IntExt:
            return kestrin::intExtExistsForTitle(m_production, title);
        case HeadingEntry::Set:
            return kestrin::sceneLocationExistsForTitle(m_production, title);
        case HeadingEntry::DayNight:
            return kestrin::dayNightExistsForTitle(m_production, title);
    }
    return false;
}

bool ScriptEditingSession::addHeadingEntry(HeadingEntry entry, const QString& title) {
    if (!m_scene || title.isEmpty()) {
        return false;
    }
    const QString upper = title.toUpper();
    QString key;
    switch (entry) {
        case HeadingEntry::IntExt:
            // The two pick lists answer a record, which is null on failure, whereas
            // addSceneLocation() answers the key itself. In each case a failed insert leaves key
            // empty.
            if (const auto added = kestrin::addIntExt(m_production, upper)) {
                key = added->key();
            }
            break;
        case HeadingEntry::Set:
            key = kestrin::addSceneLocation(m_production, upper);
            break;
        case HeadingEntry::DayNight:
            if (const auto added = kestrin::addDayNight(m_production, upper)) {
                key = added->key();
            }
            break;
    }
    // The test for an empty key must come first, because writing an empty key would clear the
    // scene's present entry.
    return !key.isEmpty() && setHeadingEntryKey(entry, key);
}

bool ScriptEditingSession::setHeadingEntryKey(HeadingEntry entry, const QString& key) {
    // The callers have already checked m_scene, so it is not checked again here.
    return kestrin::inUnitOfItsOwn(m_production, [&](kestrin::UnitOfWork& work) {
        return kestrin::setSceneText(work, m_scene, columnOf(entry), key);
    });
}

}  // namespace tarvo
