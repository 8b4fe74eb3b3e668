// The three steps of a call-sheet upload chained through the transport's completions and the
// blob transfer's signal. The follow-up is sent only once every file is stored, so the service
// never lists a file that is not there.

#include "app/callsheet_output/call_sheet_upload.h"

#include <QFile>
#include <QLoggingCategory>
#include <QTime>

#include "app/callsheet_output/call_sheet_blob_upload.h"
#include "app/service_client/account_client.h"
#include "app/service_client/service_transport.h"
#include "app/shell/application_services.h"
#include "app/shell/device_secret.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/password_confirmation.h"
#include "blob-client/blob_address.h"
#include "kestrin/calendar/strip_board_day_dates.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/core/string_utilities.h"
#include "kestrin/core/text_scrambler.h"
#include "kestrin/online/soap_keys.h"
#include "kestrin/online/tr_schedule_requests.h"
#include "kestrin/platform/localized_strings.h"
#include "kestrin/platform/user_defaults.h"
#include "tarvo-system/system_service.h"

namespace tarvo {

namespace {

// Carries one call sheet to the service as a chain of callbacks on an object that deletes itself.
// start gathers the data and sends the preparation request, granted reads the reply and begins the
// blob transfer, stored sends the follow-up, and recorded checks the last reply. What the later
// steps need is put into members by start, so they do not read the production again. A step that
// cannot go on calls fail, which ends the upload but returns to its caller, so that caller has to
// return straight after it.
Q_LOGGING_CATEGORY(lcCallSheetUpload, "tarvo.callsheetupload")

// The descrambled result of a reply, or nothing for a reply without one.
std::optional<QString> resultOf(const QByteArray& body, const char* element) {
    // The reply's element is the given name with "Result" added: "U2ze0XhQ" is looked up as
    // "U2ze0XhQResult".
    const QString tag = QLatin1String(element) + QStringLiteral("Result");
    const QString scrambled = kestrin::valueForTag(QString::fromUtf8(body), tag);
    if (scrambled.isEmpty()) {
        return std::nullopt;
    }
    bool ok = false;
    const QString text = kestrin::stringWithDecryption(scrambled, {}, &ok);
    // The flag, not the text, decides: a result that descrambles to an empty string is still a
    // result.
    return ok ? std::optional<QString>(text) : std::nullopt;
}

}  // namespace

// Private, so that start creates the object with new; deleteLater at the end rules out one on the
// stack or in a smart pointer.
CallSheetUpload::CallSheetUpload(ServiceTransport& transport, ShowMessage showMessage,
                                 QObject* parent)
    : QObject(parent), m_transport(transport), m_showMessage(std::move(showMessage)) {}

bool CallSheetUpload::start(kestrin::Production& production, ServiceTransport& transport,
                            const Request& request, ShowMessage showMessage, QObject* parent) {
    // From here on each way out has to reach fail or recorded, or an upload without a parent is
    // never deleted.
    auto* upload = new CallSheetUpload(transport, std::move(showMessage), parent);
    upload->m_storage = request.storage;
    upload->m_productionUUID = production.productionUUID();
    // A new container for each upload. The same name goes into the preparation request, the blob
    // addresses and the follow-up, so it must not change in between.
    upload->m_container = kestrin::stringWithUUID().toLower();
    upload->m_fileName = request.fileName;
    upload->m_stripBoardDayUUID = request.stripBoardDayUUID;
    const QDate date = kestrin::dateForStripBoardDayUUID(production, request.stripBoardDayUUID);
    upload->m_callSheetDate =
        kestrin::dateStringForTransportingFromDate(kestrin::localDateTime(date, QTime(0, 0)));

    QFile file(request.filePath);
    if (!file.open(QIODevice::ReadOnly)) {
        upload->fail(file.errorString());
        return false;
    }
    // The grant is not known yet, so an empty one is passed and no attachment counts as held;
    // granted drops the held ones later. That keeps the reading of the production inside this
    // call.
    std::vector<CallSheetUploadPlan::Blob> blobs = CallSheetUploadPlan::blobsFor(
        production, request.stripBoardDayUUID, request.fileName, file.readAll(), {});
    // blobsFor puts the call-sheet file first, so front() exists and the rest are attachments: of
    // 3 blobs, the first gives m_fileBytes and the other 2 become m_candidates.
    upload->m_fileBytes = std::move(blobs.front().bytes);
    upload->m_candidates.assign(std::make_move_iterator(blobs.begin() + 1),
                                std::make_move_iterator(blobs.end()));

    // The login and password go into this request and are not kept in a member, so the later steps
    // have no access to them.
    const kestrin::RequestDictionary values{
        {kestrin::keyText(kestrin::TRSOAPLogin), request.login},
        {kestrin::keyText(kestrin::TRSOAPPassword), request.password},
        {kestrin::keyText(kestrin::TRSOAPProductionUUID), upload->m_productionUUID},
        {kestrin::keyText(kestrin::TRSOAPContainerName), upload->m_container},
        {kestrin::keyText(kestrin::TRSOAPStripBoardDayUUID), request.stripBoardDayUUID}};
    const std::optional<kestrin::TarvSOAPRequest> prepare =
        kestrin::TRScheduleRequests(transport.configuration()).prepareToUploadCallSheet(values);
    if (!prepare) {
        upload->fail(kestrin::localizedString("The request could not be made."));
        return false;
    }
    transport.sendAsync(*prepare, upload, [upload](const ServiceReply& reply) {
        if (!reply.ok) {
            qCWarning(lcCallSheetUpload) << "we have a problem";
            upload->fail(reply.errorMessage);
            return;
        }
        upload->granted(reply.body);
    });
    // True says only that the preparation was sent; a later refusal or failed transfer is reported
    // by the message and ended(false).
    return true;
}

// The returned function holds a reference to the services, which therefore have to outlive every
// upload that was given it.
CallSheetUpload::ShowMessage CallSheetUpload::okMessage(ApplicationServices& services) {
    return [&services](const QString& title, const QString& message) {
        AlertViewController alert(AlertViewController::kMessageOnly, title, message,
                                  kestrin::localizedString("Ok"), QString(), QString(), 1, 1);
        services.showModalAlert(&alert);
    };
}

std::function<void(const QString&, const QString&)> CallSheetUpload::applicationHook(
    ApplicationServices& services, kestrin::Production& production,
    const QString& stripBoardDayUUID) {
    // The services and the production are captured by reference and must still exist when the hook
    // is called; the day's UUID is copied.
    return [&services, &production, stripBoardDayUUID](const QString& filePath,
                                                       const QString& fileName) {
        // Tells a log-in window that could not be shown from a log-in that was cancelled: the
        // first gets a message, the second ends silently.
        bool windowMissing = false;
        const auto credentials = confirmPasswordWithLogInWindow(
            services, &windowMissing, !services.currentUserTarvoSystemUserUUID().isEmpty());
        if (windowMissing) {
            okMessage(services)(kestrin::localizedString(kTitle),
                                kestrin::localizedString("Tarvo can't show its log-in window."));
            return;
        }
        if (!credentials) {
            return;
        }
        ServiceTransport& transport = services.accountClient().transport();
        // The grant's address names the storage, unless a storage setting overrides it.
        const QUrl storage(kestrin::UserDefaults::standard().stringForKey(
            QString::fromLatin1(TRBlobStorageSetting)));
        // The values are matched to the fields by position, and the first five are all strings, so
        // a changed field order in Request would still compile and swap them unnoticed. An empty
        // storage is left for granted to fill in.
        Request request{credentials->first, credentials->second, filePath,
                        fileName,           stripBoardDayUUID,   storage};
        // No parent is needed: the upload goes on after this function has returned and deletes
        // itself when it has ended.
        start(production, transport, request, okMessage(services), nullptr);
    };
}

void CallSheetUpload::granted(const QByteArray& replyBody) {
    const std::optional<QString> result = resultOf(replyBody, "CN2p04tS");
    // A reply without a readable result and a refused grant both end up as no grant and share the
    // failure path below.
    const std::optional<CallSheetUploadPlan::Grant> grant =
        result ? CallSheetUploadPlan::grantFromReply(*result) : std::nullopt;
    if (!grant) {
        qCWarning(lcCallSheetUpload) << "we have a problem";
        // A storage service that gave no answer is named: the upload may go through once it
        // answers again.
        fail(result && result->split(u'|').value(2) == QLatin1String(system::kStorageNotAnswering)
                 ? kestrin::localizedString("the storage service is not answering")
                 : kestrin::localizedString("The Tarvo System did not grant the upload."));
        return;
    }
    std::vector<CallSheetUploadPlan::Blob> blobs;
    // The bytes are moved out of the member, so this step can run only once for an upload.
    blobs.push_back({m_fileName, std::move(m_fileBytes), false});
    for (CallSheetUploadPlan::Blob& blob : m_candidates) {
        // Held attachments stay out of the transfer and of m_sent alike, so the follow-up names
        // just those put by this upload. With 3 candidates of which 1 is held, 3 blobs go out: the
        // file and 2 attachments.
        if (!grant->heldAttachmentUUIDs.contains(blob.name)) {
            blobs.push_back(std::move(blob));
        }
    }
    m_candidates.clear();
    // Copied before the list is moved into the transfer, because stored still needs the names and
    // attachment flags. The byte arrays share their data, so the files are not duplicated.
    m_sent = blobs;
    m_blobs = new CallSheetBlobUpload(this);
    // Connected before the transfer starts, so that one which finishes at once is not missed.
    connect(m_blobs, &CallSheetBlobUpload::finished, this, &CallSheetUpload::stored);
    const QString query = grant->query;
    // Without a storage setting the blobs go to the storage the grant's address names (its part
    // before the query). The application asks nowhere for that setting and a service over the
    // network names its storage only there: taking the setting alone, every upload of such a
    // user went nowhere and failed.
    if (m_storage.isEmpty()) {
        m_storage = blob::endpointFromReply(grant->address, m_container).value_or(QUrl());
    }
    // The query is captured by value, since the grant is a local that is gone once this method
    // returns, while addresses may still be asked for.
    m_blobs->start(std::move(blobs), [this, query](const QString& name) {
        return blob::blobUrl(m_storage, m_container, name, query);
    });
}

void CallSheetUpload::stored(bool ok, const QString& error) {
    if (!ok) {
        fail(error);
        return;
    }
    // Production, container and day repeat the preparation request; the file name, the attachments
    // and the date are new here.
    const kestrin::RequestDictionary values{
        {kestrin::keyText(kestrin::TRSOAPProductionUUID), m_productionUUID},
        {kestrin::keyText(kestrin::TRSOAPContainerName), m_container},
        {kestrin::keyText(kestrin::TRSOAPFileName), m_fileName},
        {kestrin::keyText(kestrin::TRSOAPStripBoardDayUUID), m_stripBoardDayUUID},
        {kestrin::keyText(kestrin::TRSOAPAttachmentsList),
         CallSheetUploadPlan::attachmentsList(m_sent)},
        {kestrin::keyText(kestrin::TRSOAPCallSheetDate), m_callSheetDate}};
    std::optional<kestrin::TarvSOAPRequest> uploaded =
        kestrin::TRScheduleRequests(m_transport.configuration()).callSheetUploaded(values);
    if (!uploaded) {
        fail(kestrin::localizedString("The request could not be made."));
        return;
    }
    // The follow-up carries no password: the logged-in device names the uploader.
    uploaded->setCallerDevice(DeviceSecret::current());
    m_transport.sendAsync(*uploaded, this, [this](const ServiceReply& reply) {
        if (!reply.ok) {
            qCWarning(lcCallSheetUpload) << "we have a problem";
            fail(reply.errorMessage);
            return;
        }
        recorded(reply.body);
    });
}

void CallSheetUpload::recorded(const QByteArray& replyBody) {
    const std::optional<QString> result = resultOf(replyBody, "U2ze0XhQ");
    // An unreadable answer is treated like a refusal. The files are already in storage by now, but
    // without this confirmation the upload does not count as done.
    if (!result || result->contains(QLatin1String("Failure"))) {
        qCWarning(lcCallSheetUpload) << "we have a problem";
        fail(kestrin::localizedString("The Tarvo System did not record the upload."));
        return;
    }
    // The message function may be empty, and calling an empty std::function throws.
    if (m_showMessage) {
        m_showMessage(
            kestrin::localizedString(kTitle),
            kestrin::localizedString("The call sheet information has been uploaded for those "
                                     "included for Data Sharing and using the Call Sheet app."));
    }
    Q_EMIT ended(true);
    // Deferred to the event loop, because this runs inside the reply callback that belongs to this
    // object, and a plain delete would destroy it while its code is still running.
    deleteLater();
}

void CallSheetUpload::fail(const QString& why) {
    if (m_showMessage) {
        // The reason is filled in after the lookup, so a translation of this text has to keep the
        // %1.
        m_showMessage(
            kestrin::localizedString(kTitle),
            kestrin::localizedString("The call sheet could not be uploaded: %1").arg(why));
    }
    Q_EMIT ended(false);
    deleteLater();
}

}  // namespace tarvo
