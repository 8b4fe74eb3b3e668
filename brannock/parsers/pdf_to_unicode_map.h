// A CMap program of a PDF font read for text: the codespace ranges (how many bytes a code takes)
// and the bfchar and bfrange mappings of codes to Unicode. Hostile CMaps are bounded: entries and
// ranges beyond the caps are left out, and codes are at most four bytes.

#pragma once

#include <QHash>
#include <QString>
#include <string>
#include <vector>

namespace brannock {

class PDFToUnicodeMap {
public:
    static constexpr int kMaxEntries = 1 << 16;
    static constexpr int kMaxRanges = 1 << 16;
    // Maps whose codes all lie below this are also kept as a table indexed by code.
    static constexpr quint32 kDenseCodes = 8192;

    static PDFToUnicodeMap fromCMapData(const std::string& data);

    bool isEmpty() const { return m_chars.isEmpty() && m_ranges.empty(); }
    bool hasCodespaceRanges() const { return !m_codespaces.empty(); }

    // The text of a code; a null QString when the map has none.
    QString textForCode(quint32 code) const;
    // The same without a copy when the map keeps a table by code; nullptr when it keeps none.
    const QString* denseTextForCode(quint32 code) const {
        static const QString none;
        return m_dense.empty() ? nullptr : code < m_dense.size() ? &m_dense[code] : &none;
    }
    // The byte length of the code that starts at `bytes` by the codespace ranges; 0 when none
    // matches.
    int codeLength(const unsigned char* bytes, std::size_t available) const;

private:
    struct Range {
        quint32 low = 0;
        quint32 high = 0;
        QString base;  // the text of `low`; later codes raise its last UTF-16 unit
    };
    struct Codespace {
        quint32 low = 0;
        quint32 high = 0;
        int length = 0;
    };

    void finish();

    QString lookUp(quint32 code) const;

    QHash<quint32, QString> m_chars;
    std::vector<Range> m_ranges;   // sorted by low
    std::vector<QString> m_dense;  // every code's text when the codes are few; null: none
    std::vector<Codespace> m_codespaces;
};

}  // namespace brannock
