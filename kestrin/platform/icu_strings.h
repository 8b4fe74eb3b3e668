// Conversions between Qt's and ICU's UTF-16 strings.
#pragma once

#include <QString>

#include <unicode/unistr.h>

namespace kestrin {

// The length goes along because the text may hold null characters.
inline icu::UnicodeString toUnicode(const QString& text) {
    return icu::UnicodeString(reinterpret_cast<const UChar*>(text.utf16()),
                              static_cast<int32_t>(text.size()));
}

// getBuffer() promises no closing null, so the length bounds the copy.
inline QString fromUnicode(const icu::UnicodeString& text) {
    return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}

}  // namespace kestrin
