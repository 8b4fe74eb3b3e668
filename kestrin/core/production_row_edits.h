// The scenes window's edits of the production row: its title, its subtitle and the location that
// is its production company. Each is written in a unit of work of its own; when the row cannot be
// written the value in memory goes back to what it was.

#pragma once

#include "kestrin/core/production.h"

#include <QString>

namespace kestrin {

enum class ProductionTextColumn {
    Title,
    Subtitle,
    CompanyLocation,  // ProductionCompanyLocationUUID; "" for no company
};

bool setProductionText(Production& production, ProductionTextColumn column, const QString& value);

}  // namespace kestrin
