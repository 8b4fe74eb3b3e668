// A saved location for tests that copy one into a production: "Acme" (key m1) in a master file,
// with one attached file, "logo.png" (key f1, described "Logo"), whose content is four bytes.

#pragma once

#include "kestrin/records/master_location.h"
#include "support/files/master_file.h"

namespace tarvo::test {

// Adds the location and its file to `master`; the location as read back (null on a failure,
// which also fails the test).
kestrin::MasterLocationPtr addSavedLocationWithLogo(MasterFile& master);

}  // namespace tarvo::test
