// A master element's own operations (tblMasterElement of the user's master database): its order
// by title and its amounts as locale number texts.

#pragma once

#include "kestrin/records/master_element.h"

#include <QString>

namespace kestrin {

// The titles compared ignoring case (-1, 0, 1).
int sortByTitle(const MasterElement& receiver, const MasterElement& other);

// Cost and DispositionAmount in the user's decimal number style, as an element's.
QString formattedCost(const MasterElement& masterElement);
QString formattedDispositionAmount(const MasterElement& masterElement);

}  // namespace kestrin
