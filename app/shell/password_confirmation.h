// The log-in window, run application-modally: the user confirms who they are (verify-only) before
// an exchange that carries their password, or logs in when nobody is.

#pragma once

#include <QString>
#include <optional>
#include <utility>

namespace tarvo {

class ApplicationServices;

// The typed login and password, kept by the caller for its one exchange; none when the user
// cancelled or no log-in window is registered (`windowMissing` says which).
std::optional<std::pair<QString, QString>> confirmPasswordWithLogInWindow(
    ApplicationServices& services, bool* windowMissing = nullptr, bool verifyOnly = true);

}  // namespace tarvo
