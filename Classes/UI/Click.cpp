/*
 * Plays the click sound, either alone or from a wrapper just before an action.
 */
#include "UI/Click.h"

#include "App/Util/MusicUtil.h"

void playClick() {
    util::MusicUtil::PlayEffectMusic("music/sfx_click.mp3");
}

std::function<void()> withClick(std::function<void()> action) {
    return [action = std::move(action)] {
        playClick();
        // An empty action leaves a callback that just clicks; calling an empty std::function would
        // throw.
        if (action) action();
    };
}
