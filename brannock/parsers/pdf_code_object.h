// One recorded text operator of a PDF page: the operator and its operands, in content-stream
// order. The recorder keeps no position of its own; the run builder interprets the records. A
// shown string carries what its glyphs measure in the font it was shown in.

#pragma once

#include <QString>

#include "brannock/parsers/pdf_font.h"

namespace brannock {

enum class PDFTextCode {
    Tj,
    TJ,
    TQuote,        // the single-quote operator
    TDoubleQuote,  // the double-quote operator
    Tm,
    TD,
    Td,
    cm,
    TStar,
    TL,
    BT,
    ET,
    Tw,
    Tc,
    Tl,
    q,  // graphics state saved and restored, so transformations apply where they belong
    Q,
    Tf,  // the font size (the font itself decodes the strings as they are recorded)
    Tz,
    Ts,
};

struct PDFCodeObject {
    PDFTextCode code = PDFTextCode::ET;
    QString text;  // decoded string; null when no font was current
    float x = 0;
    float y = 0;
    float a = 0;
    float b = 0;
    float c = 0;
    float d = 0;
    // A single number operand; for a TJ string the array's numbers before it, in thousandths
    // of the font size (a TJ record without text holds the numbers after the last string).
    float value = 0;
    PDFStringAdvance advance;  // of a shown string
    // A string shown inside the /ActualText span of an earlier one, which took the span's text:
    // its glyphs widen that string's run.
    bool continuesSpan = false;
};

}  // namespace brannock
