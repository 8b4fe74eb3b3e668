#include "kestrin/breakdown/element_record.h"

#include "kestrin/crew/participant_record.h"
#include "kestrin/platform/number_formatter.h"

namespace kestrin {

int sortByTitle(const Element& receiver, const Element& other) {
    return compareCaseInsensitive(receiver.title(), other.title());
}

QString formattedCost(const Element& element) {
    return NumberFormatter(NumberFormatter::Style::Decimal).format(element.cost());
}

QString formattedDispositionAmount(const Element& element) {
    return NumberFormatter(NumberFormatter::Style::Decimal).format(element.dispositionAmount());
}

void copyFromMasterElement(Element& element, const MasterElement& masterElement) {
    // The master's cost and disposition type columns carry the "Master" prefix: the production's
    // copies of those types keep the master rows' UUIDs, so the values name the right rows.
    element.copyFromTwin(masterElement);
}

}  // namespace kestrin
