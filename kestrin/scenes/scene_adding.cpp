// Scenes added to an episode by hand.

#include "kestrin/scenes/scene_adding.h"

#include "kestrin/breakdown/scene_location_repository.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/core/string_utilities.h"
#include "kestrin/records/int_ext.h"
#include "kestrin/records/scene_location.h"
#include "kestrin/records/script_element.h"
#include "kestrin/records/script_part.h"
#include "kestrin/records/script_revision.h"
#include "kestrin/scenes/scene_record.h"
#include "kestrin/scenes/scene_repository.h"
#include "kestrin/scenes/script_element_repository.h"
#include "kestrin/scenes/script_part_repository.h"
#include "kestrin/scenes/script_revision_repository.h"

#include <QDateTime>
#include <algorithm>

namespace kestrin {

namespace {

// Where new scenes start; the initial values are the answer for an episode that has no current
// scenes.
struct EpisodeEnd {
    qint64 sortOrder = 1;
    QString pageNumber = QStringLiteral("1");
};

EpisodeEnd endOfEpisode(Production& production, const QString& episodeUUID) {
    RetainedRecords<Scene> scenes(production);
    retainScenesCurrentForEpisodeUUID(production, scenes.list(), episodeUUID);
    EpisodeEnd end;
    if (scenes.empty()) {
        return end;
    }
    // The last scene is the one with the highest sort order, whatever its scene number or place in
    // the list. If that order is 7, the first new scene gets 8.
    const auto last = *std::max_element(scenes.begin(), scenes.end(), [](auto& a, auto& b) {
        return a->sortOrder() < b->sortOrder();
    });
    end.sortOrder = last->sortOrder() + 1;
    RetainedRecords<ScriptPart> parts(production);
    retainScriptPartsForSceneUUID(production, parts.list(), last->sceneUUID());
    sortScriptPartsByPageOrder(parts.list());
    end.pageNumber =
        pageNumberAfter(parts.empty() ? QString() : parts.list().back()->pageNumber(), true);
    return end;
}

// One above the highest order in use, not the number of revisions, so gaps can't lead to a
// duplicate: orders 1, 2 and 5 give 6. An episode without revisions starts at 1.
qint64 nextImportOrder(Production& production, const QString& episodeUUID) {
    RetainedRecords<ScriptRevision> revisions(production);
    retainScriptRevisionsForEpisodeUUID(production, revisions.list(), episodeUUID);
    qint64 highest = 0;
    for (const auto& revision : revisions) {
        highest = std::max(highest, revision->importOrder());
    }
    return highest + 1;
}

// Joins the two titles with exactly one full stop: "INT" and "INT." with "STAGE" both give "INT.
// STAGE". Without an INT/EXT title the set's title stands alone.
QString genericHeading(const QString& intExtTitle, const QString& setTitle) {
    if (intExtTitle.isEmpty()) {
        return setTitle;
    }
    return intExtTitle.endsWith(QLatin1Char('.')) ? intExtTitle + QLatin1Char(' ') + setTitle
                                                  : intExtTitle + QStringLiteral(". ") + setTitle;
}

}  // namespace

QString pageNumberAfter(const QString& lastPageNumber, bool episodeHasScenes) {
    if (!episodeHasScenes) {
        return QStringLiteral("1");
    }
    const qint64 page = longLongValue(lastPageNumber);
    return page != 0 ? QString::number(page + 1) : lastPageNumber;
}

RecordList<Scene> addScenesToEpisode(Production& production, const QString& episodeUUID,
                                     qint64 count, qint64 firstNumber, const QString& revisionTitle,
                                     const QString& setTitle, UnitOfWork& work) {
    RecordList<Scene> added;
    if (count < 1) {
        return added;
    }
    // Read once, before anything is inserted, so that the new scenes can't shift their own
    // starting point.
    const EpisodeEnd end = endOfEpisode(production, episodeUUID);
    const QString today = dateStringForTransportingFromDate(QDateTime::currentDateTime());

    auto revision = std::make_shared<ScriptRevision>();
    revision->setProductionUUID(production.productionUUID());
    revision->setTitle(revisionTitle);
    revision->setRevisionDate(today);
    revision->setImportDate(today);
    revision->setImportOrder(nextImportOrder(production, episodeUUID));
    revision->setEpisodeUUID(episodeUUID);
    // The revision goes in ahead of the scenes, which carry its UUID. From here on every failed
    // write returns an empty list; undoing what the unit already holds is left to the unit's
    // owner.
    if (!work.insert(revision)) {
        return {};
    }

    QString setUUID = sceneLocationUUIDForTitle(production, setTitle);
    if (setUUID.isEmpty()) {
        setUUID = addSceneLocation(production, setTitle);
        // The set is made outside the unit's own insert, so its failure has to be passed on to the
        // unit by hand.
        if (!work.check(!setUUID.isEmpty())) {
            return {};
        }
        // A set made for this addition is gone with the rest, from the cache too.
        work.onRollback([&production, setUUID] {
            if (const auto set = recordForUUID<SceneLocation>(production, setUUID)) {
                releaseRecords(production, RecordList<SceneLocation>{set}, true);
            }
        });
    }
    // The production's INT/EXT entries as held in memory, the first one taken.
    const auto& intExts = production.cache(IntExt::tableDef()).records();
    // Without any entry the pointer is null, the scenes get no INT/EXT and the heading is the
    // set's title alone.
    const auto firstIntExt =
        intExts.empty() ? nullptr : std::static_pointer_cast<IntExt>(intExts.front());
    const QString intExtUUID = firstIntExt ? firstIntExt->intExtUUID() : QString();
    const QString heading =
        genericHeading(firstIntExt ? firstIntExt->title() : QString(), setTitle);
    const auto format = scriptElementForPartType(production, kPartSceneHeading);

    qint64 number = firstNumber;
    qint64 sortOrder = end.sortOrder;
    for (qint64 made = 0; made < count; ++made) {
        auto scene = newScene();
        scene->setProductionUUID(production.productionUUID());
        scene->setSceneNumber(QString::number(number++));
        scene->setSortOrder(sortOrder++);
        // Every new scene gets the same page, while number and sort order advance. With 3 scenes
        // from number 101 after page "12" they are 101, 102 and 103, all on page "13".
        scene->setScriptPageNumber(end.pageNumber);
        scene->setIncludedFlag(1);
        scene->setScriptRevisionUUID(revision->scriptRevisionUUID());
        scene->setIntExtUUID(intExtUUID);
        scene->setSceneLocationUUID(setUUID);
        scene->setHasHeadingFlag(1);
        scene->setScriptedEighths(1);
        if (!insertScene(work, scene)) {
            return {};
        }
        auto part = std::make_shared<ScriptPart>();
        // The paragraph refers to its scene by UUID, so the scene is inserted first.
        part->setSceneUUID(scene->sceneUUID());
        part->setPageNumber(end.pageNumber);
        part->setPageOrder(1);
        part->setPartType(kPartSceneHeading);
        part->setScriptText(heading);
        // The indents are copied from the scene heading's format; if the production has none, the
        // paragraph keeps its default indents.
        if (format) {
            part->setLeftIndent(format->leftIndent());
            part->setRightIndent(format->rightIndent());
        }
        if (!work.insert(part)) {
            return {};
        }
        // Added only once both the scene and its heading are written, so a listed scene has its
        // paragraph.
        added.push_back(scene);
    }
    return added;
}

}  // namespace kestrin
