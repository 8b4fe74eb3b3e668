// The translation context of the list editors folder.

#pragma once

#include <QCoreApplication>

namespace tarvo::list_editors {

struct Tr {
    Q_DECLARE_TR_FUNCTIONS(tarvo::list_editors)
};

}  // namespace tarvo::list_editors
