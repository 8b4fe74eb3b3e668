// The translation context of the shell folder.

#pragma once

#include <QCoreApplication>

namespace tarvo::shell {

struct Tr {
    Q_DECLARE_TR_FUNCTIONS(tarvo::shell)
};

}  // namespace tarvo::shell
