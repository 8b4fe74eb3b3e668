#include "kestrin/cast/dood_character_episode.h"

#include "kestrin/scenes/episode_repository.h"

namespace kestrin {

int sortByEpisodeSortOrder(const DOODCharacterEpisode& receiver,
                           const DOODCharacterEpisode& other) {
    const Episode missing;
    return sortByEpisodeNumber(receiver.episode ? *receiver.episode : missing,
                               other.episode ? *other.episode : missing);
}

}  // namespace kestrin
