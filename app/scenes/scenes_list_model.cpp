// Rows of the scenes list.

#include "app/scenes/scenes_list_model.h"

#include "kestrin/records/script_revision.h"
#include "kestrin/scenes/scene_record.h"
#include "kestrin/scenes/scene_repository.h"
#include "kestrin/scenes/script_revision_repository.h"

namespace tarvo {

namespace {

// Either kind of match counts: the flag on the scene itself, or at least one script part with a
// marked place. Both the red number and the episode suffix rest on this one test, so they agree.
bool isMatched(const kestrin::Scene& scene) {
    return scene.criteriaMatch() || !scene.stripScriptPartsWithCriteriaMatch().empty();
}

}  // namespace

ScenesListModel::ScenesListModel(QObject* parent)
    : RecordRowsModel<kestrin::Scene>(QStringLiteral("Scene"), parent) {}

void ScenesListModel::setScenes(kestrin::Production* production,
                                kestrin::RecordList<kestrin::Scene>* scenes) {
    m_production = production;
    setRecords(scenes);
}

QString ScenesListModel::numberText(kestrin::Production& production, const kestrin::Scene& scene) {
    if (isMatched(scene) && production.productionType() == kestrin::kSeriesProductionType) {
        // A search runs over every episode, so in a series the bare number could belong to several
        // scenes: a matched scene 12 of episode 103 reads "12 (103)". Both values go into one arg
        // call, so a percent sign in the scene number is not taken for a placeholder.
        return QStringLiteral("%1 (%2)").arg(
            scene.sceneNumber(), kestrin::episodeNumberForSceneUUID(production, scene.sceneUUID()));
    }
    return scene.sceneNumber();
}

const ScenesListModel::RevisionFacts& ScenesListModel::revisionFacts(
    const kestrin::Scene& scene) const {
    // The returned reference points into the hash, so it must be used before the next insert or
    // reset.
    const QString key = scene.scriptRevisionUUID();
    auto found = m_revisions.find(key);
    if (found != m_revisions.end()) {
        return *found;
    }
    // Empty facts are stored too for a scene without a revision or with one that is not found,
    // which keeps a failed look-up from being repeated each time a view asks for the row.
    RevisionFacts facts;
    if (m_production && !key.isEmpty()) {
        if (const auto revision =
                kestrin::getRecordForUUID<kestrin::ScriptRevision>(*m_production, key)) {
            facts.title = revision->title();
            const QString episode = revision->episodeUUID();
            // A revision that is both the latest and the first gives false: with a single script
            // there is nothing newer to point out.
            facts.latest =
                kestrin::isLatestScriptRevisionUUIDForEpisodeUUID(*m_production, key, episode) &&
                !kestrin::scriptRevisionUUIDIsFirstRevisionForEpisode(*m_production, key, episode);
        }
    }
    return *m_revisions.insert(key, facts);
}

QVariant ScenesListModel::data(const QModelIndex& index, int role) const {
    const kestrin::ScenePtr scene = sceneAt(index.row());
    if (!scene || !m_production || !index.isValid()) {
        return QVariant();
    }
    switch (role) {
        case Qt::DisplayRole:
            return numberText(*m_production, *scene);
        case SceneUUIDRole:
            return scene->sceneUUID();
        case HeadingRole:
            return kestrin::sceneHeading(*scene);
        case RevisionRole:
            return revisionFacts(*scene).title;
        case MatchedRole:
            return isMatched(*scene);
        case LatestRevisionRole:
            return revisionFacts(*scene).latest;
        case OmittedRole:
            return scene->includedFlag() == 0;
        default:
            return QVariant();
    }
}

}  // namespace tarvo
