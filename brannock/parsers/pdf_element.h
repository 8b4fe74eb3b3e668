// The measured layout of one kind of script paragraph (where its text starts and ends, the space
// above it), and its record in the exchange file.

#pragma once

#include <QString>
#include <QtGlobal>

namespace brannock {

// Element types; they share the code space of the part types.
inline constexpr qint64 kElementSceneHeading = 1;
inline constexpr qint64 kElementAction = 2;
inline constexpr qint64 kElementDialogue = 3;
inline constexpr qint64 kElementTransition = 4;
inline constexpr qint64 kElementCharacter = 13;
inline constexpr qint64 kElementParenthetical = 14;
inline constexpr qint64 kElementGeneral = 15;

struct PDFElement {
    float leftIndent = 0;        // points from the page's left edge
    float maxRightPosition = 0;  // points from the page's left edge
    qint64 elementType = 0;
    qint64 spaceBefore = 0;  // points

    QString exchangeText() const;
    // "<PDFELEMENT>" + the scrambled tagged fields + "</PDFELEMENT>".
    QString encryptedPDFElement() const;
};

}  // namespace brannock
