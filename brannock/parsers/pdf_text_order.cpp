// Works on UTF-16 units: the scripts reordered here lie in the Basic Multilingual Plane. A unit
// is a base character with the combining marks after it, or a stretch of digits with the
// separators between them; units keep their inner order when a stretch is reversed.

#include "brannock/parsers/pdf_text_order.h"

#include <algorithm>
#include <vector>

namespace brannock {

namespace {

bool isRightToLeft(QChar c) {
    const QChar::Direction direction = c.direction();
    return direction == QChar::DirR || direction == QChar::DirAL;
}

// Arabic letters in their contextual shapes, as fonts without a text map of their own name them.
bool isPresentationForm(char16_t u) {
    return (u >= 0xFB50 && u <= 0xFDFF) || (u >= 0xFE70 && u <= 0xFEFF);
}

bool isDigitLike(QChar c) {
    const QChar::Direction direction = c.direction();
    return direction == QChar::DirEN || direction == QChar::DirAN;
}

bool isMark(QChar c) {
    return c.category() == QChar::Mark_NonSpacing || c.category() == QChar::Mark_SpacingCombining ||
           c.category() == QChar::Mark_Enclosing;
}

// Vowel signs drawn left of the consonant they follow in the text.
bool isPreBaseVowelSign(char16_t c) {
    switch (c) {
        case 0x093F:
        case 0x094E:  // Devanagari
        case 0x09BF:
        case 0x09C7:
        case 0x09C8:  // Bengali
        case 0x0A3F:  // Gurmukhi
        case 0x0ABF:  // Gujarati
        case 0x0B47:  // Oriya
        case 0x0BC6:
        case 0x0BC7:
        case 0x0BC8:  // Tamil
        case 0x0D46:
        case 0x0D47:
        case 0x0D48:  // Malayalam
        case 0x0DD9:
        case 0x0DDA:
        case 0x0DDB:  // Sinhala
        case 0x1031:  // Myanmar
            return true;
        default:
            return false;
    }
}

bool isVirama(char16_t c) {
    switch (c) {
        case 0x094D:
        case 0x09CD:
        case 0x0A4D:
        case 0x0ACD:
        case 0x0B4D:
        case 0x0BCD:
        case 0x0D4D:
        case 0x0DCA:
        case 0x1039:
        case 0x103A:
            return true;
        default:
            return false;
    }
}

// The end of the unit that starts at `i`.
qsizetype unitEnd(const QString& text, qsizetype i) {
    qsizetype end = i + 1;
    if (isDigitLike(text.at(i))) {
        while (end < text.size() &&
               (isDigitLike(text.at(end)) ||
                ((text.at(end) == u'.' || text.at(end) == u',' || text.at(end) == u':') &&
                 end + 1 < text.size() && isDigitLike(text.at(end + 1))))) {
            ++end;
        }
        return end;
    }
    while (end < text.size() && (isMark(text.at(end)) || text.at(end).isLowSurrogate())) {
        ++end;
    }
    return end;
}

// [begin, end) of `text` with its units in reverse order and brackets mirrored.
QString reversedUnits(const QString& text, qsizetype begin, qsizetype end) {
    std::vector<std::pair<qsizetype, qsizetype>> units;
    for (qsizetype i = begin; i < end;) {
        const qsizetype next = std::min(unitEnd(text, i), end);
        units.emplace_back(i, next);
        i = next;
    }
    QString reversed;
    reversed.reserve(end - begin);
    for (auto unit = units.rbegin(); unit != units.rend(); ++unit) {
        for (qsizetype i = unit->first; i < unit->second; ++i) {
            reversed += unit->second - unit->first == 1 ? text.at(i).mirroredChar() : text.at(i);
        }
    }
    return reversed;
}

QString rightToLeftInOrder(const QString& text) {
    const bool anyLeftToRight =
        std::any_of(text.begin(), text.end(), [](QChar c) { return c.direction() == QChar::DirL; });
    if (!anyLeftToRight) {
        return reversedUnits(text, 0, text.size());
    }
    // Left-to-right text with right-to-left stretches: each stretch from its first strong
    // right-to-left character to its last reads reversed.
    QString ordered;
    ordered.reserve(text.size());
    qsizetype i = 0;
    while (i < text.size()) {
        if (!isRightToLeft(text.at(i))) {
            ordered += text.at(i++);
            continue;
        }
        qsizetype last = i;
        qsizetype j = i;
        while (j < text.size() && text.at(j).direction() != QChar::DirL) {
            if (isRightToLeft(text.at(j))) {
                last = j;
            }
            ++j;
        }
        const qsizetype end = unitEnd(text, last);
        ordered += reversedUnits(text, i, end);
        i = end;
    }
    return ordered;
}

// Marks that stand between a consonant and its vowel sign in reading order: nuktas, and the
// medial consonants of Myanmar.
bool belongsToItsConsonant(char16_t c) {
    switch (c) {
        case 0x093C:
        case 0x09BC:
        case 0x0A3C:
        case 0x0ABC:
        case 0x0B3C:
            return true;
        default:
            return c >= 0x103B && c <= 0x103E;
    }
}

// In reading order a pre-base vowel sign follows its consonant; where it follows anything else
// (nothing, a space, another vowel sign) it was drawn first and the run is in visual order.
bool standsWhereItIsDrawn(const QString& text, qsizetype i) {
    if (!isPreBaseVowelSign(text.at(i).unicode())) {
        return false;
    }
    return i == 0 ||
           !(text.at(i - 1).isLetter() || belongsToItsConsonant(text.at(i - 1).unicode()));
}

QString vowelSignsAfterTheirConsonants(const QString& text) {
    bool visual = false;
    for (qsizetype i = 0; i < text.size() && !visual; ++i) {
        visual = standsWhereItIsDrawn(text, i);
    }
    if (!visual) {
        return text;
    }
    QString ordered = text;
    for (qsizetype i = 0; i + 1 < ordered.size(); ++i) {
        if (!isPreBaseVowelSign(ordered.at(i).unicode()) || !ordered.at(i + 1).isLetter()) {
            continue;
        }
        // The consonant cluster: a consonant with its nukta or medials, and the consonants a
        // virama joins to it.
        qsizetype end = i + 2;
        while (end < ordered.size()) {
            if (belongsToItsConsonant(ordered.at(end).unicode())) {
                ++end;
            } else if (isVirama(ordered.at(end).unicode()) && end + 1 < ordered.size() &&
                       ordered.at(end + 1).isLetter()) {
                end += 2;
            } else {
                break;
            }
        }
        const QChar sign = ordered.at(i);
        ordered.remove(i, 1);
        ordered.insert(end - 1, sign);
        i = end - 1;
        // A two-part vowel sign drawn around its consonant reads as one character.
        if (i + 1 < ordered.size()) {
            const QString composed = ordered.mid(i, 2).normalized(QString::NormalizationForm_C);
            if (composed.size() == 1) {
                ordered.replace(i, 2, composed);
            }
        }
    }
    return ordered;
}

}  // namespace

QString logicalTextOrder(const QString& visual) {
    bool rightToLeft = false;
    bool presentationForms = false;
    bool indic = false;
    for (const QChar c : visual) {
        const char16_t u = c.unicode();
        if (u < 0x0590) {
            continue;
        }
        rightToLeft = rightToLeft || isRightToLeft(c);
        presentationForms = presentationForms || isPresentationForm(u);
        indic = indic || (u >= 0x0900 && u <= 0x109F);
    }
    if (!rightToLeft && !presentationForms && !indic) {
        return visual;
    }
    QString text = visual;
    if (rightToLeft) {
        text = rightToLeftInOrder(text);
    }
    if (presentationForms) {
        QString plain;
        plain.reserve(text.size());
        for (const QChar c : text) {
            plain += isPresentationForm(c.unicode())
                         ? QString(c).normalized(QString::NormalizationForm_KC)
                         : QString(c);
        }
        text = plain;
    }
    if (indic) {
        text = vowelSignsAfterTheirConsonants(text);
    }
    return text;
}

}  // namespace brannock
