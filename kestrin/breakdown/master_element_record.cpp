/*
 * Compares two master elements by title through the shared case-insensitive comparison, and turns
 * their amounts into text with a decimal-style formatter built anew in each call, so no formatter
 * state carries over between calls.
 */
#include "kestrin/breakdown/master_element_record.h"

#include "kestrin/crew/participant_record.h"
#include "kestrin/platform/number_formatter.h"

namespace kestrin {

int sortByTitle(const MasterElement& receiver, const MasterElement& other) {
    return compareCaseInsensitive(receiver.title(), other.title());
}

QString formattedCost(const MasterElement& masterElement) {
    return NumberFormatter(NumberFormatter::Style::Decimal).format(masterElement.cost());
}

QString formattedDispositionAmount(const MasterElement& masterElement) {
    return NumberFormatter(NumberFormatter::Style::Decimal)
        .format(masterElement.dispositionAmount());
}

}  // namespace kestrin
