// The comparison works on the 32-bit fields, as the runs store them.

#include "brannock/parsers/pdf_import_line.h"

#include <cmath>

namespace brannock {

PDFOrder PDFImportLine::sortyx(const PDFImportLine& other) const {
    if (std::fabs(y - other.y) < 2.0f) {
        return x < other.x ? PDFOrder::Ascending : PDFOrder::Descending;
    }
    return y > other.y ? PDFOrder::Ascending : PDFOrder::Descending;
}

}  // namespace brannock
