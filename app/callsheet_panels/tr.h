// The translation context of the callsheet panels folder.

#pragma once

#include <QCoreApplication>

namespace tarvo::callsheet_panels {

struct Tr {
    Q_DECLARE_TR_FUNCTIONS(tarvo::callsheet_panels)
};

}  // namespace tarvo::callsheet_panels
