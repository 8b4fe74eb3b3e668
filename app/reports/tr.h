// The translation context of the reports folder.

#pragma once

#include <QCoreApplication>

namespace tarvo::reports {

struct Tr {
    Q_DECLARE_TR_FUNCTIONS(tarvo::reports)
};

}  // namespace tarvo::reports
