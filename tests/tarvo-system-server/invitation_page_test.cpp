// The invitation page of a running server program, as a browser uses it: the mail's link shows
// the invitation escaped, with forms whose POST is taken only with the token of the page it came
// from (its cookie); a used or unknown code gets a page that says so; and the administrator's
// command accepts for an account without a browser.

#include <gtest/gtest.h>

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QThread>
#include <QTimer>
#include <QUrlQuery>

#include "kestrin/online/soap_keys.h"
#include "support/system_server_process.h"
#include "support/temp_folder.h"
#include "tarvo-system/mail_outbox.h"
#include "tarvo-system/service_calls.h"

namespace tarvo::system {
namespace {

using kestrin::SoapOperationId;

// What the tests look at in one answer. The status stays 0 when no HTTP response came, since the
// missing attribute converts to 0.
struct Page {
    int status = 0;
    QString text;
    QByteArray cookie;
    QByteArray policy;
};

// Sends a GET, or a POST when the form has items, and blocks in a local event loop until the reply
// is finished. The manager holds the cookies: passing the same one again continues a browser
// session, and a new one starts without any.
Page fetch(QNetworkAccessManager& browser, const QUrl& url, const QUrlQuery& form = {}) {
    QNetworkRequest request(url);
    QNetworkReply* reply = nullptr;
    if (form.isEmpty()) {
        reply = browser.get(request);
    } else {
        request.setHeader(QNetworkRequest::ContentTypeHeader,
                          QByteArray("application/x-www-form-urlencoded"));
        reply = browser.post(request, form.toString(QUrl::FullyEncoded).toUtf8());
    }
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // Ends the wait after 20 seconds, so a server that never answers fails the isFinished check
    // below instead of hanging the test.
    QTimer::singleShot(20000, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_TRUE(reply->isFinished());
    Page page{reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
              QString::fromUtf8(reply->readAll()), reply->rawHeader("Set-Cookie"),
              reply->rawHeader("Content-Security-Policy")};
    reply->deleteLater();
    return page;
}

// Gives each test its own server program, database file and two accounts: the owner who invites
// and the invitee who accepts. The tests talk to the server over HTTP and read its mails from
// disk.
class InvitationPageTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so no test goes on without a
        // server.
        ASSERT_TRUE(server.start({QStringLiteral("--database"), database()}));
        owner = account(QStringLiteral("owner"));
        invitee = account(QStringLiteral("invitee"));
    }

    QString database() const { return folder.filePath(QStringLiteral("tarvo-system.db")); }

    // UUID and device of a new account.
    std::pair<QString, QString> account(const QString& login) {
        // The answer's fields are the result word, the account's UUID and its device, in that
        // order. The last name "<Owner>" is markup on purpose, for the page test to find escaped.
        const QStringList created = test::answerFieldsFrom(
            server.address(), SoapOperationId::addTarvoSystemAccount,
            test::filledRequest(
                SoapOperationId::addTarvoSystemAccount,
                {{kestrin::keyText(kestrin::TRSOAPLogin), login},
                 {kestrin::keyText(kestrin::TRSOAPPassword), QStringLiteral("secret-") + login},
                 {kestrin::keyText(kestrin::TRSOAPFirstName), QStringLiteral("Olli")},
                 {kestrin::keyText(kestrin::TRSOAPLastName), QStringLiteral("<Owner>")},
                 {kestrin::keyText(kestrin::TRSOAPEmailAddress),
                  login + QStringLiteral("@x.fi")}}));
        // This operation answers "SUCCESS" in capitals, whereas inviteParticipant answers
        // "Success". value() gives an empty string for a field that is not there, so a short
        // answer fails the comparison without an index error.
        EXPECT_EQ(created.value(0), QStringLiteral("SUCCESS")) << created.join(u'|').toStdString();
        return {created.value(1), created.value(2)};
    }

    // Invites a participant to a production whose name holds markup; the link of its mail.
    QUrl invite(const QString& participant) {
        // The owner's UUID goes in the request as the inviting user, and the owner's device is
        // passed separately as the last argument.
        const QStringList invited = test::answerFieldsFrom(
            server.address(), SoapOperationId::inviteParticipant,
            test::filledRequest(
                SoapOperationId::inviteParticipant,
                {{kestrin::keyText(kestrin::TRSOAPTarvoSystemUserUUID), owner.first},
                 {kestrin::keyText(kestrin::TRSOAPProductionUUID),
                  QStringLiteral("aaaaaaaa-0000-0000-0000-000000000001")},
                 {kestrin::keyText(kestrin::TRSOAPProductionName),
                  QStringLiteral("<b>Talvi</b> & Co")},
                 {kestrin::keyText(kestrin::TRSOAPParticipantUUID), participant},
                 {kestrin::keyText(kestrin::TRSOAPEmailAddress),
                  QStringLiteral("pia@example.com")}}),
            owner.second);
        EXPECT_EQ(invited.value(0), QStringLiteral("Success")) << invited.join(u'|').toStdString();
        // The outbox folder is worked out from the database path, so the test finds the mails that
        // the server process wrote.
        const QDir outbox(MailOutbox::folderFor(database()));
        QString links;
        for (const QString& name : outbox.entryList({QStringLiteral("*.eml")}, QDir::Files)) {
            QFile mail(outbox.filePath(name));
            EXPECT_TRUE(mail.open(QIODevice::ReadOnly));
            links += QString::fromUtf8(mail.readAll());
            mail.close();
            // Each mail is removed once read, so a second call in the same test would find only
            // its own link.
            mail.remove();
        }
        // The code runs up to the next white space. Without a match the URL is empty, which
        // callers have to check before using it.
        return QUrl(QRegularExpression(QStringLiteral("(http://\\S+/invitation\\?code=\\S+)"))
                        .match(links)
                        .captured(1));
    }

