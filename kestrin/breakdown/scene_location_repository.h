// Sets (tblSceneLocation): the place named in scene headings. The production keeps every live set
// cached, sorted by title, while it is open; the title look-ups search that cache alone, comparing
// titles upper-cased in full and untrimmed. Also the set tests and counts by the database, and the
// creation of the set for a new title.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/scene_location.h"

#include <QHash>
#include <QString>

namespace kestrin {

// The UUID of the first cached set with the title; empty for none (the database is not read).
QString sceneLocationUUIDForTitle(Production& production, const QString& title);
// Whether another cached set (its UUID not the given one) has the title.
bool sceneLocationIsInUseExceptForSceneLocationUUID(Production& production, const QString& title,
                                                    const QString& sceneLocationUUID);
// Whether a live scene of any script version is at the set. It guards the set's delete, so when
// it can't be asked it is logged and answers yes.
bool sceneLocationInUseForSceneLocationUUID(Production& production,
                                            const QString& sceneLocationUUID);
// Whether a live set's title upper-cased by the database (ASCII letters only) equals the title
// upper-cased in full; no when it can't be asked.
bool sceneLocationExistsForTitle(Production& production, const QString& title);
// The cached set's UUID for the title; else a new set with the title as given, inserted, cached
// with one use and the cache sorted again. Empty when the insert failed (nothing cached).
QString sceneLocationUUIDForNewSceneLocationWithTitle(Production& production, const QString& title);
// The number of live current-version scenes at the set; 0 when it can't be counted.
qint64 totalScenesForSceneLocationUUID(Production& production, const QString& sceneLocationUUID);
// The same count for every set at once, from one grouped query: the set's key to its number of
// live current-version scenes (a set with none is left out); empty when it can't be counted.
QHash<QString, qint64> totalScenesBySceneLocationUUID(Production& production);
// The live sets whose stored title equals the title upper-cased, each with one more use, appended
// whether or not the list holds them already.
void retainSceneLocationForTitle(Production& production, RecordList<SceneLocation>& list,
                                 const QString& title);
// As sceneLocationUUIDForNewSceneLocationWithTitle, but a new set gets the title upper-cased.
QString addSceneLocation(Production& production, const QString& title);
// The live set's title; empty for none.
QString titleForSceneLocationUUID(Production& production, const QString& sceneLocationUUID);

// The titles ignoring case; equal titles are the same.
int sortByTitle(const SceneLocation& receiver, const SceneLocation& other);

// The sets of a production by title, for a run that finds and makes many of them (a script
// import): a map from each title in upper case to the first cached set that has it, built once,
// so that each look-up is one keyed find rather than a pass over every set. Sets made through it
// join the map and the cache, whose order by title is put back once, when the index goes. Only
// for a run in which nothing else adds or renames the production's sets; the production
// outlives the index.
class SceneLocationTitleIndex {
public:
    explicit SceneLocationTitleIndex(Production& production);
    ~SceneLocationTitleIndex();
    SceneLocationTitleIndex(const SceneLocationTitleIndex&) = delete;
    SceneLocationTitleIndex& operator=(const SceneLocationTitleIndex&) = delete;

    // As sceneLocationUUIDForNewSceneLocationWithTitle.
    QString sceneLocationUUIDForNewSceneLocationWithTitle(const QString& title);

private:
    Production& m_production;
    QHash<QString, QString> m_setUUIDOfTitle;  // upper-case title to the set's key
    bool m_added = false;
};

}  // namespace kestrin
