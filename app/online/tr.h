// The translation context of the online folder.

#pragma once

#include <QCoreApplication>

namespace tarvo::online {

struct Tr {
    Q_DECLARE_TR_FUNCTIONS(tarvo::online)
};

}  // namespace tarvo::online
