/*
 * Hands the two rows' episodes to sortByEpisodeNumber, with one default-constructed Episode in
 * place of a null pointer, so none is dereferenced.
 */
#include "kestrin/cast/dood_character_episode.h"

#include "kestrin/strips/scene_ordering.h"

namespace kestrin {

int sortByEpisodeSortOrder(const DOODCharacterEpisode& receiver,
                           const DOODCharacterEpisode& other) {
    const Episode missing;
    return sortByEpisodeNumber(receiver.episode ? *receiver.episode : missing,
                               other.episode ? *other.episode : missing);
}

}  // namespace kestrin
