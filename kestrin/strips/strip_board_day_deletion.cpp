/*
 * Soft-deletes a shoot day from its dependants inwards: placed strips, scheduled crew, attachments
 * and production-report days go first and the day's own row last, under one delete group. The
 * stages run inside one outer transaction, and a stage starts once the one before it has
 * succeeded, so a failed stage leads to one rollback of them together. The data-sharing functions
 * stand apart from this and hand the shoot-day table definition to the generic record writers.
 */
#include "kestrin/strips/strip_board_day_deletion.h"

#include "kestrin/core/record_text.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/transaction.h"
#include "kestrin/crew/scheduled_crew_deletion.h"
#include "kestrin/notes/attachment_deletion.h"
#include "kestrin/notes/production_report_day_repository.h"
#include "kestrin/records/production_report.h"
#include "kestrin/records/strip_board_day.h"
#include "kestrin/strips/strip_board_day_strip_deletion.h"

namespace kestrin {

namespace {

// Soft-deletes the production-report days of the day and then each report they leave without a
// live day. Gives whether every delete was written.
bool deleteProductionReportDays(Production& production, const QString& stripBoardDayUUID,
                                const QString& deleteGroupUUID) {
    bool written = true;
    // Holds the distinct keys of the reports touched, so that two rows of one report lead to one
    // check of it.
    QStringList reports;
    {
        RetainedRecords<ProductionReportDay> reportDays(production);
        retainProductionReportDaysForStripBoardDayUUID(production, reportDays.list(),
                                                       stripBoardDayUUID);
        for (const auto& reportDay : reportDays) {
            if (!reports.contains(reportDay->productionReportUUID())) {
                reports.append(reportDay->productionReportUUID());
            }
            // The delete stands left of && so that it still runs after an earlier one has failed;
            // once false, the result stays false.
            written = reportDay->deleteFromDatabaseWithGroupUUID(deleteGroupUUID) && written;
        }
        reportDays.release(true);
    }
    // Runs after the rows above are deleted, so the look-up finds what is left: a report that also
    // covers a second shoot day keeps one row and stays, while a report of this day alone has none
    // and goes.
    for (const QString& reportUUID : reports) {
        RetainedRecords<ProductionReportDay> left(production);
        retainProductionReportDaysForProductionReportUUID(production, left.list(), reportUUID);
        if (!left.empty()) {
            continue;
        }
        if (auto report = retainRecordForUUID<ProductionReport>(production, reportUUID)) {
            RetainedRecords<ProductionReport> held(production,
                                                   RecordList<ProductionReport>{report});
            written = report->deleteFromDatabaseWithGroupUUID(deleteGroupUUID) && written;
            held.release(true);
        }
    }
    return written;
}

}  // namespace

bool deleteStripBoardDayWithStripBoardDayUUID(const QString& stripBoardDayUUID,
                                              const QString& deleteGroupUUID,
                                              Production& production, EventStore* eventStore) {
    Transaction transaction(production.database());
    bool written = deleteStripBoardDayStripsForStripBoardDayUUID(production, stripBoardDayUUID,
                                                                 deleteGroupUUID, eventStore);
    // Here the flag stands left of &&, so a failed stage skips the stages after it.
    written = written && deleteScheduledParticipantsForStripBoardDayUUID(
                             stripBoardDayUUID, deleteGroupUUID, production);
    written =
        written && deleteAttachmentsForEntityUUID(stripBoardDayUUID, deleteGroupUUID, production);
    written = written && deleteProductionReportDays(production, stripBoardDayUUID, deleteGroupUUID);
    if (written) {
        // A day that is not found leaves the flag true, so the function goes on to the commit
        // instead of answering false.
        if (auto day = retainRecordForUUID<StripBoardDay>(production, stripBoardDayUUID)) {
            RetainedRecords<StripBoardDay> held(production, RecordList<StripBoardDay>{day});
            written = day->deleteFromDatabaseWithGroupUUID(deleteGroupUUID);
            held.release(true);
        }
    }
    if (!written) {
        transaction.rollback();
        return false;
    }
    return transaction.commit();
}

QString initialStripBoardDayDataSharingRecords(Production& production, const QString& token) {
    return initialDataSharingRecords(production, StripBoardDay::tableDef(), token);
}

QString dataSharingInsertForStripBoardDay(Production& production, const QString& token,
                                          const QString& stripBoardDayUUID) {
    // A day with no row gives an empty string rather than a missing value.
    return dataSharingInsertFor(production, StripBoardDay::tableDef(), token, stripBoardDayUUID)
        .value_or(QString());
}

}  // namespace kestrin
