// The rules of the script comparison window: the scenes it steps through (the listed current
// scenes of the shown scene's revision), which step buttons show, its title, the older version a
// scene is compared with, and whether more than one strip covers the scene.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/scene.h"

#include <QString>
#include <QStringList>

namespace tarvo {

struct ComparisonButtons {
    bool previous = false;
    bool next = false;
    bool operator==(const ComparisonButtons&) const = default;
};

// The keys of the listed scenes of the revision, in list order.
QStringList scenesOfRevision(const kestrin::RecordList<kestrin::Scene>& listed,
                             const QString& scriptRevisionUUID);
// Previous shows after the first scene, Next before the last; neither for a list of one or a key
// the list lacks.
ComparisonButtons comparisonButtons(const QStringList& scenes, const QString& currentSceneUUID);
// "<production title> - Script Changes".
QString comparisonWindowTitle(const QString& productionTitle);
// The latest older version of the scene in an earlier revision of its episode (numbers compared
// ignoring case); none when there is none.
kestrin::ScenePtr previousVersionOfScene(kestrin::Production& production,
                                         const kestrin::Scene& scene);
bool sceneHasMultipleStrips(kestrin::Production& production, const QString& sceneUUID);

}  // namespace tarvo
