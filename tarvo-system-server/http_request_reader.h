// One HTTP/1.1 request read from a connection's bytes as they arrive: request line, header
// fields (their lines ended by CRLF or a bare LF), and a body of the length Content-Length gives.
// Requests beyond the limits, chunked bodies and malformed heads are refused with the status to
// answer.

#pragma once

#include <QByteArray>
#include <QList>
#include <functional>
#include <utility>

namespace tarvo::system {

struct HttpRequest {
    QByteArray method;
    QByteArray path;   // the request target without its query
    QByteArray query;  // what follows its "?", still encoded
    QList<std::pair<QByteArray, QByteArray>> headers;
    QByteArray body;
};

class HttpRequestReader {
public:
    enum class State { Incomplete, Complete, Refused };

    // The largest head (request line and header fields) and body a request may have.
    static constexpr qsizetype kMostHeadBytes = 16 * 1024;
    static constexpr qsizetype kMostBodyBytes = 16 * 1024 * 1024;

    // Asked with a request's body length once its head is read: whether so many bytes may be
    // held now. A request refused it is answered 503.
    void setBodyAllowance(std::function<bool(qsizetype)> allowance) {
        m_allowance = std::move(allowance);
    }

    // Adds bytes received; gives the state the request is in after them.
    State append(const QByteArray& bytes);

    State state() const { return m_state; }
    // Whether the request line and header fields are all in.
    bool headRead() const { return m_headRead; }
    // The head's bytes received so far while it is read (none once it is in).
    qsizetype headBytesRead() const { return m_headRead ? 0 : m_buffer.size(); }
    // The body's bytes received so far (none while the head is read).
    qsizetype bodyBytesRead() const { return m_headRead ? m_buffer.size() : 0; }
    // Complete: the request.
    const HttpRequest& request() const { return m_request; }
    // Complete: the request, moved out of the reader.
    HttpRequest takeRequest() { return std::move(m_request); }
    // Refused: the status to answer (400, 411, 413, 431, 501, 503).
    int refusalStatus() const { return m_refusalStatus; }

private:
    State refuse(int status);
    // `headEnd`: where the empty line ending the head starts; `endLength`: its bytes.
    State readHead(qsizetype headEnd, qsizetype endLength);

    QByteArray m_buffer;
    HttpRequest m_request;
    bool m_headRead = false;
    // The head's bytes searched for its end so far.
    qsizetype m_headScanned = 0;
    qsizetype m_bodyLength = 0;
    State m_state = State::Incomplete;
    int m_refusalStatus = 0;
    std::function<bool(qsizetype)> m_allowance;
};

// The bytes of a response with `status`, the body as `contentType`, closing the connection.
QByteArray httpResponse(int status, const QByteArray& contentType, const QByteArray& body);

}  // namespace tarvo::system
