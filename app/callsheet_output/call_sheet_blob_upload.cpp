// Block-blob PUTs of a call-sheet upload, one at a time, each reply checked by the blob client.

#include "app/callsheet_output/call_sheet_blob_upload.h"

#include "blob-client/blob_client.h"

namespace tarvo {

// Stores a list of blobs strictly in turn, with m_next as the only progress mark. A good reply
// moves it on and starts the next PUT; a failed one ends the run with m_next still on the blob at
// fault.
CallSheetBlobUpload::CallSheetBlobUpload(QObject* parent)
    : QObject(parent), m_client(new blob::BlobClient(this)) {}

CallSheetBlobUpload::~CallSheetBlobUpload() = default;

void CallSheetBlobUpload::start(std::vector<CallSheetUploadPlan::Blob> blobs,
                                AddressFor addressFor) {
    m_blobs = std::move(blobs);
    m_addressFor = std::move(addressFor);
    m_next = 0;
    putNext();
}

void CallSheetBlobUpload::putNext() {
    // Also covers an empty list, which finishes as stored without a request.
    if (m_next >= m_blobs.size()) {
        Q_EMIT finished(true, QString());
        return;
    }
    const CallSheetUploadPlan::Blob& blob = m_blobs[m_next];
    m_client->send(blob::BlobRequest::putBlob(m_addressFor(blob.name), blob.bytes),
                   [this](const blob::BlobReply& reply) { replied(reply); });
}

void CallSheetBlobUpload::replied(const blob::BlobReply& reply) {
    if (!reply.ok) {
        Q_EMIT finished(false,
                        tr("%1 could not be stored (%2).").arg(m_blobs[m_next].name, reply.error));
        return;
    }
    // Advanced only after a good reply, so the error text above can name the blob.
    ++m_next;
    putNext();
}

}  // namespace tarvo
