// A scene's new number with the titles of its strips.

#include "kestrin/scenes/scene_renumbering.h"

#include "kestrin/core/repository.h"
#include "kestrin/records/strip.h"
#include "kestrin/records/strip_scene.h"
#include "kestrin/scenes/scene_record.h"
#include "kestrin/scenes/scene_repository.h"
#include "kestrin/strips/scene_ordering.h"
#include "kestrin/strips/strip_scene_repository.h"

namespace kestrin {

namespace {

bool isWordCharacter(QChar character) {
    return character.isLetterOrNumber();
}

}  // namespace

QString renumberedStripTitle(const QString& title, const QString& oldNumber,
                             const QString& newNumber) {
    // An empty search text is found at every position without moving the search on, so the loop
    // below might never end. It also means that a scene's first number leaves strip titles as they
    // are.
    if (oldNumber.isEmpty()) {
        return title;
    }
    QString result;
    qsizetype from = 0;
    qsizetype at = title.indexOf(oldNumber);
    while (at >= 0) {
        const qsizetype end = at + oldNumber.size();
        const bool startsWord = at == 0 || !isWordCharacter(title[at - 1]);
        const bool endsWord = end >= title.size() || !isWordCharacter(title[end]);
        if (startsWord && endsWord) {
            // `from` marks the end of the text already copied. For "12, 112" and 12 to 13, the hit
            // at 0 adds "13" and sets `from` to 2; the hit at 5 follows a digit and is refused,
            // and the tail ", 112" is added at the end.
            result += title.mid(from, at - from) + newNumber;
            from = end;
            at = title.indexOf(oldNumber, end);
        } else {
            // Moves on by one character, not past the hit, because a valid occurrence may overlap
            // a refused one: "1-1" in "11-1-1" is refused at 1 and accepted at 3.
            at = title.indexOf(oldNumber, at + 1);
        }
    }
    return result + title.mid(from);
}

bool sceneNumberNeedsConfirmation(const Scene& scene, const QString& text) {
    return !scene.sceneNumber().isEmpty() && scene.sceneNumber() != text;
}

SceneNumberChange changeSceneNumber(Production& production, const ScenePtr& scene,
                                    const QString& text, UnitOfWork& work) {
    // Tested before the search for duplicates, which would otherwise find a current scene's own
    // row and answer InUse.
    if (text == scene->sceneNumber()) {
        return SceneNumberChange::Unchanged;
    }
    // An empty number skips the check, so several scenes of an episode can be without one.
    if (!text.isEmpty() && sceneNumberInUseInEpisodeUUID(production, text, episodeUUID(*scene))) {
        return SceneNumberChange::InUse;
    }
    // Kept before the setter runs, since the strip titles are searched for the old number.
    const QString oldNumber = scene->sceneNumber();
    work.touch(scene);
    scene->setSceneNumber(text);
    if (!work.save(scene)) {
        return SceneNumberChange::Failed;
    }
    RetainedRecords<StripScene> links(production);
    retainStripScenesForSceneUUID(production, links.list(), scene->sceneUUID());
    for (const auto& link : links) {
        const auto strip = getRecordForUUID<Strip>(production, link->stripUUID());
        if (!strip) {
            continue;
        }
        work.touch(strip);
        strip->setTitle(renumberedStripTitle(strip->title(), oldNumber, text));
        if (!work.save(strip)) {
            // The scene and perhaps some strips have already gone through the unit here, so the
            // result concerns the whole unit and not just this strip.
            return SceneNumberChange::Failed;
        }
    }
    return SceneNumberChange::Changed;
}

}  // namespace kestrin
