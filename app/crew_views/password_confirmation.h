// The log-in window in verify-only mode, run application-modally: the user confirms who they are
// before an exchange that carries their password.

#pragma once

#include <QString>
#include <optional>
#include <utility>

namespace tarvo {

class ApplicationServices;

// The typed login and password, kept by the caller for its one exchange; none when the user
// cancelled or no log-in window is registered (`windowMissing` says which).
std::optional<std::pair<QString, QString>> confirmPasswordWithLogInWindow(
    ApplicationServices& services, bool* windowMissing = nullptr);

}  // namespace tarvo
