// The translation context of the callsheet output folder.

#pragma once

#include <QCoreApplication>

namespace tarvo::callsheet_output {

struct Tr {
    Q_DECLARE_TR_FUNCTIONS(tarvo::callsheet_output)
};

}  // namespace tarvo::callsheet_output
