// Block-blob PUTs of a call-sheet upload, one at a time, each reply checked.

#include "app/callsheet_output/call_sheet_blob_upload.h"

#include "kestrin/online/service_configuration.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

namespace tarvo {

CallSheetBlobUpload::CallSheetBlobUpload(QObject* parent)
    : QObject(parent), m_network(new QNetworkAccessManager(this)) {}

CallSheetBlobUpload::~CallSheetBlobUpload() = default;

void CallSheetBlobUpload::start(std::vector<CallSheetUploadPlan::Blob> blobs,
                                AddressFor addressFor) {
    m_blobs = std::move(blobs);
    m_addressFor = std::move(addressFor);
    m_next = 0;
    putNext();
}

void CallSheetBlobUpload::putNext() {
    if (m_next >= m_blobs.size()) {
        Q_EMIT finished(true, QString());
        return;
    }
    const CallSheetUploadPlan::Blob& blob = m_blobs[m_next];
    const QUrl url(m_addressFor(blob.name));
    // Blob storage is reached over TLS; plain http only on this machine (the emulator).
    const bool loopback = kestrin::isLoopbackHost(url.host());
    if (!url.isValid() || (url.scheme() != QLatin1String("https") &&
                           !(url.scheme() == QLatin1String("http") && loopback))) {
        Q_EMIT finished(false, tr("The storage address of %1 is not allowed.").arg(blob.name));
        return;
    }
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::AlwaysNetwork);
    request.setTransferTimeout(kTimeoutMilliseconds);
    request.setRawHeader("x-ms-blob-type", "BlockBlob");
    request.setHeader(QNetworkRequest::ContentLengthHeader, QVariant::fromValue(blob.bytes.size()));
    QNetworkReply* reply = m_network->put(request, blob.bytes);
    connect(reply, &QNetworkReply::finished, this, [this, reply] { replied(reply); });
}

void CallSheetBlobUpload::replied(QNetworkReply* reply) {
    reply->deleteLater();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QString name = m_blobs[m_next].name;
    if (reply->error() != QNetworkReply::NoError || status < 200 || status >= 300) {
        Q_EMIT finished(
            false, tr("%1 could not be stored (%2).")
                       .arg(name, status > 0 ? QString::number(status) : reply->errorString()));
        return;
    }
    ++m_next;
    putNext();
}

}  // namespace tarvo
