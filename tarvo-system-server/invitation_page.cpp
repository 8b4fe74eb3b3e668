/*
 * Serves the web page on which an invitee accepts an invitation, by logging in or by creating an
 * account. A GET looks the code up and shows either both forms or a page saying why the code is
 * closed. An open page carries a fresh token twice, in hidden form fields and in a cookie, and a
 * POST is acted on only when the two match. prepareInvitationPage names the password work a POST
 * needs, and answerInvitationPage takes the PasswordWork and gives the response bytes. Both read
 * the form and test the token in the same way, so a change to one has to be made in the other.
 */
#include "tarvo-system-server/invitation_page.h"

#include <sodium.h>

#include <QHash>
#include <QString>
#include <QUrl>
#include <QUrlQuery>

#include "kestrin/online/soap_keys.h"
#include "tarvo-system/random_secret.h"
#include "tarvo-system/system_logging.h"
#include "tarvo-system/system_service.h"

namespace tarvo::system {

namespace {

constexpr char kTokenCookie[] = "tarvo-invitation";

QString escaped(const QString& text) {
    return text.toHtmlEscaped();
}

// HTTP field names are compared without regard to case. The first field of that name wins, and an
// absent one reads as an empty value.
QByteArray header(const HttpRequest& request, const QByteArray& name) {
    for (const auto& [field, value] : request.headers) {
        if (field.compare(name, Qt::CaseInsensitive) == 0) {
            return value;
        }
    }
    return {};
}

// A form's fields ("+" is a space there, unlike in other queries).
QHash<QString, QString> formFields(const QByteArray& body) {
    // The plus signs are replaced before the percent decoding, so an encoded plus survives:
    // "a+b%2Bc" becomes "a b+c". Decoding first would turn both into blanks. A field sent twice
    // keeps its last value.
    QByteArray spaced = body;
    spaced.replace('+', ' ');
    QHash<QString, QString> fields;
    const QUrlQuery query(QString::fromUtf8(spaced));
    for (const auto& [name, value] : query.queryItems(QUrl::FullyDecoded)) {
        fields.insert(name, value);
    }
    return fields;
}

// A Cookie field holds pairs parted by semicolons. For "a=1; tarvo-invitation=xyz" the second
// part, trimmed of its blank, matches the prefix and gives "xyz". The "=" in the prefix keeps a
// cookie whose name merely begins alike from matching.
QString cookieToken(const HttpRequest& request) {
    for (const QByteArray& part : header(request, "Cookie").split(';')) {
        const QByteArray trimmed = part.trimmed();
        const QByteArray prefix = QByteArray(kTokenCookie) + '=';
        if (trimmed.startsWith(prefix)) {
            return QString::fromLatin1(trimmed.mid(prefix.size()));
        }
    }
    return {};
}

// An empty token matches nothing, so a request that brings neither the form's token nor the cookie
// is refused rather than found equal. The sizes are compared first because sodium_memcmp reads the
// same number of bytes from both sides; its time does not depend on where they differ.
bool sameToken(const QString& a, const QString& b) {
    const QByteArray left = a.toLatin1();
    const QByteArray right = b.toLatin1();
    return !left.isEmpty() && left.size() == right.size() &&
           sodium_memcmp(left.constData(), right.constData(), static_cast<size_t>(left.size())) ==
               0;
}

// The pages are built by position in braces, so the order of these fields matters. The title is
// plain text, which response() escapes, while the body is inserted as it stands: whoever builds it
// must have escaped its texts.
struct Page {
    int status = 200;
    QString title;
    QString body;   // HTML, its texts escaped
    QString token;  // set as the cookie when not empty
};

// The title fills both the title element and the heading. Title and body are filled in by one arg
// call, so a "%2" in a production's name is not taken for a place to fill. `secure` adds the
// cookie's Secure attribute; over plain HTTP browsers generally drop such a cookie, and the posted
// form would then fail its token test.
QByteArray response(const Page& page, bool secure) {
    const QString html =
        QStringLiteral(
            "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\">"
            "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"
            "<title>%1</title><style>body{font-family:sans-serif;max-width:36em;margin:2em auto;"
            "padding:0 1em;line-height:1.4}fieldset{margin:1em 0;padding:1em}label{display:block;"
            "margin:.5em 0}input[type=text],input[type=password],input[type=email]{width:100%;"
            "box-sizing:border-box;padding:.3em}.problem{color:#a00;font-weight:bold}"
            "button{padding:.4em 1.2em}</style></head><body><h1>%1</h1>%2</body></html>\n")
            .arg(escaped(page.title), page.body);
    // A status not listed here goes out with the words of a 500, so a page with a new status needs
    // a branch of its own.
    QByteArray head = "HTTP/1.1 " + QByteArray::number(page.status) + ' ' +
                      (page.status == 200   ? QByteArray("OK")
                       : page.status == 403 ? QByteArray("Forbidden")
                       : page.status == 404 ? QByteArray("Not Found")
                       : page.status == 405 ? QByteArray("Method Not Allowed")
                       : page.status == 410 ? QByteArray("Gone")
                                            : QByteArray("Internal Server Error")) +
                      "\r\n";
    // Content-Length counts bytes, so the page is encoded first: the opening quotation mark around
    // a production's name is one QChar but three bytes in UTF-8.
    const QByteArray bytes = html.toUtf8();
    // The page holds the code and a token, hence no-store, and its address carries the code, hence
    // no-referrer. The content policy loads nothing but inline styles and lets forms post only to
    // this origin; a script, an image or a style sheet added to the page would be blocked until
    // the policy names it.
    head += "Content-Type: text/html; charset=utf-8\r\nContent-Length: " +
            QByteArray::number(bytes.size()) +
            "\r\nConnection: close\r\nCache-Control: no-store\r\nReferrer-Policy: no-referrer\r\n"
            "X-Content-Type-Options: nosniff\r\nX-Frame-Options: DENY\r\n"
            "Content-Security-Policy: default-src 'none'; style-src 'unsafe-inline'; "
            "form-action 'self'; frame-ancestors 'none'; base-uri 'none'\r\n";
    // Only openPage sets a token, so the other pages leave the browser's cookie as it was. With
    // SameSite=Strict the browser leaves the cookie out of a form posted from another site, and
    // the token test then refuses it. HttpOnly keeps it from the page's scripts.
    if (!page.token.isEmpty()) {
        head += QByteArray("Set-Cookie: ") + kTokenCookie + '=' + page.token.toLatin1() +
                "; Path=/; HttpOnly; SameSite=Strict" + (secure ? "; Secure" : "") + "\r\n";
    }
    return head + "\r\n" + bytes;
}

QString paragraph(const QString& text) {
    return QStringLiteral("<p>") + escaped(text) + QStringLiteral("</p>");
}

// Gives plain text, not HTML, as it is used in titles as well as paragraphs, and both are escaped
// later. Escaping here would show a name's "&" as "&amp;".
QString productionText(const InvitationView& view) {
    return view.productionName.isEmpty()
               ? QStringLiteral("a production")
               : QStringLiteral("\u201c%1\u201d").arg(view.productionName);
}

QString inviterText(const InvitationView& view) {
    return view.inviterName.isEmpty() ? QStringLiteral("A Tarvo user") : view.inviterName;
}

// The page of a code that accepts nothing (used, expired or unknown).
Page closedPage(const InvitationView& view) {
    // Used and expired codes answer 410, as the link did exist; the rest answer 404. The cases
    // name each state without a default, so a compiler that checks enum switches can point out a
    // state added later.
    switch (view.state) {
        case InvitationCode::State::Used:
            return {410, QStringLiteral("Invitation already accepted"),
                    paragraph(QStringLiteral("The invitation to share %1 has been accepted "
                                             "already. Each invitation link can be used once.")
                                  .arg(productionText(view))),
                    QString()};
        case InvitationCode::State::Expired:
            return {410, QStringLiteral("Invitation expired"),
                    paragraph(QStringLiteral("This invitation has expired or was withdrawn. Ask "
                                             "%1 to invite you again.")
                                  .arg(view.inviterName.isEmpty() ? QStringLiteral("the inviter")
                                                                  : view.inviterName)),
                    QString()};
        case InvitationCode::State::Open:
        case InvitationCode::State::Unknown:
            break;
    }
    return {404, QStringLiteral("Invitation not found"),
            paragraph(QStringLiteral("There is no invitation for this link. Check that the whole "
                                     "link from the mail was opened.")),
            QString()};
}

// Only the value is escaped; label, name and type must be constants that are valid HTML as they
// stand.
QString field(const char* label, const char* name, const char* type, const QString& value = {}) {
    return QStringLiteral("<label>%1<input type=\"%2\" name=\"%3\" value=\"%4\"%5></label>")
        .arg(QLatin1String(label), QLatin1String(type), QLatin1String(name), escaped(value),
             QLatin1String(qstrcmp(type, "password") == 0 ? " autocomplete=\"off\"" : ""));
}

// The page of an open code: the invitation and both forms, with a problem of the last try.
Page openPage(const InvitationView& view, const QString& code, const QString& problem,
              const QHash<QString, QString>& typed) {
    // Each showing gets a new token, the same one in both forms and in the returned page's cookie.
    // Showing an invitation again replaces the cookie, so a form from an earlier showing no longer
    // matches and is answered with 403.
    const QString token = randomSecret(24);
    const QString hidden = QStringLiteral(
                               "<input type=\"hidden\" name=\"code\" value=\"%1\">"
                               "<input type=\"hidden\" name=\"token\" value=\"%2\">")
                               .arg(escaped(code), token);
    QString body =
        paragraph(QStringLiteral("%1 invites %2 to share the production %3 through the Tarvo "
                                 "System.")
                      .arg(inviterText(view),
                           view.inviteeName.isEmpty() ? QStringLiteral("you") : view.inviteeName,
                           productionText(view)));
    if (!problem.isEmpty()) {
        body += QStringLiteral("<p class=\"problem\">") + escaped(problem) + QStringLiteral("</p>");
    }
    const QString action = QString::fromLatin1(kInvitationPagePath);
    // The hidden "form" field tells accept() which of the two forms was sent. After a refused try
    // the typed logins, names and e-mail address are filled in again, but the password fields get
    // no value, so a password is not sent back in the page.
    body += QStringLiteral(
                "<form method=\"post\" action=\"%1\"><fieldset><legend>I have a Tarvo "
                "System account</legend>%2<input type=\"hidden\" name=\"form\" "
                "value=\"login\">")
                .arg(action, hidden) +
            field("Login", "login", "text", typed.value(QStringLiteral("login"))) +
            field("Password", "password", "password") +
            QStringLiteral("<button type=\"submit\">Log in and accept</button></fieldset></form>");
    body += QStringLiteral(
                "<form method=\"post\" action=\"%1\"><fieldset><legend>I am new to the "
                "Tarvo System</legend>%2<input type=\"hidden\" name=\"form\" "
                "value=\"create\">")
                .arg(action, hidden) +
            field("Login (at least four characters)", "newLogin", "text",
                  typed.value(QStringLiteral("newLogin"))) +
            field("Password (at least six characters)", "newPassword", "password") +
            field("First name", "firstName", "text", typed.value(QStringLiteral("firstName"))) +
            field("Last name", "lastName", "text", typed.value(QStringLiteral("lastName"))) +
            field("E-mail address", "email", "email", typed.value(QStringLiteral("email"))) +
            QStringLiteral(
                "<button type=\"submit\">Create the account and accept</button></fieldset></form>");
    return {200, QStringLiteral("Invitation to share %1").arg(productionText(view)), body, token};
}

Page acceptedPage(const InvitationView& view, const QString& login) {
    return {200, QStringLiteral("Invitation accepted"),
            paragraph(QStringLiteral("You have accepted the invitation to share %1.")
                          .arg(productionText(view))) +
                paragraph(QStringLiteral("%1 sends you a copy with the next publish. Then open "
                                         "Tarvo, log in as %2 and download the production from "
                                         "My Productions.")
                              .arg(inviterText(view), login)),
            QString()};
}

// The code is taken from the posted form, not from the address, since the forms post to the bare
// page path.
Page accept(SystemService& service, const HttpRequest& request, const QString& clientAddress) {
    const QHash<QString, QString> fields = formFields(request.body);
    const QString code = fields.value(QStringLiteral("code"));
    // This test stands before the calls to the service, so a form without the matching cookie
    // neither tries a password nor accepts anything.
    if (!sameToken(fields.value(QStringLiteral("token")), cookieToken(request))) {
        qCInfo(lcTarvoSystem) << "an invitation's acceptance was refused: no token of its page";
        return {403, QStringLiteral("Please try again"),
                paragraph(QStringLiteral("This form has expired or did not come from this "
                                         "page. Open the invitation link again.")),
                QString()};
    }
    // Any value but "create", a missing one included, is handled as a log-in.
    const bool creating = fields.value(QStringLiteral("form")) == QLatin1String("create");
    InvitationAcceptance acceptance;
    QString login;
    if (creating) {
        // The login is trimmed but the password is used exactly as typed. prepareInvitationPage
        // must do the same, or its hash would be prepared for another password than the one used
        // here.
        login = fields.value(QStringLiteral("newLogin")).trimmed();
        const auto key = [](const char* name) { return QString::fromLatin1(name); };
        acceptance = service.acceptWithNewAccount(
            code, {{key(kestrin::TRSOAPLogin), login},
                   {key(kestrin::TRSOAPPassword), fields.value(QStringLiteral("newPassword"))},
                   {key(kestrin::TRSOAPFirstName), fields.value(QStringLiteral("firstName"))},
                   {key(kestrin::TRSOAPLastName), fields.value(QStringLiteral("lastName"))},
                   {key(kestrin::TRSOAPEmailAddress), fields.value(QStringLiteral("email"))}});
    } else {
        login = fields.value(QStringLiteral("login")).trimmed();
        acceptance = service.acceptWithLogIn(code, login, fields.value(QStringLiteral("password")),
                                             clientAddress);
    }
    switch (acceptance.outcome) {
        case InvitationAcceptance::Outcome::Accepted:
            return acceptedPage(acceptance.invitation, login);
        case InvitationAcceptance::Outcome::NotOpen:
            return closedPage(acceptance.invitation);
        // A refusal shows the forms again with status 200, the reason above them, the typed fields
        // and a new token, so the user can correct the entry and send it at once.
        case InvitationAcceptance::Outcome::Refused:
            return openPage(acceptance.invitation, code,
                            acceptance.message.isEmpty() ? QStringLiteral("Log in failed.")
                                                         : acceptance.message,
                            fields);
        case InvitationAcceptance::Outcome::Failed:
            break;
    }
    return {500, QStringLiteral("Not accepted"),
            paragraph(QStringLiteral("The invitation could not be accepted: %1 Please try again "
                                     "later.")
                          .arg(acceptance.message.isEmpty()
                                   ? QStringLiteral("the service is not available.")
                                   : acceptance.message)),
            QString()};
}

}  // namespace

// Gives the password work that answering this request will need. Other methods than POST and forms
// that fail the token test get an empty preparation, so no hash is asked for on their account;
// accept() refuses such a form again by itself. A new account needs a hash of its new password,
// while the work of a log-in is left to the service.
RequestPreparation prepareInvitationPage(SystemService& service, const HttpRequest& request,
                                         const QString& clientAddress) {
    RequestPreparation prepared;
    if (request.method != "POST") {
        return prepared;
    }
    const QHash<QString, QString> fields = formFields(request.body);
    if (!sameToken(fields.value(QStringLiteral("token")), cookieToken(request))) {
        return prepared;
    }
    if (fields.value(QStringLiteral("form")) == QLatin1String("create")) {
        prepared.work.hashes.append({fields.value(QStringLiteral("newPassword")), QByteArray()});
        return prepared;
    }
    return service.prepareLogIn(fields.value(QStringLiteral("login")).trimmed(),
                                fields.value(QStringLiteral("password")), clientAddress);
}

QByteArray answerInvitationPage(SystemService& service, const HttpRequest& request, bool secure,
                                const QString& clientAddress, PasswordWork* done) {
    // The named local lives until the function returns, so it covers the service calls made in
    // accept(). It has to stay ahead of them.
    const PasswordWork::Use use(done);
    if (request.method == "GET") {
        // The query is still percent-encoded here and is decoded only as the item is read, so an
        // encoded "&" within the code does not split it. Unlike in a posted form, a "+" stays a
        // plus.
        const QString code = QUrlQuery(QString::fromLatin1(request.query))
                                 .queryItemValue(QStringLiteral("code"), QUrl::FullyDecoded);
        const InvitationView view = service.invitation(code.trimmed());
        return response(view.state == InvitationCode::State::Open
                            ? openPage(view, code.trimmed(), QString(), {})
                            : closedPage(view),
                        secure);
    }
    if (request.method == "POST") {
        return response(accept(service, request, clientAddress), secure);
    }
    // Methods other than GET and POST, HEAD among them, get a page with just the heading and no
    // cookie.
    return response({405, QStringLiteral("Not allowed"), QString(), QString()}, secure);
}

}  // namespace tarvo::system
