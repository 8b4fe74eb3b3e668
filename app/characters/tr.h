// The translation context of the characters folder.

#pragma once

#include <QCoreApplication>

namespace tarvo::characters {

struct Tr {
    Q_DECLARE_TR_FUNCTIONS(tarvo::characters)
};

}  // namespace tarvo::characters
