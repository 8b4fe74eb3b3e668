// The generated PDF of a call-sheet version and its attachment.

#include "app/callsheet_output/call_sheet_pdf_generation.h"

#include "app/callsheet_output/call_sheet_version_rules.h"
#include "app/shell/dialogs/report_names.h"
#include "brannock/pdf/pdf_page_copy.h"
#include "kestrin/core/image_utilities.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/transaction.h"
#include "kestrin/notes/attachment_record.h"
#include "kestrin/platform/localized_strings.h"
#include "kestrin/records/attachment.h"
#include "kestrin/records/participant.h"

#include <QFile>
#include <QFileInfo>

namespace tarvo {

namespace {

// The pages a PDF holds; 0 for a file that is not one.
int pdfPageCount(const QString& path) {
    brannock::PDFPageCopy reader;
    return std::max(0, reader.appendPages(path));
}

}  // namespace

QString CallSheetPdfGeneration::storeAttachment(kestrin::Production& production,
                                                const QString& entityUUID,
                                                const QString& attachmentUUID, const QString& path,
                                                QString* error) {
    QFile file(path);
    const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    if (bytes.isEmpty() || pdfPageCount(path) < 1) {
        *error = kestrin::localizedString(QStringLiteral("The PDF could not be read."));
        return {};
    }
    const QByteArray thumbnail = kestrin::thumbnailFromFile(path);
    const auto writeFailed = [error] {
        *error = kestrin::localizedString(QStringLiteral("The PDF could not be stored."));
        return QString();
    };
    kestrin::AttachmentPtr attachment =
        attachmentUUID.isEmpty()
            ? nullptr
            : kestrin::getRecordForUUID<kestrin::Attachment>(production, attachmentUUID);
    if (!attachment) {
        attachment = std::make_shared<kestrin::Attachment>();
        attachment->setEntityUUID(entityUUID);
        const auto user = production.currentUser();
        attachment->setAttachmentOwnerUUID(user ? user->participantUUID() : QString());
        attachment->setFileName(path);
        if (!attachment->insertIntoDatabase(production, true)) {
            return writeFailed();
        }
    }
    // A replaced file gets the thumbnail of the new one.
    if (!kestrin::saveObjectFromData(*attachment, bytes) ||
        !kestrin::saveThumbnail(*attachment, thumbnail)) {
        return writeFailed();
    }
    return attachment->attachmentUUID();
}

CallSheetPdfGeneration::Result CallSheetPdfGeneration::generateCallSheetPDF(
    kestrin::Production& production, kestrin::CallSheet& callSheet, const QString& unitUUID,
    const ReportPipeline::Factory& makeReport, const Print& print) {
    Result result;
    result.path =
        print(ReportRun{QString::fromLatin1(TRReportCallSheet), QStringLiteral("CallSheet.pdf"),
                        QStringLiteral("TempCallSheet.pdf")},
              makeReport);
    if (result.path.isEmpty()) {
        return result;
    }
    const qint64 status = CallSheetVersionRules::generatedStatus(production, callSheet, unitUUID);
    kestrin::Transaction transaction(production.database());
    const QString stored = storeAttachment(production, callSheet.callSheetUUID(),
                                           callSheet.attachmentUUID(), result.path, &result.error);
    if (stored.isEmpty()) {
        return result;
    }
    const QString previousAttachment = callSheet.attachmentUUID();
    const qint64 previousStatus = callSheet.callSheetStatus();
    callSheet.setAttachmentUUID(stored);
    callSheet.setCallSheetStatus(status);
    if (!callSheet.save() || !transaction.commit()) {
        transaction.rollback();
        callSheet.setAttachmentUUID(previousAttachment);
        callSheet.setCallSheetStatus(previousStatus);
        result.error = kestrin::localizedString(QStringLiteral("The PDF could not be stored."));
        return result;
    }
    result.stored = true;
    return result;
}

}  // namespace tarvo
