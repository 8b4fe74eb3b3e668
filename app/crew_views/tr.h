// The translation context of the crew views folder.

#pragma once

#include <QCoreApplication>

namespace tarvo::crew_views {

struct Tr {
    Q_DECLARE_TR_FUNCTIONS(tarvo::crew_views)
};

}  // namespace tarvo::crew_views
