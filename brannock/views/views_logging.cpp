// The category behind the views' log lines ("brannock.views").

#include "brannock/views/views_logging.h"

Q_LOGGING_CATEGORY(lcBrannockViews, "brannock.views")
