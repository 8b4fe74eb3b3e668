// Scenes added by hand.

#include "app/scenes/scene_adder.h"

#include "app/scenes/production_lists.h"
#include "kestrin/breakdown/scene_location_repository.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/core/string_utilities.h"
#include "kestrin/core/transaction.h"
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

#include <QCoreApplication>
#include <QDateTime>
#include <algorithm>

namespace tarvo {

namespace {

QString translate(const char* text) {
    return QCoreApplication::translate("tarvo::SceneAdder", text);
}

struct EpisodeEnd {
    qint64 sortOrder = 1;
    QString pageNumber = QStringLiteral("1");
};

EpisodeEnd endOfEpisode(kestrin::Production& production, const QString& episodeUUID) {
    kestrin::RetainedRecords<kestrin::Scene> scenes(production);
    kestrin::retainScenesCurrentForEpisodeUUID(production, scenes.list(), episodeUUID);
    EpisodeEnd end;
    if (scenes.empty()) {
        return end;
    }
    const auto last = *std::max_element(scenes.begin(), scenes.end(), [](auto& a, auto& b) {
        return a->sortOrder() < b->sortOrder();
    });
    end.sortOrder = last->sortOrder() + 1;
    kestrin::RetainedRecords<kestrin::ScriptPart> parts(production);
    kestrin::retainScriptPartsForSceneUUID(production, parts.list(), last->sceneUUID());
    kestrin::sortScriptPartsByPageOrder(parts.list());
    end.pageNumber =
        pageNumberAfter(parts.empty() ? QString() : parts.list().back()->pageNumber(), true);
    return end;
}

qint64 nextImportOrder(kestrin::Production& production, const QString& episodeUUID) {
    kestrin::RetainedRecords<kestrin::ScriptRevision> revisions(production);
    kestrin::retainScriptRevisionsForEpisodeUUID(production, revisions.list(), episodeUUID);
    qint64 highest = 0;
    for (const auto& revision : revisions) {
        highest = std::max(highest, revision->importOrder());
    }
    return highest + 1;
}

QString genericHeading(const QString& intExtTitle, const QString& setTitle) {
    if (intExtTitle.isEmpty()) {
        return setTitle;
    }
    return intExtTitle.endsWith(QLatin1Char('.')) ? intExtTitle + QLatin1Char(' ') + setTitle
                                                  : intExtTitle + QStringLiteral(". ") + setTitle;
}

}  // namespace

AddScenesRefusal checkAddScenes(const QString& countText, const QString& startingText) {
    // A count below 1 would make a revision and nothing to put under it.
    if (kestrin::longLongValue(countText) < 1) {
        return AddScenesRefusal::NumberOfScenes;
    }
    if (kestrin::longLongValue(startingText) == 0) {
        return AddScenesRefusal::StartingSceneNumber;
    }
    return AddScenesRefusal::None;
}

qint64 proposedStartingSceneNumber(kestrin::Production& production, const QString& episodeUUID) {
    return kestrin::highestSceneNumberForEpisode(production, episodeUUID) + 1;
}

QString pageNumberAfter(const QString& lastPageNumber, bool episodeHasScenes) {
    if (!episodeHasScenes) {
        return QStringLiteral("1");
    }
    const qint64 page = kestrin::longLongValue(lastPageNumber);
    return page != 0 ? QString::number(page + 1) : lastPageNumber;
}

kestrin::RecordList<kestrin::Scene> addScenesToEpisode(kestrin::Production& production,
                                                       const QString& episodeUUID, qint64 count,
                                                       qint64 firstNumber) {
    kestrin::RecordList<kestrin::Scene> added;
    if (count < 1) {
        return added;
    }
    const EpisodeEnd end = endOfEpisode(production, episodeUUID);
    const QString today = kestrin::dateStringForTransportingFromDate(QDateTime::currentDateTime());
    kestrin::Transaction transaction(production.database());

    auto revision = std::make_shared<kestrin::ScriptRevision>();
    revision->setProductionUUID(production.productionUUID());
    revision->setTitle(translate("MANUALLY ADDED"));
    revision->setRevisionDate(today);
    revision->setImportDate(today);
    revision->setImportOrder(nextImportOrder(production, episodeUUID));
    revision->setEpisodeUUID(episodeUUID);
    bool written = revision->insertIntoDatabase(production, true);

    const QString setTitle = translate("GENERIC");
    QString setUUID = kestrin::sceneLocationUUIDForTitle(production, setTitle);
    const bool newSet = setUUID.isEmpty();
    if (written && newSet) {
        setUUID = kestrin::addSceneLocation(production, setTitle);
        written = !setUUID.isEmpty();
    }
    const auto intExts = keptList<kestrin::IntExt>(production);
    const QString intExtUUID = intExts.empty() ? QString() : intExts.front()->intExtUUID();
    const QString heading =
        genericHeading(intExts.empty() ? QString() : intExts.front()->title(), setTitle);
    const auto format = kestrin::scriptElementForPartType(production, kestrin::kPartSceneHeading);

    qint64 number = firstNumber;
    qint64 sortOrder = end.sortOrder;
    for (qint64 made = 0; written && made < count; ++made) {
        auto scene = kestrin::newScene();
        scene->setProductionUUID(production.productionUUID());
        scene->setSceneNumber(QString::number(number++));
        scene->setSortOrder(sortOrder++);
        scene->setScriptPageNumber(end.pageNumber);
        scene->setIncludedFlag(1);
        scene->setScriptRevisionUUID(revision->scriptRevisionUUID());
        scene->setIntExtUUID(intExtUUID);
        scene->setSceneLocationUUID(setUUID);
        scene->setHasHeadingFlag(1);
        scene->setScriptedEighths(1);
        written = scene->insertIntoDatabase(production, true);
        if (!written) {
            break;
        }
        kestrin::ScriptPart part;
        part.setSceneUUID(scene->sceneUUID());
        part.setPageNumber(end.pageNumber);
        part.setPageOrder(1);
        part.setPartType(kestrin::kPartSceneHeading);
        part.setScriptText(heading);
        if (format) {
            part.setLeftIndent(format->leftIndent());
            part.setRightIndent(format->rightIndent());
        }
        written = part.insertIntoDatabase(production, true);
        added.push_back(scene);
    }
    if (!written || (transaction.isOpen() && !transaction.commit())) {
        transaction.rollback();
        // A set made for this addition is gone with the rest.
        if (newSet && !setUUID.isEmpty()) {
            if (const auto set =
                    kestrin::recordForUUID<kestrin::SceneLocation>(production, setUUID)) {
                kestrin::releaseRecords(production,
                                        kestrin::RecordList<kestrin::SceneLocation>{set}, true);
            }
        }
        return {};
    }
    for (const auto& scene : added) {
        kestrin::addInsertedRecord(production, scene);
    }
    return added;
}

}  // namespace tarvo
