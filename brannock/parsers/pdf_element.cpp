// Exchange-file record of an element layout: four tagged fields, scrambled, then wrapped.

#include "brannock/parsers/pdf_element.h"

#include "brannock/parsers/exchange_text.h"
#include "kestrin/core/text_scrambler.h"

namespace brannock {

QString PDFElement::exchangeText() const {
    QString text;
    appendTagged(text, u"ELEMENTTYPE", elementType);
    appendTagged(text, u"LEFTINDENT", leftIndent);
    appendTagged(text, u"MAXRIGHTPOSITION", maxRightPosition);
    appendTagged(text, u"SPACEBEFORE", spaceBefore);
    return text;
}

QString PDFElement::encryptedPDFElement() const {
    return QStringLiteral("<PDFELEMENT>") + kestrin::stringWithEncryption(exchangeText()) +
           QStringLiteral("</PDFELEMENT>");
}

}  // namespace brannock
