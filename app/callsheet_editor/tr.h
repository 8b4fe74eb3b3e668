// The translation context of the callsheet editor folder.

#pragma once

#include <QCoreApplication>

namespace tarvo::callsheet_editor {

struct Tr {
    Q_DECLARE_TR_FUNCTIONS(tarvo::callsheet_editor)
};

}  // namespace tarvo::callsheet_editor
