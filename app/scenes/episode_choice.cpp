// The remembered episode of a production.

#include "app/scenes/episode_choice.h"

#include "app/shell/application_defaults.h"
#include "kestrin/platform/user_defaults.h"

namespace tarvo {

// Keeps one episode key per production in the user defaults and turns it back into a position in
// the episode list. The lookup can itself write: when nothing is stored yet, it stores the first
// episode before it searches.
void rememberEpisode(const QString& productionUUID, const QString& episodeUUID) {
    kestrin::UserDefaults& defaults = kestrin::UserDefaults::standard();
    const QString key = lastSelectedEpisodeKey(productionUUID);
    // The defaults file is written only when the remembered episode changes.
    if (defaults.hasStoredValueForKey(key) && defaults.stringForKey(key) == episodeUUID) {
        return;
    }
    defaults.setString(key, episodeUUID);
    defaults.synchronize();
}

int episodeIndexToShow(const kestrin::RecordList<kestrin::Episode>& episodes,
                       const QString& productionUUID) {
    // Comes before front() is called below, which needs a non-empty list; nothing is stored in
    // this case.
    if (episodes.empty()) {
        return -1;
    }
    const QString key = lastSelectedEpisodeKey(productionUUID);
    if (!kestrin::UserDefaults::standard().hasStoredValueForKey(key)) {
        rememberEpisode(productionUUID, episodes.front()->episodeUUID());
    }
    const QString remembered = rememberedEpisodeUUID(productionUUID);
    // A single episode needs no search, as the answer is 0 either way. With four episodes and the
    // third one's key stored the loop gives 2; a key that is not listed falls through to 0 and
    // stays stored.
    if (!remembered.isEmpty() && episodes.size() != 1) {
        for (size_t index = 0; index < episodes.size(); ++index) {
            if (episodes[index]->episodeUUID() == remembered) {
                return static_cast<int>(index);
            }
        }
    }
    return 0;
}

}  // namespace tarvo
