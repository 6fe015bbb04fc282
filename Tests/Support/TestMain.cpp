#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "BuildPaths.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/Faults.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Singleton.h"
#include "Engine/Services/Files.h"

namespace {

// Gives every test a data folder of its own, a stepped clock and a fixed seed, and fails it on any fault that it did
// not take with Faults::take(). ZOZI_TEST_LOG=1 shows the game's log.
class CleanRoom : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        m_dataDir = (std::filesystem::temp_directory_path() / "zozi-test-XXXXXX").string();
        ASSERT_NE(mkdtemp(m_dataDir.data()), nullptr);
        engine::Files::setDataDir(m_dataDir);
        engine::Files::setSearchPaths({build::kResourceDir});
        engine::Clock::stepFrom(engine::Clock::kSampleWallTime);
        engine::Random::seed(1);
        engine::Log::setSink(std::getenv("ZOZI_TEST_LOG") ? engine::Log::toStandardError : engine::Log::Sink{});
    }

    void OnTestEnd(const testing::TestInfo&) override {
        engine::destroySingletons();
        for (const auto& fault : engine::Faults::take()) ADD_FAILURE() << fault;
        std::filesystem::remove_all(m_dataDir);
    }

    std::string m_dataDir;
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(std::make_unique<CleanRoom>().release());
    return RUN_ALL_TESTS();
}
