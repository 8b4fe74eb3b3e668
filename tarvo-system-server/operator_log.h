// The server's log as an operator reads it: every line starts with the time in UTC (to the
// millisecond), the client's address and the request's identifier ("-" for lines outside a
// request), then the message; each request ends with "answered <operation> <result> in <n> ms".
// Lines go to the standard error and, when given, appended to a file. The service's messages
// name operations and results only, never a password, secret, signature, key, login or mail
// address, and neither does this.

#pragma once

#include <QString>

namespace tarvo::system {

// Sends every message of the program through the operator's format; `filePath` (may be empty)
// is appended to as well. False with `problem` set when the file cannot be opened.
bool installOperatorLog(const QString& filePath, QString* problem);

// While it lives, the calling thread's lines name this client and request.
class RequestLogScope {
public:
    RequestLogScope(const QString& clientAddress, const QString& requestID);
    ~RequestLogScope();
    RequestLogScope(const RequestLogScope&) = delete;
    RequestLogScope& operator=(const RequestLogScope&) = delete;

private:
    QString m_previousAddress;
    QString m_previousID;
};

// A new request identifier: 8 hexadecimal digits counted up from a random start, unique within
// the run.
QString newRequestID();

}  // namespace tarvo::system
