// The route of the script revisions window ("Document"/"scripts"), through which the scenes
// window and the Scripts command open it for a production.

#pragma once

#include "app/shell/window_route.h"

namespace tarvo {

WindowRoute scriptRevisionsRoute();

}  // namespace tarvo
