// A saved location with one attached file, written with plain SQL.

#include "support/files/saved_location.h"

#include "kestrin/core/repository.h"
#include "kestrin/core/statement.h"

#include <gtest/gtest.h>

namespace tarvo::test {

// The rows go in as SQL on the master's own connection and come back as a record. The attachment
// belongs to the location through its EntityUUID, 'm1'.
kestrin::MasterLocationPtr addSavedLocationWithLogo(MasterFile& master) {
    master.execute(
        "INSERT INTO tblMasterLocation (MasterLocationUUID, LocationName) VALUES ('m1', 'Acme')");
    master.execute(
        "INSERT INTO tblMasterAttachment (MasterAttachmentUUID, EntityUUID, FileName, "
        "Description) VALUES ('f1', 'm1', 'logo.png', 'Logo')");
    // The x'' form is a blob literal: the column gets four bytes, not eight characters.
    kestrin::Statement blob(master.database(),
                            "UPDATE tblMasterAttachment SET FileObject = x'89504e47' WHERE "
                            "MasterAttachmentUUID = 'f1'");
    EXPECT_EQ(blob.step(), SQLITE_DONE);
    const auto saved =
        kestrin::getRecordForUUID<kestrin::MasterLocation>(master.masterData(), "m1");
    // EXPECT lets the null through, so callers must check the result.
    EXPECT_TRUE(saved);
    return saved;
}

}  // namespace tarvo::test
