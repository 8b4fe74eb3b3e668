// The shell's view of the Tarvo System account window, which the online subsystem registers
// under the storyboard "TarvoSystemUserAccount": start-up offers it to create an account.

#pragma once

namespace tarvo {

inline constexpr char kAccountStoryboard[] = "TarvoSystemUserAccount";
inline constexpr char kAccountWindowIdentifier[] = "tarvoSystemUserAccountWindowController";

// Implemented by the account window (a QDialog that ends with 1 after a created or updated
// account, 0 when cancelled or closed).
class AccountWindowInterface {
public:
    enum Mode { kModeCreate = 1, kModeLogIn = 3, kModeUpdate = 4 };

    virtual ~AccountWindowInterface() = default;
    // 1 create or 3 log in to update arrange the window; any other value is only stored.
    virtual void setMode(int mode) = 0;
};

}  // namespace tarvo
