// The production file that leaves for the service (a first publish, a new copy for participants
// who just accepted): a snapshot of the open production taken with SQLite's backup API, so the
// file stays open and in use meanwhile and no edit made around the upload is lost, without the
// sender's change-log rows that are not yet sent (unsent or in flight): those are the sender's own
// to publish, never the receiver's.

#pragma once

#include "kestrin/core/production.h"

#include <QString>

namespace kestrin {

// Writes the snapshot to `target` (in the job's TransferFolder); false, with the words in `error`
// and nothing at `target`, when it could not be written. Main thread, on the production's
// connection; the open file is not written.
bool writeSharingSnapshot(Production& production, const QString& target, QString* error = nullptr);

}  // namespace kestrin
