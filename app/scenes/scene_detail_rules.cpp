// The header field rules of the scene detail.

#include "app/scenes/scene_detail_rules.h"

#include "kestrin/cast/cast_notifications.h"
#include "kestrin/core/string_utilities.h"
#include "kestrin/platform/notification_center.h"
#include "kestrin/records/strip_scene.h"
#include "kestrin/scenes/scene_record.h"
#include "kestrin/scenes/scene_repository.h"
#include "kestrin/strips/strip_notifications.h"
#include "kestrin/strips/strip_scene_repository.h"
#include "kestrin/type_lists/pick_list_repository.h"

#include <utility>
#include <vector>

namespace tarvo {

namespace {

qint64 integerBeforeSlash(const QString& piece) {
    return kestrin::longLongValue(piece.section(QLatin1Char('/'), 0, 0));
}

}  // namespace

std::optional<qint64> eighthsFromPagesText(const QString& text) {
    const QStringList pieces = text.split(QLatin1Char(' '));
    if (pieces.size() >= 3) {
        return std::nullopt;
    }
    if (pieces.size() == 2) {
        return kestrin::longLongValue(pieces[0]) * 8 + integerBeforeSlash(pieces[1]);
    }
    return integerBeforeSlash(pieces[0]);
}

void changeScriptDay(kestrin::Production& production, kestrin::Scene& scene,
                     const QString& scriptDay, const kestrin::RecordList<kestrin::Strip>& strips) {
    Q_UNUSED(production);
    scene.setScriptDay(scriptDay);
    scene.save();
    for (const auto& strip : strips) {
        strip->setContinuityDay(scriptDay);
        strip->save();
        kestrin::NotificationCenter::defaultCenter().post(
            QString::fromLatin1(kestrin::TRStripContinuityDayChangedNotification), strip.get(),
            {{QString::fromLatin1(kestrin::kStripUUIDKey), strip->stripUUID()}});
    }
}

bool changeScriptedEighths(kestrin::Production& production, kestrin::Scene& scene, qint64 eighths,
                           bool onlyWhenChanged) {
    if (onlyWhenChanged && scene.scriptedEighths() == eighths) {
        return false;
    }
    scene.setScriptedEighths(eighths);
    scene.save();
    kestrin::RetainedRecords<kestrin::StripScene> links(production);
    kestrin::retainStripScenesForSceneUUID(production, links.list(), scene.sceneUUID());
    if (links.size() == 1) {
        // A scene split over several strips keeps each strip's own length.
        if (const auto strip =
                kestrin::getRecordForUUID<kestrin::Strip>(production, links[0]->stripUUID())) {
            strip->setStripEighths(eighths);
            strip->save();
        }
    }
    return true;
}

bool changeAct(kestrin::Scene& scene, QStringList& acts, const QString& text) {
    bool grew = false;
    QString act = text;
    if (!text.isEmpty() && !acts.contains(text)) {
        act = text.toUpper();
        acts.append(act);
        grew = true;
    }
    scene.setAct(act);
    scene.save();
    return grew;
}

kestrin::DayNightPtr changeDayNightForTitle(kestrin::Production& production, kestrin::Scene& scene,
                                            const QString& title) {
    const QString key = kestrin::dayNightUUIDForTitle(production, title);
    if (key.isEmpty()) {
        return nullptr;
    }
    const auto dayNight = kestrin::getRecordForUUID<kestrin::DayNight>(production, key);
    scene.setDayNightUUID(key);
    scene.save();
    return dayNight;
}

kestrin::DayNightPtr addDayNightToScene(kestrin::Production& production, kestrin::Scene& scene,
                                        const QString& title) {
    const kestrin::DayNightPtr dayNight = kestrin::addDayNight(production, title);
    if (dayNight) {
        scene.setDayNightUUID(dayNight->dayNightUUID());
        scene.save();
    }
    return dayNight;
}

bool setSceneIncluded(kestrin::Scene& scene, bool included) {
    scene.setIncludedFlag(included ? 1 : 0);
    return scene.save();
}

}  // namespace tarvo
