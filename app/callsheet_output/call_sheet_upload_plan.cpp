// The storage grant, blob addresses and files of a call-sheet upload.

#include "app/callsheet_output/call_sheet_upload_plan.h"

#include "kestrin/callsheet/call_sheet_day_finders.h"
#include "kestrin/core/repository.h"
#include "kestrin/notes/attachment_record.h"
#include "kestrin/online/service_configuration.h"
#include "kestrin/records/attachment.h"
#include "kestrin/records/call_sheet_attachment.h"

#include <QUrl>

namespace tarvo {

namespace {

constexpr int kMostQueryParameters = 4;

}  // namespace

std::optional<CallSheetUploadPlan::Grant> CallSheetUploadPlan::grantFromReply(
    const QString& result) {
    if (result.contains(QLatin1String("Failure"))) {
        return std::nullopt;
    }
    const QStringList fields = result.split(QLatin1Char('|'));
    if (fields.size() < 3) {
        return std::nullopt;
    }
    const qsizetype question = fields[1].indexOf(QLatin1Char('?'));
    if (question < 0 || question + 1 >= fields[1].size()) {
        return std::nullopt;
    }
    Grant grant;
    grant.queryParameters =
        fields[1].mid(question + 1).split(QStringLiteral("&amp;"), Qt::SkipEmptyParts);
    grant.heldAttachmentUUIDs = fields[2].split(QLatin1Char('^'), Qt::SkipEmptyParts);
    if (grant.queryParameters.isEmpty()) {
        return std::nullopt;
    }
    return grant;
}

QString CallSheetUploadPlan::blobAddress(const QUrl& storage, const QString& container,
                                         const QString& blob, const QStringList& queryParameters) {
    const QString scheme = storage.scheme().toLower();
    if (!storage.isValid() || storage.host().isEmpty() ||
        !(scheme == QLatin1String("https") ||
          (scheme == QLatin1String("http") && kestrin::isLoopbackHost(storage.host())))) {
        return {};
    }
    // Those present, up to four: a reply of two or three parameters keeps them all.
    const QStringList query = queryParameters.mid(0, kMostQueryParameters);
    QUrl url = storage;
    QString path = url.path();
    if (!path.endsWith(QLatin1Char('/'))) {
        path += QLatin1Char('/');
    }
    url.setPath(path + container + QLatin1Char('/') + blob);
    url.setQuery(QString());
    return url.toString(QUrl::FullyEncoded) + QLatin1Char('?') + query.join(QLatin1Char('&'));
}

std::vector<CallSheetUploadPlan::Blob> CallSheetUploadPlan::blobsFor(
    kestrin::Production& production, const QString& stripBoardDayUUID, const QString& fileName,
    const QByteArray& fileBytes, const Grant& grant) {
    std::vector<Blob> blobs;
    blobs.push_back({fileName, fileBytes, false});
    kestrin::RetainedRecords<kestrin::CallSheetAttachment> links(production);
    kestrin::retainGlobalAndDepartmentalCallSheetAttachmentsForStripBoardDayUUID(
        production, links.list(), stripBoardDayUUID);
    for (const auto& link : links) {
        if (grant.heldAttachmentUUIDs.contains(link->attachmentUUID())) {
            continue;
        }
        const auto attachment = link->attachmentUUID().isEmpty()
                                    ? nullptr
                                    : kestrin::getRecordForUUID<kestrin::Attachment>(
                                          production, link->attachmentUUID());
        const QByteArray bytes =
            attachment ? kestrin::getObject(*attachment).value_or(QByteArray()) : QByteArray();
        blobs.push_back({link->attachmentUUID(), bytes, true});
    }
    return blobs;
}

QString CallSheetUploadPlan::attachmentsList(const std::vector<Blob>& blobs) {
    QStringList uuids;
    for (const Blob& blob : blobs) {
        if (blob.attachment) {
            uuids << blob.name;
        }
    }
    return uuids.join(QLatin1Char('^'));
}

}  // namespace tarvo
