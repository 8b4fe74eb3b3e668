// The password check of the participants window's contact update: the application's own log-in
// window in verify-only mode, run application-modal, giving the typed name and password only
// when the user confirmed.

#include "app/crew_views/participants_window.h"
#include "app/online/login_window.h"
#include "app/shell/app_controller.h"
#include "support/app/shell_fixture.h"
#include "support/files/crew_file.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTimer>

namespace tarvo {
namespace {

// Answers the log-in window once it is on screen: types the password, then ends it with `code`.
class LoginAnswer {
public:
    LoginAnswer(const QString& password, int code) {
        m_timer.setInterval(20);
        QObject::connect(&m_timer, &QTimer::timeout, [this, password, code] {
            for (QWidget* top : QApplication::topLevelWidgets()) {
                auto* login = qobject_cast<TarvoSystemLoginWindow*>(top);
                if (login && login->isVisible()) {
                    m_timer.stop();
                    m_verifyOnly = login->verifyOnly();
                    m_modal = login->windowModality() == Qt::ApplicationModal;
                    login->tfPassword()->setText(password);
                    login->done(code);
                    return;
                }
            }
        });
        m_timer.start();
    }
    bool verifyOnly() const { return m_verifyOnly; }
    bool modal() const { return m_modal; }

private:
    QTimer m_timer;
    bool m_verifyOnly = false;
    bool m_modal = false;
};

TEST(ParticipantsPasswordTest, TheLogInWindowConfirmsThePasswordForThisRunOnly) {
    test::ShellFixture shell;
    test::CrewFile crew;
    ParticipantsWindow window(&crew.production(), nullptr, false);
    window.setServices(&shell.app());
    {
        LoginAnswer answer(QStringLiteral("s3cret"), 1);
        const auto credentials = window.confirmPassword();
        ASSERT_TRUE(credentials.has_value());
        EXPECT_EQ(credentials->second, QStringLiteral("s3cret"));
        EXPECT_TRUE(answer.verifyOnly());
        EXPECT_TRUE(answer.modal());
    }
    {
        LoginAnswer answer(QStringLiteral("typed"), 0);
        EXPECT_FALSE(window.confirmPassword().has_value());
    }
    // The window is gone with its typed text once the check is over.
    for (QWidget* top : QApplication::topLevelWidgets()) {
        EXPECT_FALSE(qobject_cast<TarvoSystemLoginWindow*>(top));
    }
}

}  // namespace
}  // namespace tarvo
