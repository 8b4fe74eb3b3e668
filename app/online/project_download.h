// The download of a production the Tarvo System holds, to a file the user chose: the file is
// fetched into a partial file beside the target (in one blob or in numbered parts), which becomes
// the target only once every byte arrived and the service was told; a failed or cut fetch leaves
// the target as it was, as does a file whose schema holds SQL of its own (a trigger, a view). The
// caller never gives a target that is open.

#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <functional>

#include "app/service_client/cancellable_request.h"

namespace tarvo {

class ServiceTransport;
struct SharingAnswer;

namespace blob {
class BlobClient;
}

class ProjectDownload : public QObject {
    Q_OBJECT

public:
    struct Ui {
        std::function<void(const QString& message)> setProgressMessage;
        std::function<void()> dismissProgress;
        std::function<void(const QString& title, const QString& message)> alert;
        // The target holds the downloaded production: open it.
        std::function<void(const QString& path)> open;
        // While a step waits on blob storage (the file's request, which the service answers once
        // storage made its container, the fetch, the closing request): a function that ends the
        // wait (the sheet's Cancel runs it); an empty one once it has ended. A cancelled download
        // ends without a word, leaving the target as it was, unless only its closing request
        // was cancelled: the whole file then takes the target's place as after the request.
        CancelOffer offerCancel;
        // Tells that the file could not be had (its request refused or unanswered, a part not
        // fetched): told beside the projects list, where `alert` speaks of the finished
        // download. `alert` tells it too when this is empty.
        std::function<void(const QString& title, const QString& message)> fileNotHad;
    };

    ProjectDownload(ServiceTransport& transport, Ui ui, QObject* parent = nullptr);
    ~ProjectDownload() override;

    // Starts the download; false while one runs.
    bool start(const QString& productionUUID, const QString& targetPath, const QString& login,
               const QString& password);
    bool isRunning() const { return m_running; }
    // The partial file beside `targetPath`.
    static QString partialPath(const QString& targetPath);

Q_SIGNALS:
    void ended();

private:
    void fileAnswered(const SharingAnswer& answer);
    void fetchPart(QUrl address, QString blobName, int part, int parts);
    void finishDownload();
    // Tells the service the container may go; `closed` hears whether it took that.
    void sendDoneDownloading(std::function<void(bool cleanedUp)> closed);
    void fail(const QString& reason);
    void end();
    // Ui::offerCancel, its Cancel marking the download cancelled; empty without one.
    CancelOffer cancelOffer();

    ServiceTransport& m_transport;
    Ui m_ui;
    blob::BlobClient* m_blobs = nullptr;
    bool m_running = false;
    bool m_cancelled = false;
    QString m_target;
    QString m_container;
};

}  // namespace tarvo
