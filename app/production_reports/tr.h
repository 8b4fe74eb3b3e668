// The translation context of the production reports folder.

#pragma once

#include <QCoreApplication>

namespace tarvo::production_reports {

struct Tr {
    Q_DECLARE_TR_FUNCTIONS(tarvo::production_reports)
};

}  // namespace tarvo::production_reports
