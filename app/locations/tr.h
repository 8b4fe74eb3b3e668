// The translation context of the locations folder.

#pragma once

#include <QCoreApplication>

namespace tarvo::locations {

struct Tr {
    Q_DECLARE_TR_FUNCTIONS(tarvo::locations)
};

}  // namespace tarvo::locations
