// Simple fonts are decoded through a 256-entry table made once per font; composite fonts split
// the string into codes and look each up in the ToUnicode map.

#include "brannock/parsers/pdf_font.h"

#include <string_view>

#include "brannock/parsers/adobe_glyph_list.h"
#include "brannock/parsers/pdf_capped_buffer.h"
#include "brannock/parsers/pdf_encodings.h"

namespace brannock {

namespace {

constexpr int kSymbolicFlag = 4;
constexpr int kNonSymbolicFlag = 32;

PDFToUnicodeMap readCMap(QPDFObjectHandle stream) {
    const std::optional<std::string> data =
        PDFCappedBuffer::streamData(stream, PDFFont::kMaxCMapBytes);
    return data ? PDFToUnicodeMap::fromCMapData(*data) : PDFToUnicodeMap();
}

bool nameIsOneOf(const std::string& name, std::initializer_list<std::string_view> prefixes) {
    for (const std::string_view prefix : prefixes) {
        if (std::string_view(name).substr(0, prefix.size()) == prefix) {
            return true;
        }
    }
    return false;
}

}  // namespace

std::shared_ptr<const PDFFont> PDFFont::fromDictionary(QPDFObjectHandle font) {
    auto decoder = std::make_shared<PDFFont>();
    try {
        if (!font.isDictionary()) {
            return decoder;
        }
        QPDFObjectHandle toUnicode = font.getKey("/ToUnicode");
        if (toUnicode.isStream()) {
            decoder->m_toUnicode = readCMap(toUnicode);
        }
        if (font.getKey("/Subtype").isNameAndEquals("/Type0")) {
            decoder->setUpComposite(font);
        } else {
            decoder->setUpSimple(font);
        }
    } catch (const std::exception&) {
        // A damaged font decodes what it could read.
    }
    return decoder;
}

void PDFFont::setUpSimple(QPDFObjectHandle font) {
    std::optional<PDFBaseEncoding> base;
    std::array<QString, 256> differences;
    QPDFObjectHandle encoding = font.getKey("/Encoding");
    const bool trueType = font.getKey("/Subtype").isNameAndEquals("/TrueType");
    if (encoding.isName()) {
        base = baseEncodingNamed(encoding.getName());
        m_hasEncoding = base.has_value();
    } else if (encoding.isDictionary()) {
        m_hasEncoding = true;
        QPDFObjectHandle baseName = encoding.getKey("/BaseEncoding");
        base = baseName.isName() ? baseEncodingNamed(baseName.getName()) : std::nullopt;
        if (!base) {
            base = trueType ? PDFBaseEncoding::WinAnsi : PDFBaseEncoding::Standard;
        }
        QPDFObjectHandle list = encoding.getKey("/Differences");
        if (list.isArray()) {
            int code = -1;
            const int count = std::min(list.getArrayNItems(), 4096);
            for (int i = 0; i < count; ++i) {
                QPDFObjectHandle item = list.getArrayItem(i);
                if (item.isInteger()) {
                    code = static_cast<int>(item.getIntValue());
                } else if (item.isName() && code >= 0 && code < 256) {
                    differences[static_cast<std::size_t>(code)] =
                        AdobeGlyphList::shared().textForGlyphName(
                            std::string_view(item.getName()).substr(1));
                    ++code;
                } else if (item.isName()) {
                    ++code;
                }
            }
        }
    } else {
        // No encoding of its own: a non-symbolic font uses the standard Latin one.
        QPDFObjectHandle descriptor = font.getKey("/FontDescriptor");
        QPDFObjectHandle flagsValue =
            descriptor.isDictionary() ? descriptor.getKey("/Flags") : QPDFObjectHandle();
        const long long flags = flagsValue.isInteger() ? flagsValue.getIntValue() : 0;
        QPDFObjectHandle baseFont = font.getKey("/BaseFont");
        const bool standardLatin =
            baseFont.isName() &&
            nameIsOneOf(baseFont.getName(), {"/Courier", "/Helvetica", "/Times", "/Arial"});
        if (((flags & kNonSymbolicFlag) && !(flags & kSymbolicFlag)) || standardLatin) {
            base = trueType ? PDFBaseEncoding::WinAnsi : PDFBaseEncoding::Standard;
            m_hasEncoding = true;
        }
    }
    for (int code = 0; code < 256; ++code) {
        const auto index = static_cast<std::size_t>(code);
        QString text = m_toUnicode.textForCode(static_cast<quint32>(code));
        if (text.isNull() && m_hasEncoding) {
            if (!differences[index].isNull()) {
                text = differences[index];
            } else if (base) {
                const char16_t unicode = unicodeForCode(*base, static_cast<unsigned char>(code));
                if (unicode != 0) {
                    text = QString(QChar(unicode));
                }
            }
        }
        if (!text.isNull()) {
            m_byteText[index] = text;
            m_byteKnown.set(index);
        }
    }
}

void PDFFont::setUpComposite(QPDFObjectHandle font) {
    m_composite = true;
    QPDFObjectHandle encoding = font.getKey("/Encoding");
    if (encoding.isName()) {
        const std::string& name = encoding.getName();
        // Predefined Unicode CMaps give the text in the codes themselves.
        m_unicodeCodes =
            name.find("UCS2") != std::string::npos || name.find("UTF16") != std::string::npos;
        m_hasEncoding = m_unicodeCodes;
    } else if (encoding.isStream()) {
        m_codeLengths = readCMap(encoding);
    }
}

QString PDFFont::textOfString(const std::string& bytes) const {
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    if (!m_composite) {
        for (const unsigned char code : bytes) {
            if (m_byteKnown.test(code)) {
                text += m_byteText[code];
            } else if (!m_hasEncoding) {
                return QString::fromLatin1(kUnknownTextMarker);
            }
        }
        return text;
    }
    std::size_t i = 0;
    while (i < bytes.size()) {
        int length = m_codeLengths.hasCodespaceRanges()
                         ? m_codeLengths.codeLength(data + i, bytes.size() - i)
                         : 2;
        if (length <= 0) {
            length = 1;
        }
        if (i + static_cast<std::size_t>(length) > bytes.size()) {
            break;  // a trailing partial code
        }
        quint32 code = 0;
        for (int j = 0; j < length; ++j) {
            code = (code << 8) | data[i + static_cast<std::size_t>(j)];
        }
        i += static_cast<std::size_t>(length);
        const QString mapped = m_toUnicode.textForCode(code);
        if (!mapped.isNull()) {
            text += mapped;
        } else if (m_unicodeCodes) {
            text += QChar(static_cast<char16_t>(code));
        } else if (!m_hasEncoding) {
            return QString::fromLatin1(kUnknownTextMarker);
        }
    }
    return text;
}

}  // namespace brannock
