// The blob PUTs of a call-sheet upload against a small HTTP listener on this machine: the headers
// and bodies sent, and a refused PUT stopping the upload before the next file.

#include "app/callsheet_output/call_sheet_blob_upload.h"

#include <gtest/gtest.h>
#include <QSignalSpy>

#include "blob-client/blob_address.h"
#include "support/http_listener.h"

namespace tarvo::test {
namespace {

// Replies of the listener with these statuses.
QList<QByteArray> replies(const QList<int>& statuses) {
    QList<QByteArray> made;
    for (int status : statuses) {
        // The order of the statuses matters: the listener's first reply answers the first PUT, and
        // so on.
        made << HttpListener::reply(status);
    }
    return made;
}

std::vector<CallSheetUploadPlan::Blob> blobs() {
    // The last blob is empty on purpose, to cover a PUT without a body.
    return {{"file-1", "<productiontitle>A</productiontitle>", false},
            {"att-1", "map bytes", true},
            {"att-2", "", true}};
}

TEST(CallSheetBlobUpload, PutsEveryFileAsABlockBlob) {
    // The listener is declared before the upload and so outlives it, and the address callback can
    // refer to it.
    HttpListener listener(replies({201, 201, 201}));
    CallSheetBlobUpload upload;
    // The spy is connected before the start so that no finished signal can be missed.
    QSignalSpy done(&upload, &CallSheetBlobUpload::finished);
    // The address is asked for by file name, so every PUT gets its own path with the signature
    // behind it.
    upload.start(blobs(), [&](const QString& name) {
        return blob::blobUrl(QUrl(QStringLiteral("http://127.0.0.1:%1").arg(listener.port())), "c1",
                             name, "sig=abc");
    });
    ASSERT_TRUE(done.wait(10000));
    // The signal carries a success flag and then a message, which is printed if the flag is false.
    EXPECT_TRUE(done.front().at(0).toBool()) << done.front().at(1).toString().toStdString();
    ASSERT_EQ(listener.requests().size(), 3);
    EXPECT_TRUE(listener.requests()[0].startsWith("PUT /c1/file-1?sig=abc HTTP/1.1"));
    EXPECT_TRUE(listener.requests()[0].toLower().contains("x-ms-blob-type: blockblob"));
    EXPECT_TRUE(listener.requests()[0].endsWith("<productiontitle>A</productiontitle>"));
    // The blank line that ends the headers is part of the comparison, so the body must be exactly
    // these bytes.
    EXPECT_TRUE(listener.requests()[1].endsWith("\r\n\r\nmap bytes"));
    EXPECT_TRUE(listener.requests()[2].toLower().contains("content-length: 0"));
}

TEST(CallSheetBlobUpload, ARefusedPutStopsTheUpload) {
    // The 403 falls on the second file, att-1, which the message must name.
    HttpListener listener(replies({201, 403}));
    CallSheetBlobUpload upload;
    QSignalSpy done(&upload, &CallSheetBlobUpload::finished);
    upload.start(blobs(), [&](const QString& name) {
        return QUrl(QStringLiteral("http://127.0.0.1:%1/c1/%2?s=1").arg(listener.port()).arg(name));
    });
    ASSERT_TRUE(done.wait(10000));
    EXPECT_FALSE(done.front().at(0).toBool());
    EXPECT_TRUE(done.front().at(1).toString().contains("att-1"));
    // Three files were given and two requests arrived, so att-2 was never sent.
    EXPECT_EQ(listener.requests().size(), 2);
}

TEST(CallSheetBlobUpload, PlainHttpOnlyOnThisMachine) {
    CallSheetBlobUpload upload;
    QSignalSpy done(&upload, &CallSheetBlobUpload::finished);
    upload.start(blobs(), [](const QString& name) {
        // The host is not this machine and the scheme is plain http, so the upload must end as
        // failed.
        return QUrl(QStringLiteral("http://blobs.example/c1/%1?s=1").arg(name));
    });
    ASSERT_TRUE(done.wait(10000));
    // A failure must be reported once for the whole upload, not once for each of the three files.
    ASSERT_EQ(done.size(), 1);
    EXPECT_FALSE(done.front().at(0).toBool());
}

}  // namespace
}  // namespace tarvo::test
