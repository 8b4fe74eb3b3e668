// The translation context of the import folder.

#pragma once

#include <QCoreApplication>

namespace tarvo::import {

struct Tr {
    Q_DECLARE_TR_FUNCTIONS(tarvo::import)
};

}  // namespace tarvo::import