    // Fills in the login form as a browser would: the code comes from the link, the token from the
    // hidden field in the page's HTML. A page without that field gives an empty token.
    static QUrlQuery logInForm(const QUrl& link, const QString& page, const QString& password) {
        QUrlQuery form;
        form.addQueryItem(QStringLiteral("form"), QStringLiteral("login"));
        form.addQueryItem(QStringLiteral("code"),
                          QUrlQuery(link).queryItemValue(QStringLiteral("code")));
        form.addQueryItem(QStringLiteral("token"),
                          QRegularExpression(QStringLiteral("name=\"token\" value=\"([^\"]+)\""))
                              .match(page)
                              .captured(1));
        form.addQueryItem(QStringLiteral("login"), QStringLiteral("invitee"));
        form.addQueryItem(QStringLiteral("password"), password);
        return form;
    }

    // A null query removes the question mark as well, so the form is posted to the bare page
    // address and the code travels only in the body.
    static QUrl pageOf(const QUrl& link) {
        QUrl page = link;
        page.setQuery(QString());
        return page;
    }

    // The folder is declared before the server and so destroyed after it: the program is stopped
    // before its database is removed.
    test::TempFolder folder;
    test::SystemServerProcess server;
    std::pair<QString, QString> owner;
    std::pair<QString, QString> invitee;
};

// Follows one invitation through its states with a single browser session: shown, refused from
// elsewhere, failed login, accepted, used. The order matters, because the acceptance at the end
// also proves that neither earlier attempt used up the code.
TEST_F(InvitationPageTest, TheLinksPageAcceptsOnceWithItsOwnTokenAndEscapesWhatItShows) {
    const QUrl link = invite(QStringLiteral("cccccccc-0000-0000-0000-000000000001"));
    ASSERT_TRUE(link.isValid() && !link.isEmpty());
    QNetworkAccessManager browser;
    const Page shown = fetch(browser, link);
    ASSERT_EQ(shown.status, 200) << shown.text.toStdString();
    // The production name must appear in its escaped form, and below its raw tag must not appear
    // at all.
    EXPECT_TRUE(shown.text.contains(QStringLiteral("&lt;b&gt;Talvi&lt;/b&gt; &amp; Co")));
    EXPECT_TRUE(shown.text.contains(QStringLiteral("Olli &lt;Owner&gt;")));
    EXPECT_FALSE(shown.text.contains(QStringLiteral("<b>Talvi")));
    EXPECT_TRUE(shown.cookie.contains("HttpOnly; SameSite=Strict")) << shown.cookie.toStdString();
    EXPECT_TRUE(shown.policy.startsWith("default-src 'none'")) << shown.policy.toStdString();

    // Another site's form has the page's token at best, never its cookie: refused, nothing used.
    QNetworkAccessManager elsewhere;
    // The token and the password are both right here, so only the missing cookie can cause the
    // 403.
    EXPECT_EQ(fetch(elsewhere, pageOf(link), logInForm(link, shown.text, "secret-invitee")).status,
              403);
    // A wrong password shows the form again, the code still open.
    const Page wrong = fetch(browser, pageOf(link), logInForm(link, shown.text, "not-it"));
    EXPECT_EQ(wrong.status, 200);
    EXPECT_TRUE(wrong.text.contains(QStringLiteral("Log in failed."))) << wrong.text.toStdString();

    QThread::msleep(300);  // the login's short delay after one failure
    // The form is built from the page shown after the failure, so the test holds whether or not
    // the server changes the token between pages.
    const Page accepted =
        fetch(browser, pageOf(link), logInForm(link, wrong.text, "secret-invitee"));
    EXPECT_EQ(accepted.status, 200) << accepted.text.toStdString();
    EXPECT_TRUE(accepted.text.contains(QStringLiteral("Invitation accepted")));
    const Page used = fetch(browser, link);
    EXPECT_EQ(used.status, 410);
    EXPECT_TRUE(used.text.contains(QStringLiteral("accepted already")));
    // A code that was accepted gives 410, and one that never existed gives 404.
    QUrl unknown = link;
    unknown.setQuery(QStringLiteral("code=not-a-code"));
    EXPECT_EQ(fetch(browser, unknown).status, 404);
}

// Runs the command as a second process on the database file that the running server also uses.
TEST_F(InvitationPageTest, TheAdministratorsCommandAcceptsForAnAccountOnce) {
    const QUrl link = invite(QStringLiteral("cccccccc-0000-0000-0000-000000000002"));
    const QString code = QUrlQuery(link).queryItemValue(QStringLiteral("code"));
    ASSERT_FALSE(code.isEmpty());
    // The user is named by login here, not by the UUID that the service calls take.
    const QStringList command{QStringLiteral("accept-invitation"),
                              QStringLiteral("--code"),
                              code,
                              QStringLiteral("--user"),
                              QStringLiteral("invitee"),
                              QStringLiteral("--database"),
                              database()};
    const test::SystemServerProcess::Run accepted = test::SystemServerProcess::runToEnd(command);
    EXPECT_EQ(accepted.exitCode, 0) << accepted.output.toStdString();
    EXPECT_TRUE(accepted.output.contains(QStringLiteral("for invitee")))
        << accepted.output.toStdString();
    // The very same command again: the code is used now, so it ends with 1 and says why.
    const test::SystemServerProcess::Run again = test::SystemServerProcess::runToEnd(command);
    EXPECT_EQ(again.exitCode, 1);
    EXPECT_TRUE(again.output.contains(QStringLiteral("accepted already")))
        << again.output.toStdString();
}

}  // namespace
}  // namespace tarvo::system
