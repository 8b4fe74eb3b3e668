// Registering a production with the Tarvo System (its UUID, title and file creator), so that it
// can be published, and reporting its last scheduled date at each publish. The window that holds
// the production shows what the registration tells the user.

#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <optional>

#include "kestrin/online/soap_keys.h"

namespace kestrin {
class Production;
}

namespace tarvo {

class ServiceTransport;

// The messages of a registration; the caller shows them (a popover on the title field).
using RegistrationMessage = std::function<void(const QString& alertName, const QString& message)>;

inline constexpr char kRegistrationTitle[] = "New Project Registration";
inline constexpr char kRegisterNewProjectAlert[] = "registerNewProject";

class ProductionRegistration {
public:
    static constexpr int kRegistrationTimeoutSeconds = 60;
    static constexpr int kScheduledDateTimeoutSeconds = 600;

    // `transport` and `production` must outlive the requests, or `context` must go first.
    ProductionRegistration(ServiceTransport& transport, kestrin::Production& production);

    // Registers the production without waiting. On success the flag is stored and then, on
    // `context`'s thread, the success message is shown when `showSuccessAlert`, else `publish`
    // runs when `publishProject`. A refusal, no reply or an unreadable one shows the failure
    // message (with the service's code, or "unknown") and stores the flag as 0.
    void registerFileCreator(QObject* context, bool showSuccessAlert, bool publishProject,
                             RegistrationMessage tell, std::function<void()> publish);

    // Registers a new episode file of the series (`productionUUID`, `title`) for the current user,
    // waiting for the answer. Returns whether the service answered SUCCESS (true) or FAILURE
    // (false), after `tell` showed its message; nothing when no answer could be read (nothing is
    // shown then, and the file registers at its first publish).
    std::optional<bool> registerNewEpisode(const QString& productionUUID, const QString& title,
                                           const RegistrationMessage& tell);

    // Sends the production's last scheduled date when there is one to report; the answer is only
    // logged.
    void postLastScheduledDate(QObject* context);

    static QString successMessage();
    static QString failureMessage(const QString& code);

private:
    kestrin::RequestDictionary creatorValues(const QString& productionUUID,
                                             const QString& title) const;

    ServiceTransport& m_transport;
    kestrin::Production& m_production;
};

}  // namespace tarvo
