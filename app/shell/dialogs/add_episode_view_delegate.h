// The interface through which the add-episode sheet reports to the scenes view.

#pragma once

#include "kestrin/records/episode.h"

namespace tarvo {

class AddEpisodeViewController;

// The opener dismisses the sheet in both methods.
class AddEpisodeViewDelegate {
public:
    virtual ~AddEpisodeViewDelegate() = default;
    // The user cancelled; nothing was written.
    virtual void addEpisodeViewWantsToCancel(AddEpisodeViewController* sheet) = 0;
    // The episode is already in the production file.
    virtual void addEpisodeViewWantsToSaveEpisode(AddEpisodeViewController* sheet,
                                                  const kestrin::EpisodePtr& episode) = 0;
};

}  // namespace tarvo
