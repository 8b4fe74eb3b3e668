// The translation context of the scenes folder.

#pragma once

#include <QCoreApplication>

namespace tarvo::scenes {

struct Tr {
    Q_DECLARE_TR_FUNCTIONS(tarvo::scenes)
};

}  // namespace tarvo::scenes
