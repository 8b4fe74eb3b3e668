// The invitation page a server serves at its invitation path (kInvitationPagePath), the page an
// invitation mail's link opens in the invitee's browser: GET shows the production and the inviter
// of the link's code with two forms, to log in with a Tarvo System account or to create one; the
// POST of either form accepts the invitation for that account. A used, expired or unknown code
// gets a page that says so and changes nothing.
//
// Everything shown is escaped. A POST is taken only with the token of the page it came from: the
// page's form carries it and its response sets it as a same-site cookie, which another site's form
// cannot send (a cross-site request forgery is refused). The code and passwords are never logged.

#pragma once

#include <QByteArray>
#include <QString>

#include "tarvo-system-server/http_request_reader.h"

namespace tarvo::system {

class SystemService;
struct PasswordWork;
struct RequestPreparation;

// The response to a request for the invitation page; `secure` when it came over TLS (the cookie
// is then kept to TLS). A log-in of its form counts for `clientAddress`; `done` holds the form's
// password work made beforehand (prepareInvitationPage), when it was.
QByteArray answerInvitationPage(SystemService& service, const HttpRequest& request, bool secure,
                                const QString& clientAddress = QStringLiteral("local"),
                                PasswordWork* done = nullptr);
// What the page's request needs before its answer: the form's log-in check or new password's
// hash, or its client's wait after failed log-ins.
RequestPreparation prepareInvitationPage(SystemService& service, const HttpRequest& request,
                                         const QString& clientAddress);

}  // namespace tarvo::system
