// How the application runs a master window (a saved list or master list of the Master menu):
// application-modal, the run waiting until the window has closed; then the master database's
// changes are handed on through the application's hook.

#pragma once

class QWidget;

namespace tarvo {

class ApplicationServices;

// Shows the window application-modally, centred and whole on the screen, and returns once it is
// closed (or gone). Main thread only.
void runApplicationModal(QWidget& window);

// The application's menu bar put on the window, runApplicationModal, then
// ApplicationServices::postMasterDataChanges once.
void runMasterWindow(ApplicationServices& services, QWidget& window);

}  // namespace tarvo
