// The translation context of the strip editor folder.

#pragma once

#include <QCoreApplication>

namespace tarvo::strip_editor {

struct Tr {
    Q_DECLARE_TR_FUNCTIONS(tarvo::strip_editor)
};

}  // namespace tarvo::strip_editor
