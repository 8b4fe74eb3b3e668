// How an actors list opens a production actor's editor: through the actor window's route of the
// list's document, with the listed actors to step through; an actor the list's Add just made is
// opened as the one being added.

#pragma once

#include "app/actors/actors_view_controller.h"

namespace tarvo {

class Document;

// Opens nothing once the document is gone.
ActorsViewController::ActorOpener documentActorOpener(Document* document);

}  // namespace tarvo
