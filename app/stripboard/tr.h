// The translation context of the stripboard folder.

#pragma once

#include <QCoreApplication>

namespace tarvo::stripboard {

struct Tr {
    Q_DECLARE_TR_FUNCTIONS(tarvo::stripboard)
};

}  // namespace tarvo::stripboard
