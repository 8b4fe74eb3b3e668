// The two ways the operation tests make a file refuse a write part-way: a trigger the test names
// (it must be called "refuse") that aborts one chosen write, and a connection that only reads.

#pragma once

#include "support/files/production_file.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

#include <functional>

namespace tarvo::test {

// Runs `attempt` once under each refusal (traced by its name, the refused write logged and
// captured), then makes the file writable again and drops the trigger.
inline void forEachRefusedWrite(ProductionFile& file, const char* refuseTrigger,
                                const std::function<void()>& attempt) {
    const struct {
        const char* name;
        const char* sql;
    } refusals[] = {{"trigger", refuseTrigger}, {"read-only", "PRAGMA query_only = ON"}};
    for (const auto& refusal : refusals) {
        SCOPED_TRACE(refusal.name);
        {
            LogCapture log;
            file.execute(refusal.sql);
            attempt();
        }
        file.execute("PRAGMA query_only = OFF");
        file.execute("DROP TRIGGER IF EXISTS refuse");
    }
}

}  // namespace tarvo::test
