#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "Engine/Core/Faults.h"
#include "Engine/Services/Audio.h"
#include "Engine/Services/Files.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Where the files of sounds are looked up is remembered, but only while the folders searched stay the same; a missing
// file stays silent and is a fault on every play.
TEST(Audio, FindsASoundAgainOnlyWhenTheFoldersSearchedChange) {
    const auto searched = Files::getSearchPaths();
    const fs::path folder = fs::temp_directory_path() / "zozi-audio-test";
    fs::create_directories(folder / "later");
    std::ofstream(folder / "later" / "click.wav") << "not played without a device";

    Audio audio;
    Files::setSearchPaths({folder.string()});
    for (int play = 0; play < 2; ++play) {
        Faults::take();
        EXPECT_EQ(audio.playEffect("click.wav"), -1);
        EXPECT_THAT(Faults::take(), testing::ElementsAre("missing sound click.wav")) << "play " << play;
    }
    Files::setSearchPaths({folder.string(), (folder / "later").string()});
    audio.playEffect("click.wav");
    EXPECT_THAT(Faults::take(), testing::IsEmpty());

    Files::setSearchPaths(searched);
    fs::remove_all(folder);
}

}  // namespace
