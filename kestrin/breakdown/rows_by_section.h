// Rows read for a whole strip (the element, crew or equipment rows of its sections), split by
// their section in the order read.

#pragma once

#include "kestrin/core/repository.h"

#include <QHash>
#include <QString>
#include <utility>

namespace kestrin {

template <class R>
using RowsBySection = QHash<QString, RecordList<R>>;

template <class R>
RowsBySection<R> rowsBySection(RecordList<R> rows) {
    RowsBySection<R> sections;
    for (auto& row : rows) {
        sections[row->stripDepartmentUUID()].push_back(std::move(row));
    }
    return sections;
}

}  // namespace kestrin
