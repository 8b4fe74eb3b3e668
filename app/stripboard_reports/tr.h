// The translation context of the stripboard reports folder.

#pragma once

#include <QCoreApplication>

namespace tarvo::stripboard_reports {

struct Tr {
    Q_DECLARE_TR_FUNCTIONS(tarvo::stripboard_reports)
};

}  // namespace tarvo::stripboard_reports
