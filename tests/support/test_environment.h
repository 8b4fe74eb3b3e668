// The environment every test executable sets up before its application object: the offscreen
// platform, test-mode standard paths and a pinned time zone and locale, so date and font tests
// give the same results on every machine.

#pragma once

namespace tarvo::test {

// Call before the application object is made.
void prepareTestEnvironment();
// Call after it is made: the organization and application names that settings use.
void nameTestApplication();

}  // namespace tarvo::test
