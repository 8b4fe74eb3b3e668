// One recorded text operator of a PDF page: the operator and its operands, in content-stream
// order. The recorder keeps no position of its own; the run builder interprets the records.

#pragma once

#include <QString>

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
    float value = 0;  // a single number operand, or the estimated advance of a TJ string
};

}  // namespace brannock
