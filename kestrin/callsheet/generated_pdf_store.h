// A generated PDF kept with the version it was made for: the file's bytes and thumbnail in the
// version's attachment (the one it has, else a new one), and the version's status, in the
// caller's unit of work.

#pragma once

#include "kestrin/records/call_sheet.h"
#include "kestrin/records/production_report_version.h"

#include <QByteArray>
#include <QString>

namespace kestrin {

class Production;
class UnitOfWork;

// Stores `bytes`, with the thumbnail of the file at `path`, as the attachment of the entity:
// replaces the file and thumbnail of `attachmentUUID` when it names an attachment, else inserts
// a new one owned by the current user with `path` as its file name. The attachment's key, or ""
// when a write failed (the unit is doomed).
QString storeFileAsEntityAttachment(Production& production, const QString& entityUUID,
                                    const QString& attachmentUUID, const QString& path,
                                    const QByteArray& bytes, UnitOfWork& work);

// The call-sheet version's PDF and its status. False when a write failed: the unit is doomed,
// and its rollback puts the version back as the file holds it.
bool storeCallSheetPdf(Production& production, const CallSheetPtr& callSheet, const QString& path,
                       const QByteArray& bytes, qint64 status, UnitOfWork& work);
// The production report version's PDF, and its status: approved or preliminary
// (call_sheet_status.h).
bool storeProductionReportPdf(Production& production, const ProductionReportVersionPtr& version,
                              const QString& path, const QByteArray& bytes, bool approved,
                              UnitOfWork& work);

}  // namespace kestrin
