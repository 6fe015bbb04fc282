#pragma once

#include <cstdint>
#include <string>

#include "Engine/Graphics/DrawingList.h"
#include "Engine/Graphics/Image.h"

// Looks at every frame as a window that draws only what has changed shows it. The picture that the window is given
// (the areas that changed, drawn onto the picture before) must be the scene drawn whole from nothing; and nothing may
// be kept from the player's sight while its pictures decode for longer than a second. A failure throws with the frame's
// number, and leaves a picture of the difference beside the program.
class FrameCheck {
public:
    // The picture is drawn at `scale` times the window's size, as a window of that size draws it.
    explicit FrameCheck(float scale) : m_scale(scale) {}

    // Once the frame's work is done, where a window would draw it.
    void check();

    static constexpr double kLongestWithheld = 1;
    // A colour may differ by this much in a channel: a picture that the library samples itself (turned a quarter, or
    // turned and enlarged more than twice, or faded and enlarged) is sampled by a rounded map that the library lets
    // agree with the exact one at the middle of the part it draws, so that drawn again in part, within the area that
    // changed, a sample may fall a step of the filter's weights apart. That comes to two levels at most.
    static constexpr int kLevelsOff = 2;

    // The pixels of `shown` that differ from those of `whole` by more than that, whatever their alpha; all of them when
    // the sizes differ.
    static int differencesBetween(const engine::Image& shown, const engine::Image& whole);
    // Writes frame-<N>-difference.png, led by the name of what runs when there is one: `shown`, `whole` and where they
    // differ, in white, side by side. Gives its name, or nothing when it could not be written.
    static std::string saveDifference(int frame, const engine::Image& shown, const engine::Image& whole);
    // What runs now, such as a test, so that the pictures of several that fail in one folder are not written over each
    // other; none when empty.
    static void nameWhatRuns(std::string name);

    int frames() const { return m_frames; }
    // Of those, the frames in which the window was given something new.
    int framesChanged() const { return m_framesChanged; }

private:
    void compare();
    void checkWithheld() const;
    void failWithPicture(const std::string& what, int differences) const;

    float m_scale;
    int m_frames = 0;
    int m_framesChanged = 0;
    bool m_wasDrawn = false;
    engine::KeptPicture m_kept;
    // What the window shows: the picture before, with the areas that changed copied onto it.
    engine::Image m_window{0, 0};
    engine::Image m_whole{0, 0};
};
