// A DETACH that SQLite refuses, for code that opens connections of its own (a conversion): every
// connection opened while the object lives gets an authorizer that denies detaching a database
// and allows everything else, so the detach fails as a locked or missing schema makes it fail.
// One at a time; main thread.

#pragma once

#include <sqlite3.h>

namespace tarvo::test {

class NewConnectionsCantDetach {
public:
    NewConnectionsCantDetach() { sqlite3_auto_extension(entry()); }
    ~NewConnectionsCantDetach() { sqlite3_cancel_auto_extension(entry()); }
    NewConnectionsCantDetach(const NewConnectionsCantDetach&) = delete;
    NewConnectionsCantDetach& operator=(const NewConnectionsCantDetach&) = delete;

private:
    static int refuseDetach(void*, int action, const char*, const char*, const char*, const char*) {
        return action == SQLITE_DETACH ? SQLITE_DENY : SQLITE_OK;
    }
    static int install(sqlite3* database, const char**, const sqlite3_api_routines*) {
        return sqlite3_set_authorizer(database, &refuseDetach, nullptr);
    }
    // SQLite takes the entry point as a plain function pointer.
    static void (*entry())() { return reinterpret_cast<void (*)()>(&install); }
};

}  // namespace tarvo::test
