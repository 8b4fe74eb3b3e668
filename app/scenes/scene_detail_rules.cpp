// The header field rules of the scene detail.

#include "app/scenes/scene_detail_rules.h"

#include "kestrin/core/record_change.h"
#include "kestrin/core/string_utilities.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/scenes/scene_field_edits.h"
#include "kestrin/scenes/scene_header_edits.h"
#include "kestrin/type_lists/pick_list_repository.h"

namespace tarvo {

namespace {

// Turns edits of a scene's header fields into writes, each in a unit of work of its own. The
// script day and the length may reach strips as well, so they open a unit themselves and roll it
// back if the change or the commit fails. The act and the DAY/NIGHT go through changeSceneText,
// which writes one column. Page texts are parsed separately, without touching any record, by
// taking the integer before the slash: "4/8" gives 4.
qint64 integerBeforeSlash(const QString& piece) {
    return kestrin::longLongValue(piece.section(QLatin1Char('/'), 0, 0));
}

}  // namespace

std::optional<qint64> eighthsFromPagesText(const QString& text) {
    // The split keeps empty pieces. An empty text therefore still gives one piece, so pieces[0]
    // exists, and two spaces in a row make three pieces out of "1  4/8", which is then refused.
    const QStringList pieces = text.split(QLatin1Char(' '));
    if (pieces.size() >= 3) {
        return std::nullopt;
    }
    if (pieces.size() == 2) {
        // Whole pages count eight eighths each: "2 3/8" gives 2 * 8 + 3 = 19. What follows the
        // slash is not read.
        return kestrin::longLongValue(pieces[0]) * 8 + integerBeforeSlash(pieces[1]);
    }
    return integerBeforeSlash(pieces[0]);
}

bool changeScriptDay(kestrin::Production& production, const kestrin::ScenePtr& scene,
                     const QString& scriptDay, const kestrin::RecordList<kestrin::Strip>& strips) {
    kestrin::UnitOfWork work(production);
    // The commit is tried only after the change succeeded. Either failure rolls back, so the scene
    // and its strips do not end up with different days.
    if (!kestrin::changeScriptDay(scene, scriptDay, strips, work) || !work.commit()) {
        work.rollback();
        return false;
    }
    return true;
}

SceneWrite changeScriptedEighths(kestrin::Production& production, const kestrin::ScenePtr& scene,
                                 qint64 eighths, bool onlyWhenChanged) {
    // The comparison comes before a unit is opened. Without the flag an equal length is still
    // written, and so is still passed on to the strip.
    if (onlyWhenChanged && scene->scriptedEighths() == eighths) {
        return SceneWrite::Unchanged;
    }
    kestrin::UnitOfWork work(production);
    if (!kestrin::changeScriptedEighths(production, scene, eighths, work) || !work.commit()) {
        work.rollback();
        return SceneWrite::Failed;
    }
    return SceneWrite::Saved;
}

SceneWrite changeAct(kestrin::Production& production, const kestrin::ScenePtr& scene,
                     QStringList& acts, const QString& text) {
    const bool grows = !text.isEmpty() && !acts.contains(text);
    const QString act = grows ? text.toUpper() : text;
    // The scene is written before the list grows, so a failed write leaves the caller's acts as
    // they were.
    if (!changeSceneText(production, scene, kestrin::SceneTextColumn::Act, act)) {
        return SceneWrite::Failed;
    }
    if (!grows) {
        return SceneWrite::Unchanged;
    }
    // This changes the caller's own list, which then offers the new act for the next edit.
    acts.append(act);
    return SceneWrite::Saved;
}

DayNightChange changeDayNightForTitle(kestrin::Production& production,
                                      const kestrin::ScenePtr& scene, const QString& title) {
    const QString key = kestrin::dayNightUUIDForTitle(production, title);
    // An empty result with `failed` false tells the caller that the title is not listed, which
    // differs from the refused write below, where `failed` is true.
    if (key.isEmpty()) {
        return {};
    }
    const auto dayNight = kestrin::getRecordForUUID<kestrin::DayNight>(production, key);
    if (!changeSceneText(production, scene, kestrin::SceneTextColumn::DayNight, key)) {
        return {nullptr, true};
    }
    return {dayNight, false};
}

kestrin::DayNightPtr addDayNightToScene(kestrin::Production& production,
                                        const kestrin::ScenePtr& scene, const QString& title) {
    const kestrin::DayNightPtr dayNight = kestrin::addDayNight(production, title);
    // The order of the test matters: the key is read only once the entry is known to exist.
    if (!dayNight || !changeSceneText(production, scene, kestrin::SceneTextColumn::DayNight,
                                      dayNight->dayNightUUID())) {
        return nullptr;
    }
    return dayNight;
}

bool changeSceneText(kestrin::Production& production, const kestrin::ScenePtr& scene,
                     kestrin::SceneTextColumn column, const QString& value) {
    // The lambda only puts the change into the unit it is given and reports whether that worked;
    // opening and finishing the unit is left to inUnitOfItsOwn.
    return kestrin::inUnitOfItsOwn(production, [&](kestrin::UnitOfWork& work) {
        return kestrin::setSceneText(work, scene, column, value);
    });
}

bool setSceneIncluded(kestrin::Production& production, const kestrin::ScenePtr& scene,
                      bool included) {
    // Follows the pattern of changeSceneText, with a flag in place of a text column.
    return kestrin::inUnitOfItsOwn(production, [&](kestrin::UnitOfWork& work) {
        return kestrin::setSceneIncluded(work, scene, included);
    });
}

}  // namespace tarvo
