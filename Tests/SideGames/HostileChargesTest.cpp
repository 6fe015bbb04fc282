#include "Tests/SideGames/HostileScripts.h"

namespace {

// Games whose native work, charged, is more than a frame may spend, but which ask little time of the machine
// otherwise.
const NamedScript kChargedWork[] = {
    // Some 500 MB compiled, in a comment that the compiler reads through without keeping.
    {"CompilesALongText", "local text = '--' .. string.rep('x', 2^24)\nfor i = 1, 30 do loadstring(text) end"},
    // Some 500 MB written to the log.
    {"PrintsALongText", "local text = string.rep('x', 2^24)\nfor i = 1, 30 do print(text) end"},
    // A heap of 40 MB in forty texts, which a collection walks at once, collected 60 times.
    {"CollectsALargeHeap",
     "kept = {}\nfor i = 1, 40 do kept[i] = string.rep(string.char(i), 2^20) end\n"
     "for i = 1, 60 do collectgarbage('collect') end"},
    // Some 2 GB of names listened for, the same one over and over, which the bus hashes each time.
    {"ListensForALongNameOverAndOver",
     "local name = string.rep('n', 2^22)\nlocal nothing = function() end\n"
     "for i = 1, 500 do engine.removeEventListener(engine.addEventListener(name, nothing)) end"},
    // Some 2 GB copied into fields, each the same as one that is kept, so that no new text is made for it.
    {"CopiesALongTextIntoFields",
     "local text = string.rep('x', 2^24)\nlocal kept = pb.bytes(1, text)\nfor i = 1, 120 do pb.bytes(1, text) end"},
};

// With the frame's clock held, no call runs out of time, and only its charge can stop the game.
class ChargedWithTheClockHeld : public HostileScripts, public testing::WithParamInterface<NamedScript> {
protected:
    const FrameClockHeld m_held;
};

TEST_P(ChargedWithTheClockHeld, EndsTheGameForItsTime) {
    serve(GetParam().main);
    start();
    expectEndedWith(kTooLong);
}

INSTANTIATE_TEST_SUITE_P(Scripts, ChargedWithTheClockHeld, testing::ValuesIn(kChargedWork), nameOfScript);

}  // namespace
