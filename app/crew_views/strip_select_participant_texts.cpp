// Lines of a row of the strip editor's pick-list sheet.

#include "app/crew_views/strip_select_participant_texts.h"

#include "kestrin/cast/actor_record.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/core/repository.h"
#include "kestrin/crew/participant_record.h"
#include "kestrin/records/department_participant_title.h"
#include "kestrin/records/episode.h"
#include "kestrin/records/extra_type.h"
#include "kestrin/records/participant.h"
#include "kestrin/records/strip_scene.h"
#include "kestrin/scenes/episode_repository.h"
#include "kestrin/scenes/scene_record.h"
#include "kestrin/strips/strip_scene_repository.h"

namespace tarvo {

// Person and title are looked up independently, so a missing record empties only its own line.
StripSelectParticipantTexts StripSelectParticipantTexts::forUnitParticipant(
    kestrin::Production& production, const kestrin::UnitParticipant& member) {
    StripSelectParticipantTexts texts;
    if (const auto person =
            kestrin::getRecordForUUID<kestrin::Participant>(production, member.participantUUID())) {
        texts.firstLine = kestrin::fullName(*person);
    }
    if (const auto title = kestrin::getRecordForUUID<kestrin::DepartmentParticipantTitle>(
            production, member.departmentParticipantTitleUUID())) {
        texts.secondLine = title->title();
    }
    return texts;
}

// Takes no production and so cannot look up an episode. forCharacter starts from the same line,
// which keeps the two in step wherever no episode is shown.
QString StripSelectParticipantTexts::changedCharacterLine(const kestrin::Character& character) {
    return QStringLiteral("%1 - %2").arg(character.characterNumber(), character.characterName());
}

StripSelectParticipantTexts StripSelectParticipantTexts::forCharacter(
    kestrin::Production& production, const kestrin::Character& character) {
    StripSelectParticipantTexts texts;
    texts.firstLine = changedCharacterLine(character);
    // The plain line set above is the fallback. It stays when the production has exactly one
    // episode, and also when there are several but the character's episode record is not found.
    if (kestrin::totalEpisodes(production) != 1) {
        if (const auto episode =
                kestrin::getRecordForUUID<kestrin::Episode>(production, character.episodeUUID())) {
            // Character 12 named Maria in episode 103 reads "12 (103) - Maria". The single arg
            // call keeps a percent sign in a name from being read as a placeholder.
            texts.firstLine = QStringLiteral("%1 (%2) - %3")
                                  .arg(character.characterNumber(), episode->episodeNumber(),
                                       character.characterName());
        }
    }
    // A character without an actor has an empty key; the lookup is skipped and the second line
    // stays empty.
    if (!character.actorUUID().isEmpty()) {
        if (const auto actor =
                kestrin::getRecordForUUID<kestrin::Actor>(production, character.actorUUID())) {
            texts.secondLine = kestrin::fullName(*actor);
        }
    }
    return texts;
}

// `extra` may be null. That case and an extra whose type record is missing both give two empty
// lines, so the caller needs no check of its own.
StripSelectParticipantTexts StripSelectParticipantTexts::forStripExtra(
    kestrin::Production& production, const kestrin::StripExtra* extra) {
    StripSelectParticipantTexts texts;
    if (extra) {
        if (const auto type =
                kestrin::getRecordForUUID<kestrin::ExtraType>(production, extra->extraTypeUUID())) {
            texts.firstLine = type->title();
        }
    }
    return texts;
}

StripSelectParticipantTexts StripSelectParticipantTexts::forActor(const kestrin::Actor& actor) {
    // The braces fill the members in the order they are declared, firstLine and then secondLine,
    // here and in the two functions below. Swapping the members in the struct would swap the lines
    // without a compile error.
    return {kestrin::fullName(actor), QString()};
}

StripSelectParticipantTexts StripSelectParticipantTexts::forScene(const kestrin::Scene& scene) {
    return {scene.sceneNumber(), kestrin::sceneHeading(scene)};
}

StripSelectParticipantTexts StripSelectParticipantTexts::forDepartment(
    const kestrin::Department& department) {
    return {department.title(), QString()};
}

// The second line needs the strip's first scene, so the links are collected into a local list and
// put in scene order before one of them is read.
StripSelectParticipantTexts StripSelectParticipantTexts::forStrip(kestrin::Production& production,
                                                                  const kestrin::Strip& strip) {
    StripSelectParticipantTexts texts;
    texts.firstLine = strip.title();
    kestrin::RetainedRecords<kestrin::StripScene> links(production);
    kestrin::retainStripScenesForStripUUID(production, links.list(), strip.stripUUID());
    // True only when the first argument comes strictly before the second; a comparison of 0 counts
    // as not before. Links whose scenes rank 3, 1, 2 end up as 1, 2, 3, and front() is the scene
    // ranked 1.
    kestrin::mergeSort(links.list(), [](const auto& later, const auto& earlier) {
        return kestrin::sortBySceneSortOrder(*later, *earlier) < 0;
    });
    // A strip without scenes has no front() to read, so it keeps an empty second line.
    if (!links.list().empty()) {
        // Only the first link is tried: if its scene is not found, the line stays empty and the
        // next scene is not used instead.
        if (const auto scene = kestrin::getRecordForUUID<kestrin::Scene>(
                production, links.list().front()->sceneUUID())) {
            texts.secondLine = kestrin::sceneHeading(*scene);
        }
    }
    return texts;
}

}  // namespace tarvo
