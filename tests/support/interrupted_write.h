// A write cut off by a crash, made for real: a child process opens the file, writes in one
// transaction more than its page cache holds (so SQLite spills changed pages into the file
// itself), and ends with _exit before COMMIT. What it leaves is what a crash leaves: a file
// whose pages are half-written and the hot rollback journal that sets them back.

#pragma once

#include <QString>

namespace tarvo::test {

struct InterruptedWrite {
    bool spilled = false;      // the file's bytes changed although nothing was committed
    bool journalLeft = false;  // its rollback journal is there, not empty
};

// `sql` runs first in the transaction (it may be empty); then rows enough to spill are added to a
// table of their own. The file must exist, and no connection of this process may hold it.
InterruptedWrite interruptWriteOn(const QString& path, const char* sql);

}  // namespace tarvo::test
