// The translation context of the stripboards folder.

#pragma once

#include <QCoreApplication>

namespace tarvo::stripboards {

struct Tr {
    Q_DECLARE_TR_FUNCTIONS(tarvo::stripboards)
};

}  // namespace tarvo::stripboards
