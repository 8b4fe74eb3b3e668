// Cancelling a production's data sharing: every participant who takes part is removed on the
// Tarvo System with the chosen option, all at once; the answer of the list's last participant
// sends the production's own removal, whether or not the others have answered. Only once the
// service has removed the production is the file reset to a production that was never published,
// under a new identity. A reply counts as a refusal when its text holds "Failure"; a refused
// production removal ends the run silently.

#pragma once

#include "app/crew_views/crew_service_client.h"

#include <QObject>
#include <QString>
#include <functional>

namespace kestrin {
class Production;
}

namespace tarvo {

class DataSharingCancellation : public QObject {
    Q_OBJECT
public:
    // Removal options sent with each participant's removal.
    static constexpr char kCancelOnly[] = "6";
    static constexpr char kCancelAndDeleteFile[] = "7";
    // The participant UUID the production's removal names when nobody took part.
    static constexpr char kNoParticipant[] = "SpaceHolder";
    // Time-outs of the participants' removals and of the production's removal after them, and of
    // the production's removal when nobody took part, in seconds.
    static constexpr int kRemovalTimeoutSeconds = 240;
    static constexpr int kLoneRemovalTimeoutSeconds = 120;

    struct Ui {
        // A message about the cancellation (a refused removal, an end that never answered or
        // could not be written).
        std::function<void(const QString& message)> tell;
        // The file was reset.
        std::function<void()> cancelled;
    };

    DataSharingCancellation(ServiceTransport& transport, kestrin::Production& production, Ui ui,
                            QObject* parent = nullptr);

    // Starts the removals with `option` and the creator's login and password for the production's
    // removal. False when a run is under way.
    bool cancel(const QString& option, const QString& login, const QString& password);
    // Until the production's removal and every participant's have answered.
    bool isRunning() const { return m_running; }

private:
    void participantAnswered(const QString& participantUUID, const QString& name,
                             const CrewServiceReply& reply);
    void removeProduction(const QString& participantUUID, int timeoutSeconds);
    void productionAnswered(const CrewServiceReply& reply);
    void finishWhenAllAnswered();

    CrewServiceClient m_client;
    kestrin::Production& m_production;
    Ui m_ui;
    bool m_running = false;
    int m_waiting = 0;  // participants' removals not answered yet
    bool m_productionSent = false;
    bool m_productionAnswered = false;
    QString m_lastParticipantUUID;
    QString m_login;
    QString m_password;
};

}  // namespace tarvo
