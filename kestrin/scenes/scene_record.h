// What a scene version says of itself beyond its row: a new scene's defaults, its insert (which
// tells the user when the row could not be written), its heading texts and its episode. Every text
// looks its records up afresh through the scene's production.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/records/scene.h"

#include <QString>
#include <functional>

namespace kestrin {

// A new scene: live (CurrentVersionFlag 1), not included, without heading, clean.
ScenePtr newScene();

// Shows a failed insert to the user: message text, informative text. The application sets it
// once at start-up; it may be called on the thread of an import. Without one a failure is only
// logged.
using InsertFailureAlert =
    std::function<void(const QString& messageText, const QString& informativeText)>;
void setSceneInsertFailureAlert(InsertFailureAlert alert);
// Inserts the scene into the production; a failure other than a read-only file is shown as
// "Error Inserting Scene" with "Error: <SQLite message>". Gives whether the row was written.
bool insertScene(Production& production, Scene& scene, bool generateID);
// The same through the action's unit of work, with a new key; nothing is tried (or shown) once an
// earlier write of the unit failed.
bool insertScene(UnitOfWork& work, const ScenePtr& scene);

// "12 - INT. KITCHEN - DAY" ("12 - OMITTED" for an omitted scene); "" without heading.
QString sceneNumberWithHeading(const Scene& scene);
// "INT. KITCHEN" ("OMITTED"); "" without heading.
QString sceneHeadingShort(const Scene& scene);
// "INT. KITCHEN - DAY" ("OMITTED"); without heading the text of the scene's first paragraph.
QString sceneHeading(const Scene& scene);

}  // namespace kestrin
