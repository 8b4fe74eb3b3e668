// The shell's view of the Tarvo System log-in window, which the online subsystem registers under
// the storyboard "TarvoSystemLogin": start-up's log-in loop and a production that needs a
// logged-in user run it without knowing its class.

#pragma once

#include <QString>

namespace tarvo {

inline constexpr char kLoginStoryboard[] = "TarvoSystemLogin";
inline constexpr char kLoginWindowIdentifier[] = "tarvoSystemLoginWindowController";

// Implemented by the log-in window (a QDialog, which ends with one of the results below).
class LoginWindowInterface {
public:
    static constexpr int kResultCancelled = 0;
    static constexpr int kResultLoggedIn = 1;
    static constexpr int kResultCreateAccount = 100;

    virtual ~LoginWindowInterface() = default;
    // True hides the account creation and locks the login field.
    virtual void setVerifyOnly(bool verifyOnly) = 0;
    // What was typed; the opener reads them after kResultLoggedIn.
    virtual QString enteredLogin() const = 0;
    virtual QString enteredPassword() const = 0;
};

}  // namespace tarvo
