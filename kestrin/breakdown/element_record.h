// A breakdown element's own operations: its order by title, its amounts as locale number texts,
// and the copy from a master element that keeps the master element's UUID.

#pragma once

#include "kestrin/records/element.h"
#include "kestrin/records/master_element.h"

#include <QString>

namespace kestrin {

// The titles compared ignoring case (-1, 0, 1); "lamp" and "Lamp" are the same.
int sortByTitle(const Element& receiver, const Element& other);

// Cost and DispositionAmount in the user's decimal number style: grouping, no currency symbol,
// no fraction for a whole value, else up to three fraction digits ("1,234.5", "0", "1.235").
QString formattedCost(const Element& element);
QString formattedDispositionAmount(const Element& element);

// Takes the master element's UUID, title, description, kit flag, cost type, units, cost,
// acquisition date, disposition type, amount and date through the setters; DeletedFlag, the
// production, department, recurring flag and owner stay. Writes nothing.
void copyFromMasterElement(Element& element, const MasterElement& masterElement);

}  // namespace kestrin
