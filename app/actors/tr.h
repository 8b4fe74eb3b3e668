// The translation context of the actors folder.

#pragma once

#include <QCoreApplication>

namespace tarvo::actors {

struct Tr {
    Q_DECLARE_TR_FUNCTIONS(tarvo::actors)
};

}  // namespace tarvo::actors
