// The upload of a distributed call sheet for the companion application: the service is asked for
// a storage grant, the call-sheet file and the day's attachments the service does not hold are
// put into blob storage, and the service is told what was stored. Every step is asynchronous, so
// the interface never waits; a refusal or a failed transfer ends the upload and is shown.

#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <functional>
#include <vector>

#include "app/callsheet_output/call_sheet_upload_plan.h"
#include "kestrin/core/production.h"

namespace tarvo {

class ApplicationServices;
class CallSheetBlobUpload;
class ServiceTransport;

// Main thread. Deletes itself once it has ended (after `ended`).
class CallSheetUpload : public QObject {
    Q_OBJECT

public:
    struct Request {
        QString login;
        QString password;
        QString filePath;  // the written call-sheet file
        QString fileName;  // its UUID name
        QString stripBoardDayUUID;
        // Where the blobs go; empty: the storage the grant's address names.
        QUrl storage;
    };

    // An application-modal message with one "Ok" button.
    using ShowMessage = std::function<void(const QString& title, const QString& message)>;
    // The application's message alert "messageOnly" with its one button "Ok".
    static ShowMessage okMessage(ApplicationServices& services);

    static constexpr char kTitle[] = "Distribute Call Sheet";

    // Reads the file, the day's attachments and its date now (the production belongs to this
    // thread), then sends the preparation request; returns at once. Nothing is started (and
    // false returned, after the message) when the file cannot be read or no request can be built.
    static bool start(kestrin::Production& production, ServiceTransport& transport,
                      const Request& request, ShowMessage showMessage, QObject* parent);

    // The distribution's upload step for the application: the Tarvo System log-in window (only
    // the password asked when someone is logged in), then `start` with the entered name and
    // password, the blobs going where the grant's address says unless the user defaults' storage
    // setting overrides it.
    // A cancelled log-in uploads nothing.
    static std::function<void(const QString& filePath, const QString& fileName)> applicationHook(
        ApplicationServices& services, kestrin::Production& production,
        const QString& stripBoardDayUUID);

Q_SIGNALS:
    // The upload is over: every file stored and the service told (`uploaded`), or not.
    void ended(bool uploaded);

private:
    CallSheetUpload(ServiceTransport& transport, ShowMessage showMessage, QObject* parent);

    void granted(const QByteArray& replyBody);
    void stored(bool ok, const QString& error);
    void recorded(const QByteArray& replyBody);
    void fail(const QString& why);

    ServiceTransport& m_transport;
    ShowMessage m_showMessage;
    QUrl m_storage;
    QString m_productionUUID;
    QString m_container;
    QString m_fileName;
    QString m_stripBoardDayUUID;
    QString m_callSheetDate;
    QByteArray m_fileBytes;
    // Every attachment of the day with its file; those the service holds are dropped once known.
    std::vector<CallSheetUploadPlan::Blob> m_candidates;
    std::vector<CallSheetUploadPlan::Blob> m_sent;
    CallSheetBlobUpload* m_blobs = nullptr;
};

}  // namespace tarvo
