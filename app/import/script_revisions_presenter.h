// What the script revisions window asks of the window that presents it (the production's scenes
// window): to refresh its scenes after an import or a revision delete, to let the user review the
// characters an import into a series episode added, and to close the revisions window.

#pragma once

#include "kestrin/core/repository.h"
#include "kestrin/records/character.h"
#include "kestrin/records/episode.h"

class QWidget;

namespace tarvo {

// Implemented by the scenes window (the document's main window). Main thread only.
class ScriptRevisionsPresenter {
public:
    virtual ~ScriptRevisionsPresenter() = default;
    // The next refresh does not keep the first visible scene in view.
    virtual void setSkipFirstSceneVisible(bool skip) = 0;
    // Reloads the current scenes of the selected episode.
    virtual void refreshCurrentScenes() = 0;
    // After an import into a series episode: all characters now and those before the import (one
    // use each, held by the caller for the call), for the user to review the new ones.
    virtual void letUserPickEpisodicForCharacters(
        const kestrin::RecordList<kestrin::Character>& all,
        const kestrin::RecordList<kestrin::Character>& before,
        const kestrin::EpisodePtr& episode) = 0;
    // Closes the revisions window it presented.
    virtual void dismissScriptRevisions(QWidget* revisionsWindow) = 0;
};

}  // namespace tarvo
