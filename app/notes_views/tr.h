// The translation context of the notes views folder.

#pragma once

#include <QCoreApplication>

namespace tarvo::notes_views {

struct Tr {
    Q_DECLARE_TR_FUNCTIONS(tarvo::notes_views)
};

}  // namespace tarvo::notes_views
