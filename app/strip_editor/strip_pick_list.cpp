// The pick list's rows by mode.

#include "app/strip_editor/strip_pick_list.h"

#include "app/strip_editor/tr.h"
#include "kestrin/calendar/unit_role_queries.h"
#include "kestrin/cast/character_repository.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/crew/department_lookups.h"
#include "kestrin/crew/unit_participant_record.h"
#include "kestrin/crew/unit_participant_repository.h"
#include "kestrin/records/character.h"
#include "kestrin/records/department.h"
#include "kestrin/records/scene.h"
#include "kestrin/records/strip_scene.h"
#include "kestrin/records/unit_participant.h"
#include "kestrin/scenes/scene_repository.h"
#include "kestrin/strips/character_record.h"
#include "kestrin/strips/scene_ordering.h"
#include "kestrin/strips/strip_scene_repository.h"
#include "kestrin/strips/unscheduled_strips.h"

#include <QCoreApplication>
#include <algorithm>

namespace tarvo {

namespace {

constexpr qint64 kSingleProduction = 1;

// Copies the list into one of the base type and takes no further use of the records, so the uses
// taken by a fetch pass on to m_items and are given back once, by release().
template <class R>
kestrin::RecordList<kestrin::Record> asRecords(const kestrin::RecordList<R>& list) {
    return kestrin::RecordList<kestrin::Record>(list.begin(), list.end());
}

// Drops the rows whose key is already there and gives their uses back at once.
template <class R, class Key>
void leaveOut(kestrin::Production& production, kestrin::RecordList<R>& list,
              const QStringList& already, Key key) {
    // Each record goes to one of the two lists in its old order. The kept ones still carry their
    // use; the dropped ones would be held for good if they were not released here, since they
    // never reach m_items.
    kestrin::RecordList<R> kept;
    kestrin::RecordList<R> dropped;
    for (const auto& record : list) {
        (already.contains(key(*record)) ? dropped : kept).push_back(record);
    }
    kestrin::releaseRecords(production, dropped, false);
    list = std::move(kept);
}

}  // namespace

// The rows are fetched here, so items() and heading() can be used as soon as the object exists.
// The production is held by reference and must outlive the list, because the destructor still
// releases records through it.
StripPickList::StripPickList(kestrin::Production& production, int mode, Inputs inputs)
    : m_production(production), m_mode(mode), m_inputs(std::move(inputs)) {
    refresh();
}

StripPickList::~StripPickList() {
    release();
}

// Gives back the uses of the present rows. Clearing the list afterwards makes a second call
// harmless: it has no rows left to release.
void StripPickList::release() {
    if (m_retained) {
        kestrin::releaseRecords(m_production, m_items, false);
    }
    m_items.clear();
}

void StripPickList::refresh() {
    // The old rows go first, while m_retained still tells how they were fetched. This also means
    // that every early return below leaves an empty list instead of the former rows.
    release();
    m_retained = m_mode != ScenesToRemove;
    const kestrin::StripPtr& strip = m_inputs.strip;
    const kestrin::StripBoardPtr& board = m_inputs.stripBoard;
    switch (m_mode) {
        case Participants:
        case Approvers: {
            // Approvers need only the stripboard, for its unit; participants also need the strip's
            // department. Without these the list stays empty.
            if (!board || (m_mode == Participants && !m_inputs.stripDepartment)) {
                return;
            }
            kestrin::RecordList<kestrin::UnitParticipant> members;
            if (m_mode == Participants) {
                kestrin::retainUnitParticipantsForUnitUUIDForDepartmentUUID(
                    m_production, members, board->unitUUID(),
                    m_inputs.stripDepartment->departmentUUID());
            } else {
                kestrin::retainUnitParticipantsForUnitUUIDWithUnitRoleType(
                    m_production, members, board->unitUUID(), kestrin::kUnitRoleStripBoardApprover);
            }
            // Filtered by participant and not by the unit participant's own key, since
            // alreadyThere holds participant UUIDs in these modes.
            leaveOut(
                m_production, members, m_inputs.alreadyThere,
                [](const kestrin::UnitParticipant& member) { return member.participantUUID(); });
            kestrin::sortUnitParticipantsByTitleParticipantName(members);
            m_items = asRecords(members);
            return;
        }
        // A single production lists all its characters. A series lists those fetched without an
        // episode, joined by those of the strip's episode. Other production types get no rows.
        case Characters: {
            kestrin::RecordList<kestrin::Character> characters;
            if (m_production.productionType() == kSingleProduction) {
                kestrin::retainRecordsAll(m_production, characters);
            } else if (m_production.productionType() == kestrin::kSeriesProductionType) {
                kestrin::retainCharactersForEpisodeUUID(m_production, characters, QString());
                const auto scenes = strip ? kestrin::scenesForStripUUID(m_production, strip->key())
                                          : kestrin::RecordList<kestrin::Scene>();
                // The episode is taken from the strip's first scene alone; if its scenes belong to
                // several episodes, the characters of the others are not offered. A strip without
                // scenes has no episode to go by.
                if (!scenes.empty()) {
                    kestrin::RecordList<kestrin::Character> ofEpisode;
                    kestrin::retainCharactersForEpisodeUUID(
                        m_production, ofEpisode,
                        kestrin::episodeUUIDForSceneUUID(m_production, scenes.front()->key()));
                    // The joined list carries the uses of both fetches, so the filter and the
                    // later release cover the episode's characters too.
                    characters.insert(characters.end(), ofEpisode.begin(), ofEpisode.end());
                }
            }
            leaveOut(m_production, characters, m_inputs.alreadyThere,
                     [](const kestrin::Character& character) { return character.characterUUID(); });
            kestrin::sortCharactersByTypeCharacterNumber(m_production, characters);
            m_items = asRecords(characters);
            return;
        }
        case ScenesToAdd:
        case ScenesToRemove: {
            if (!strip) {
                return;
            }
            const auto linked = kestrin::scenesForStripUUID(m_production, strip->key());
            // The linked scenes are the rows themselves when removing; when adding, they are what
            // is left out. They were only looked up, so m_retained is false for the first case.
            if (m_mode == ScenesToRemove) {
                m_items = asRecords(linked);
                return;
            }
            kestrin::RecordList<kestrin::Scene> scenes;
            // A linked scene narrows the choice to its own episode. A strip with no scenes yet, or
            // a single production, is offered every current scene.
            if (!linked.empty() && m_production.productionType() != kSingleProduction) {
                kestrin::retainScenesCurrentForEpisodeUUID(
                    m_production, scenes,
                    kestrin::episodeUUIDForSceneUUID(m_production, linked.front()->key()));
            } else {
                kestrin::retainScenesCurrent(m_production, scenes);
            }
            // This mode works out what to leave out from the strip's links and does not read
            // alreadyThere.
            QStringList linkedKeys;
            for (const auto& scene : linked) {
                linkedKeys.append(scene->key());
            }
            leaveOut(m_production, scenes, linkedKeys,
                     [](const kestrin::Scene& scene) { return scene.sceneUUID(); });
            kestrin::sortWithComparison<kestrin::Scene>(scenes, &kestrin::sortByEpisodeSortOrder);
            m_items = asRecords(scenes);
            return;
        }
        case Departments:
        case DoodDepartment: {
            kestrin::RecordList<kestrin::Department> departments;
            // When the strip or stripboard that the mode needs is missing, neither fetch runs and
            // the empty list goes through the steps below unchanged.
            if (m_mode == Departments && strip) {
                kestrin::retainDepartmentsNotInStripUUID(m_production, departments, strip->key());
            } else if (m_mode == DoodDepartment && board) {
                kestrin::retainDepartmentsWithElementsInStripBoardUUID(m_production, departments,
                                                                       board->key());
            }
            kestrin::sortWithComparison<kestrin::Department>(departments, &kestrin::sortByTitle);
            m_items = asRecords(departments);
            return;
        }
        case StripToCopy: {
            if (!strip) {
                return;
            }
            kestrin::RecordList<kestrin::Strip> strips;
            // Not sorted here: the rows keep the order in which the fetch gives them.
            kestrin::retainStripsWithElementsExceptStripUUID(m_production, strips, strip->key());
            m_items = asRecords(strips);
            return;
        }
        case DoodCharacters: {
            if (!board) {
                return;
            }
            kestrin::RecordList<kestrin::Character> characters;
            kestrin::retainCharactersInStripBoardUUID(m_production, characters, board->key());
            kestrin::sortWithComparison<kestrin::Character>(characters,
                                                            &kestrin::sortByEpisodeCharacterNumber);
            m_items = asRecords(characters);
            return;
        }
        default:
            return;  // no opener lists actors
    }
}

QString StripPickList::heading() const {
    const QString stripTitle = m_inputs.strip ? m_inputs.strip->title() : QString();
    switch (m_mode) {
        case Participants: {
            // The strip department holds only the department's UUID, so the title comes from the
            // department's own record. If there is none, the heading has a blank in its place.
            const auto department =
                m_inputs.stripDepartment
                    ? kestrin::getRecordForUUID<kestrin::Department>(
                          m_production, m_inputs.stripDepartment->departmentUUID())
                    : nullptr;
            return QStringLiteral("Select %1 Participants")
                .arg(department ? department->title() : QString());
        }
        case Characters:
        case DoodCharacters:
            return strip_editor::Tr::tr("Select Characters");
        case Approvers:
            return QStringLiteral("Select %1 Stripboard Approvers")
                .arg(m_inputs.stripBoard ? m_inputs.stripBoard->title() : QString());
        case ScenesToAdd:
            return QStringLiteral("Select Scenes for Strip %1").arg(stripTitle);
        case ScenesToRemove:
            return QStringLiteral("Select Scenes to Remove from %1").arg(stripTitle);
        case Departments:
            return QStringLiteral("Select Departments for %1").arg(stripTitle);
        case StripToCopy:
            return QStringLiteral("Select the Strip to Copy Elements From");
        case DoodDepartment:
            return QStringLiteral("Select the Department for the DOOD");
        default:
            return QString();
    }
}

// Compares counts only, so the rows must be distinct and in range, as those of a selection are.
// With 3 scenes, 3 chosen rows give true and 2 give false; an empty list gives false.
bool StripPickList::removesEveryScene(const std::vector<int>& chosenRows) const {
    return m_mode == ScenesToRemove && !m_items.empty() && chosenRows.size() >= m_items.size();
}

// The rows are taken by value so they can be sorted here: rows chosen as 4, 1 give the records of
// 1 and then 4. Rows out of range are skipped, and a row given twice gives its record twice.
kestrin::RecordList<kestrin::Record> StripPickList::chosen(std::vector<int> chosenRows) const {
    std::sort(chosenRows.begin(), chosenRows.end());
    kestrin::RecordList<kestrin::Record> records;
    for (int row : chosenRows) {
        if (row >= 0 && row < static_cast<int>(m_items.size())) {
            records.push_back(m_items[static_cast<size_t>(row)]);
        }
    }
    // No use is taken for the caller. The uses that hold these records are the list's own, and
    // they end with the next refresh() or with the list.
    return records;
}

}  // namespace tarvo
