// The translation context of the breakdown folder.

#pragma once

#include <QCoreApplication>

namespace tarvo::breakdown {

struct Tr {
    Q_DECLARE_TR_FUNCTIONS(tarvo::breakdown)
};

}  // namespace tarvo::breakdown
