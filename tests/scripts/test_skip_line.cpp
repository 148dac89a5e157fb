// Cases that skip whenever they run, for tests/check_skipped_tests.sh: it
// runs them to see the test command name the skipped cases of gtest's own
// reports. Disabled, so that no other run runs them.
#include <gtest/gtest.h>

TEST(SkipLine, DISABLED_Skips) { GTEST_SKIP() << "run by check_skipped_tests.sh only"; }

TEST(SkipLine, DISABLED_SkipsToo) { GTEST_SKIP() << "run by check_skipped_tests.sh only"; }
