// A generated PDF kept with its call-sheet version on a real file: a new attachment the first
// time, the same attachment with the new bytes the next, and a version write refused after the
// attachment was stored that leaves neither the attachment nor the version changed.

#include "kestrin/callsheet/generated_pdf_store.h"

#include "call_sheet_fixture.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/notes/attachment_record.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>
#include <QFile>

namespace kestrin {
namespace {

using tarvo::test::CallSheetFixture;

class PdfStoreFixture : public CallSheetFixture {
public:
    PdfStoreFixture() {
        addVersion(QStringLiteral("cs"), QString::fromLatin1(kDay1));
        callSheet = loadRecord<CallSheet>(production(), QStringLiteral("cs"));
    }
    bool store(const QByteArray& bytes, qint64 status) {
        const QString path = folder.filePath(QStringLiteral("CallSheet.pdf"));
        QFile out(path);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        out.close();
        UnitOfWork work(production());
        return storeCallSheetPdf(production(), callSheet, path, bytes, status, work) &&
               work.commit();
    }
    QString stored() {
        return file().queryText(
            "SELECT group_concat((a.AttachmentUUID = c.AttachmentUUID) || '/' || "
            "CAST(a.FileObject AS TEXT) || '/' || c.CallSheetStatus) FROM tblAttachment a, "
            "tblCallSheet c WHERE a.EntityUUID = 'cs' AND a.DeletedFlag = 0");
    }

    tarvo::test::TempFolder folder;
    CallSheetPtr callSheet;
};

TEST(GeneratedPdfStoreTest, TheVersionKeepsOneAttachmentWithTheNewestBytes) {
    PdfStoreFixture fixture;
    ASSERT_TRUE(fixture.store("first", 2));
    EXPECT_EQ(fixture.stored(), QStringLiteral("1/first/2"));
    const QString attachmentUUID = fixture.callSheet->attachmentUUID();
    ASSERT_TRUE(fixture.store("second", 3));
    EXPECT_EQ(fixture.stored(), QStringLiteral("1/second/3"));
    EXPECT_EQ(fixture.callSheet->attachmentUUID(), attachmentUUID);
}

TEST(GeneratedPdfStoreTest, AVersionWriteRefusedAfterTheAttachmentKeepsNeither) {
    PdfStoreFixture fixture;
    fixture.file().execute(
        "CREATE TRIGGER refuse BEFORE UPDATE ON tblCallSheet "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    EXPECT_FALSE(fixture.store("first", 2));
    EXPECT_EQ(fixture.file().queryInteger("SELECT COUNT(*) FROM tblAttachment"), 0);
    EXPECT_TRUE(fixture.callSheet->attachmentUUID().isEmpty());
    EXPECT_EQ(fixture.callSheet->callSheetStatus(),
              fixture.file().queryInteger("SELECT CallSheetStatus FROM tblCallSheet"));
}

}  // namespace
}  // namespace kestrin
