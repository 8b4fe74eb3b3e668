/*
 * Checks nothing beyond the test program building, linking and starting.
 */
#include <gtest/gtest.h>

TEST(Smoke, Runs) { SUCCEED(); }
