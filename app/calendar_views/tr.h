// The translation context of the calendar views folder.

#pragma once

#include <QCoreApplication>

namespace tarvo::calendar_views {

struct Tr {
    Q_DECLARE_TR_FUNCTIONS(tarvo::calendar_views)
};

}  // namespace tarvo::calendar_views
