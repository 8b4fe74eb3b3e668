// What one publish carries from step to step: the login and password typed into the log-in window
// at its start, and the application's Tarvo System user. Never logged or stored.

#pragma once

#include <QString>

namespace tarvo {

struct SharingSignIn {
    QString login;
    QString password;
    QString tarvoSystemUserUUID;
};

}  // namespace tarvo
