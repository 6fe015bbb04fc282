#include <gtest/gtest.h>

#include "Tools/Drive/FrameCheck.h"

namespace {

// Names the picture of a frame that fails its check after the test that drew it, since all the tests of a program write
// theirs in one folder.
class DifferencesNamed : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo& test) override {
        FrameCheck::nameWhatRuns(std::string(test.test_suite_name()) + "." + test.name());
    }
    void OnTestEnd(const testing::TestInfo&) override { FrameCheck::nameWhatRuns(""); }
};

const bool kListening = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new DifferencesNamed);
    return true;
}();

}  // namespace
