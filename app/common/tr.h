// The translation context of the common folder.

#pragma once

#include <QCoreApplication>

namespace tarvo::common {

struct Tr {
    Q_DECLARE_TR_FUNCTIONS(tarvo::common)
};

}  // namespace tarvo::common
