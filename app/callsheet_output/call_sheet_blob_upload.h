// The transfer of a call-sheet upload's files to blob storage: one PUT of a block blob per file
// through the blob client, sent one after the other without blocking the interface, each reply
// checked, stopping at the first one that fails (a network error, a refusal, a cut reply), so that
// the service is told of an upload only once every file is stored.

#pragma once

#include "app/callsheet_output/call_sheet_upload_plan.h"

#include <QObject>
#include <QString>
#include <QUrl>
#include <functional>
#include <vector>

namespace tarvo {

namespace blob {
class BlobClient;
struct BlobReply;
}  // namespace blob

// Main thread (the replies arrive through its event loop).
class CallSheetBlobUpload : public QObject {
    Q_OBJECT

public:
    // The address of a blob by its name.
    using AddressFor = std::function<QUrl(const QString& blobName)>;

    explicit CallSheetBlobUpload(QObject* parent = nullptr);
    ~CallSheetBlobUpload() override;

    // Starts putting the blobs in order; finished() tells how it ended.
    void start(std::vector<CallSheetUploadPlan::Blob> blobs, AddressFor addressFor);

Q_SIGNALS:
    // Every blob stored, or the first failure (its blob and why).
    void finished(bool stored, const QString& error);

private:
    void putNext();
    void replied(const blob::BlobReply& reply);

    blob::BlobClient* m_client = nullptr;
    std::vector<CallSheetUploadPlan::Blob> m_blobs;
    AddressFor m_addressFor;
    std::size_t m_next = 0;
};

}  // namespace tarvo
