// The streamed element writer of the call-sheet file.

#include "app/callsheet_output/call_sheet_xml_stream.h"

#include <QLoggingCategory>

namespace tarvo {

namespace {

// Writes a flat run of XML elements to a file. begin(), end() and text() each build one string and
// hand it to put(), where the bytes reach the file; integer() goes through text(). A failure in
// open(), put() or finish() is kept with its message, and later pieces are then dropped, so a
// caller can write everything and check finish() alone. The calls run open(), the elements, then
// finish(); matching and nesting the tags is up to the caller.
Q_LOGGING_CATEGORY(lcCallSheetFile, "tarvo.callsheetfile")

// Tab, line feed, carriage return and everything from the space on, except the two
// noncharacters at the end of the basic plane.
bool allowedInXml(char32_t code) {
    if (code == 0x9 || code == 0xA || code == 0xD) {
        return true;
    }
    if (code < 0x20 || code == 0xFFFE || code == 0xFFFF) {
        return false;
    }
    return code <= 0x10FFFF && !(code >= 0xD800 && code <= 0xDFFF);
}

}  // namespace

bool CallSheetXmlStream::open(const QString& path) {
    m_failed = false;
    m_errorString.clear();
    // QFile must not be open when its name is set, so a second open() on the same object has to
    // come after finish().
    m_file.setFileName(path);
    if (QFile::exists(path) && !QFile::remove(path)) {
        qCWarning(lcCallSheetFile) << "Could not remove" << path;
    }
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        m_failed = true;
        m_errorString = m_file.errorString();
        qCWarning(lcCallSheetFile) << "Could not create" << path << m_errorString;
        return false;
    }
    return true;
}

void CallSheetXmlStream::begin(const char* name) {
    put(QStringLiteral("<%1>").arg(QLatin1StringView(name)));
}

void CallSheetXmlStream::end(const char* name) {
    put(QStringLiteral("</%1>").arg(QLatin1StringView(name)));
}

void CallSheetXmlStream::text(const char* name, const QString& value) {
    const QLatin1StringView tag(name);
    // The value is joined on, not passed to arg(), so a "%1" inside it stays as it is. The tag
    // name is written unescaped and has to be a valid element name already.
    put(QStringLiteral("<%1>").arg(tag) + escaped(value) + QStringLiteral("</%1>").arg(tag));
}

void CallSheetXmlStream::integer(const char* name, qint64 value) {
    text(name, QString::number(value));
}

bool CallSheetXmlStream::finish() {
    if (m_file.isOpen()) {
        // Buffered bytes may reach the disk only here, so a full disk can show up first in
        // flush(). An earlier error keeps its message.
        if (!m_file.flush() && !m_failed) {
            m_failed = true;
            m_errorString = m_file.errorString();
        }
        m_file.close();
    }
    return !m_failed;
}

QString CallSheetXmlStream::escaped(const QString& text) {
    QString result;
    result.reserve(text.size());
    // Going by whole code points lets the XML check see a character outside the basic plane as one
    // value. toUcs4() turns an unpaired surrogate into U+FFFD, which is allowed and so is written.
    for (const char32_t code : text.toUcs4()) {
        if (!allowedInXml(code)) {
            continue;
        }
        // One pass over the source never looks at its own output, so the ampersand of an inserted
        // "&lt;" is not escaped again.
        switch (code) {
            case U'&':
                result += QLatin1StringView("&amp;");
                break;
            case U'<':
                result += QLatin1StringView("&lt;");
                break;
            case U'>':
                result += QLatin1StringView("&gt;");
                break;
            default:
                if (code > 0xFFFF) {
                    // Such a code needs two UTF-16 units: U+1F3AC becomes D83C DFAC.
                    const char16_t pair[2] = {QChar::highSurrogate(code),
                                              QChar::lowSurrogate(code)};
                    result.append(QStringView(pair, 2));
                } else {
                    result += QChar(static_cast<char16_t>(code));
                }
        }
    }
    return result;
}

void CallSheetXmlStream::put(const QString& piece) {
    if (m_failed || !m_file.isOpen()) {
        return;
    }
    const QByteArray bytes = piece.toUtf8();
    // The comparison is in bytes, not characters: "é" is one character but two bytes. A short
    // write counts as a failure, as does the -1 of an error.
    if (m_file.write(bytes) != bytes.size()) {
        m_failed = true;
        m_errorString = m_file.errorString();
        qCWarning(lcCallSheetFile) << "Could not write" << m_file.fileName() << m_errorString;
    }
}

}  // namespace tarvo
