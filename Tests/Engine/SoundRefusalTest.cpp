#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "Engine/Services/SoundLength.h"
#include "Tests/Support/EncodedSounds.h"

using engine::refusalOfSound;
using engine::soundLengthOf;
namespace fs = std::filesystem;

namespace {

constexpr auto kLongComments = "its comments are longer than its sound";
constexpr auto kMoreThanAnySound = "its file holds more than any sound";

// A folder of the test's own for the files that it reads, gone with it.
class SoundRefusal : public testing::Test {
protected:
    ~SoundRefusal() override { fs::remove_all(m_folder); }

    std::string fileOf(const std::string& name, const std::string& bytes) {
        fs::create_directories(m_folder);
        const fs::path path = m_folder / name;
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
        return path.string();
    }

private:
    fs::path m_folder = fs::temp_directory_path() / ("zozi-sound-refusal-" + std::to_string(getpid()));
};

// A FLAC tone whose comment block, right after its stream information, is of `bytes`.
std::string flacWithComment(std::size_t bytes) {
    std::string flac = sounds::flacTone(8000, 1, 0.1);
    constexpr std::size_t kAfterStreamInformation = 4 + 4 + 34;
    const char last = static_cast<char>(flac[4] & 0x80);
    flac[4] = static_cast<char>(flac[4] & 0x7f);
    std::string block(1, static_cast<char>(last | 4));
    for (int shift = 16; shift >= 0; shift -= 8) block += static_cast<char>(bytes >> shift & 0xff);
    block += std::string(bytes, 'x');
    return flac.insert(kAfterStreamInformation, block);
}

// MPEG frames of 128 kbit/s at 44.1 kHz.
std::string mpegFrames() {
    const std::string frame = std::string("\xff\xfb\x90\x00", 4) + std::string(413, '\0');
    return frame + frame + frame;
}

}  // namespace

// The comments or tags that a sound's file begins with may take an eighth of what its decoder may hold, in each kind
// of file that has them, and no more.
TEST_F(SoundRefusal, RefusesCommentsOfMoreThanAnEighthOfTheCeiling) {
    constexpr std::size_t kComment = 1 << 20;
    const std::pair<const char*, std::string> files[] = {
        {"an Ogg comment packet", sounds::vorbisTone(8000, 1, 0.1, {{"COMMENT", std::string(kComment, 'x')}})},
        {"a FLAC comment block", flacWithComment(kComment)},
        {"an ID3 tag", sounds::behindATag(mpegFrames(), kComment)},
    };
    for (const auto& [what, bytes] : files) {
        const std::string path = fileOf("sound", bytes);
        const auto length = soundLengthOf(path);
        EXPECT_STREQ(refusalOfSound(path, length, 7 * kComment), kLongComments) << what;
        EXPECT_EQ(refusalOfSound(path, length, 9 * kComment), nullptr) << what;
    }
}

// A file whose headers do not tell its length may be as large as half of what its decoder may hold, and no larger; an
// Ogg stream that does not tell its length is no sound at all. A file that tells its length is not held to that.
TEST_F(SoundRefusal, RefusesAFileOfUntoldLengthOfMoreThanHalfTheCeiling) {
    const std::string module = fileOf("a.xm", sounds::moduleOfASample(1 << 20));
    ASSERT_FALSE(soundLengthOf(module));
    const auto size = static_cast<std::uint64_t>(fs::file_size(module));
    EXPECT_STREQ(refusalOfSound(module, std::nullopt, 2 * size - 2), kMoreThanAnySound);
    EXPECT_EQ(refusalOfSound(module, std::nullopt, 2 * size), nullptr);
    EXPECT_EQ(refusalOfSound(module, engine::SoundLength{.frames = 1000, .rate = 8000, .channels = 1}, 2 * size - 2),
              nullptr);

    const std::string ogg = fileOf("a.ogg", std::string("OggS") + std::string(100, '\0'));
    ASSERT_FALSE(soundLengthOf(ogg));
    EXPECT_STREQ(refusalOfSound(ogg, std::nullopt, std::uint64_t{1} << 30), kMoreThanAnySound);
}
