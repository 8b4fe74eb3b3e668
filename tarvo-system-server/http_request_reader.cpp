// Reading an HTTP/1.1 request head and body, and writing the one response of a connection.

#include "tarvo-system-server/http_request_reader.h"

#include <algorithm>

namespace tarvo::system {

namespace {

QByteArray reasonPhrase(int status) {
    switch (status) {
        case 200:
            return "OK";
        case 400:
            return "Bad Request";
        case 404:
            return "Not Found";
        case 405:
            return "Method Not Allowed";
        case 411:
            return "Length Required";
        case 413:
            return "Content Too Large";
        case 431:
            return "Request Header Fields Too Large";
        case 500:
            return "Internal Server Error";
        case 501:
            return "Not Implemented";
        case 503:
            return "Service Unavailable";
        default:
            return "Status";
    }
}

bool isToken(QByteArrayView text) {
    if (text.isEmpty()) {
        return false;
    }
    for (const char c : text) {
        if (c <= ' ' || c >= 127 || c == ':') {
            return false;
        }
    }
    return true;
}

// Whether a line of the head holds no control character but the tab (which may separate a field
// value from its name).
bool hasNoControls(QByteArrayView text) {
    return std::none_of(text.begin(), text.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return (byte < 0x20 && byte != '\t') || byte == 0x7f;
    });
}

// Where the head in `bytes` ends: the start of its first empty line, and in `endLength` the bytes
// of that line with its line end. A line ends with CRLF or, as HTTP lets a recipient take it, a
// bare LF; -1 while no empty line came. The bytes before `from` hold no line end but one that may
// start the empty line.
qsizetype headEndIn(const QByteArray& bytes, qsizetype from, qsizetype* endLength) {
    for (qsizetype lineEnd = bytes.indexOf('\n', from); lineEnd >= 0;
         lineEnd = bytes.indexOf('\n', lineEnd + 1)) {
        const qsizetype next = lineEnd + 1;
        if (next < bytes.size() && bytes[next] == '\n') {
            *endLength = 1;
            return next;
        }
        if (next + 1 < bytes.size() && bytes[next] == '\r' && bytes[next + 1] == '\n') {
            *endLength = 2;
            return next;
        }
    }
    return -1;
}

}  // namespace

HttpRequestReader::State HttpRequestReader::refuse(int status) {
    m_refusalStatus = status;
    m_buffer.clear();
    return m_state = State::Refused;
}

HttpRequestReader::State HttpRequestReader::append(const QByteArray& bytes) {
    if (m_state != State::Incomplete) {
        return m_state;
    }
    m_buffer.append(bytes);
    if (!m_headRead) {
        qsizetype endLength = 0;
        const qsizetype headEnd =
            headEndIn(m_buffer, std::max<qsizetype>(m_headScanned - 2, 0), &endLength);
        m_headScanned = m_buffer.size();
        if (headEnd < 0) {
            return m_buffer.size() > kMostHeadBytes ? refuse(431) : m_state;
        }
        if (headEnd > kMostHeadBytes) {
            return refuse(431);
        }
        if (readHead(headEnd, endLength) != State::Incomplete) {
            return m_state;
        }
    }
    if (m_buffer.size() < m_bodyLength) {
        return m_state;
    }
    // One request per connection: whatever follows its body is not read.
    m_buffer.truncate(m_bodyLength);
    m_request.body = std::move(m_buffer);
    m_buffer = QByteArray();
    return m_state = State::Complete;
}

HttpRequestReader::State HttpRequestReader::readHead(qsizetype headEnd, qsizetype endLength) {
    // The head's last line end is the one before its empty line.
    QList<QByteArray> lines = m_buffer.left(headEnd - 1).split('\n');
    // A line's CR before its LF is dropped; a line that holds another CR, a NUL or any other
    // control character but the tab is refused.
    for (QByteArray& line : lines) {
        if (line.endsWith('\r')) {
            line.chop(1);
        }
        if (!hasNoControls(line)) {
            return refuse(400);
        }
    }
    const QList<QByteArray> requestLine = lines.constFirst().trimmed().split(' ');
    if (requestLine.size() != 3 || !isToken(requestLine[0]) || !requestLine[1].startsWith('/') ||
        !requestLine[2].startsWith("HTTP/1.")) {
        return refuse(400);
    }
    m_request.method = requestLine[0];
    const qsizetype query = requestLine[1].indexOf('?');
    m_request.path = query < 0 ? requestLine[1] : requestLine[1].left(query);
    m_request.query = query < 0 ? QByteArray() : requestLine[1].mid(query + 1);
    bool hasLength = false;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray& line = lines[i];
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0 || !isToken(QByteArrayView(line).first(colon))) {
            return refuse(400);
        }
        const QByteArray name = line.left(colon);
        const QByteArray value = line.mid(colon + 1).trimmed();
        if (name.compare("Transfer-Encoding", Qt::CaseInsensitive) == 0) {
            return refuse(501);
        }
        if (name.compare("Content-Length", Qt::CaseInsensitive) == 0) {
            // Digits only: a sign or blank that one reader takes and another does not lets a
            // request be framed two ways.
            const bool digits =
                !value.isEmpty() && std::all_of(value.begin(), value.end(),
                                                [](char c) { return c >= '0' && c <= '9'; });
            bool ok = false;
            const qlonglong length = digits ? value.toLongLong(&ok) : -1;
            if (!ok || length < 0 || (hasLength && length != m_bodyLength)) {
                return refuse(400);
            }
            if (length > kMostBodyBytes) {
                return refuse(413);
            }
            m_bodyLength = static_cast<qsizetype>(length);
            hasLength = true;
        }
        m_request.headers.append({name, value});
    }
    if (!hasLength && m_request.method == "POST") {
        return refuse(411);
    }
    if (m_allowance && !m_allowance(m_bodyLength)) {
        return refuse(503);
    }
    m_headRead = true;
    m_buffer.remove(0, headEnd + endLength);
    // The body's bytes are kept in one block of its length, grown no further.
    m_buffer.reserve(m_bodyLength);
    return m_state;
}

QByteArray httpResponse(int status, const QByteArray& contentType, const QByteArray& body) {
    QByteArray response = "HTTP/1.1 " + QByteArray::number(status) + ' ' + reasonPhrase(status) +
                          "\r\nContent-Length: " + QByteArray::number(body.size()) +
                          "\r\nConnection: close\r\n";
    if (!body.isEmpty()) {
        response += "Content-Type: " + contentType + "\r\n";
    }
    return response + "\r\n" + body;
}

}  // namespace tarvo::system
