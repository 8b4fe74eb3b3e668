// What a PDF pass, the exchange-file reader or the wrapping of an XML parser's lists leaves for
// the application's importer: scenes, script parts, the measured layout of each paragraph kind,
// the pages on which an act ends, the watermark, the page count, the paper size and the number of
// characters of the script's pages that could not be read.

#pragma once

#include <QSizeF>
#include <QString>
#include <QStringList>
#include <vector>

#include "brannock/parsers/pdf_element.h"
#include "brannock/parsers/script_import_scene.h"
#include "brannock/parsers/script_import_script_part.h"

namespace brannock {

struct PDFParsedScriptResults {
    std::vector<ScriptImportScene> scenes;
    std::vector<ScriptImportScriptPart> scriptParts;
    std::vector<PDFElement> elements;  // five default layouts until a producer replaces them
    QStringList endOfActPages;
    QString waterMark = QStringLiteral("");
    qint64 pageCount = 0;
    QSizeF paperSize{0, 0};
    // Codes of the script's pages that their fonts had no text for, left out of the script text.
    qint64 unreadableCharacters = 0;

    PDFParsedScriptResults();

    // 1 when there is none yet, else the last one's number plus 1.
    qint64 nextSceneID() const;
    qint64 nextScriptPartID() const;
    // The first layout of the type, or nullptr.
    const PDFElement* pdfElementForType(qint64 elementType) const;
    // Widens the first layout of the type to start at most at `leftX` and end at least at
    // `maxX`; a type without a layout is ignored.
    void updateElementType(qint64 elementType, float leftX, float maxX);
};

}  // namespace brannock
