/*
 * Makes the tables of all the stores in a single unit of work. The steps are chained with "&&", so
 * the first that fails stops the rest and skips the commit. The transaction's destructor then
 * rolls back what the earlier steps made.
 */
#include "tarvo-system/service_schema.h"

#include "tarvo-system/account_recovery.h"
#include "tarvo-system/account_store.h"
#include "tarvo-system/call_sheet_upload_answers.h"
#include "tarvo-system/invitation_codes.h"
#include "tarvo-system/log_in_failures.h"
#include "tarvo-system/master_data_answers.h"
#include "tarvo-system/service_database.h"
#include "tarvo-system/shared_batches.h"
#include "tarvo-system/sharing_store.h"
#include "tarvo-system/transfer_containers.h"

namespace tarvo::system {

bool prepareServiceSchema(ServiceDatabase& database) {
    ServiceTransaction transaction(database);
    // The order matters: holdSchema() needs the open unit of work and must come before the first
    // table, and commit() must stay last. A new store's tables go in between.
    return transaction.isOpen() && database.holdSchema() && AccountStore::createTables(database) &&
           AccountRecovery::createTable(database) && SharingStore::createTables(database) &&
           InvitationCodes::createTable(database) && LogInFailures::createTable(database) &&
           SharedBatches::createTables(database) && TransferContainers::createTable(database) &&
           CallSheetUploadAnswers::createTable(database) &&
           MasterDataAnswers::createTables(database) && transaction.commit();
}

}  // namespace tarvo::system
