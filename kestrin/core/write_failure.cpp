/*
 * One string per thread holds the cause: the first note after a clear fills it, and later notes
 * leave it until it is cleared.
 */
#include "kestrin/core/write_failure.h"

#include "kestrin/core/statement.h"

namespace kestrin {

namespace {

QString& keptCause() {
    thread_local QString cause;
    return cause;
}

}  // namespace

void noteWriteFailure(sqlite3* database) {
    QString& cause = keptCause();
    if (cause.isEmpty()) {
        cause = sqliteMessage(database);
    }
}

void forgetWriteFailure() {
    keptCause().clear();
}

QString writeFailureCause() {
    return keptCause();
}

}  // namespace kestrin
