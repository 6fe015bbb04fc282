#pragma once

#include "Engine/Scene/Armature.h"
#include "UI/Menus/CommonMenu.h"

// A menu button that plays an animation's first movement, darkened while it is held down. Without `loops` the
// movement's own setting holds.
inline RefPtr<CommonMenuItem> animatedButton(const std::string& animation, float speed, Button::Callback onClick,
                                             std::optional<bool> loops = {}) {
    const auto look = [&](Color tint) {
        auto armature = make<engine::Armature>(animation);
        armature->place({.anchor = Anchor::BottomLeft, .color = tint});
        armature->setSpeed(speed);
        armature->play(0, loops);
        return armature;
    };
    return make<CommonMenuItem>(look(Colors::White), look(Palette::Pressed), std::move(onClick));
}

// A menu button that plays an animation's first movement as it was made, looping only if the movement does, and looks
// the same while it is held down.
inline RefPtr<CommonMenuItem> animatedButtonAsMade(const std::string& animation, float speed,
                                                   Button::Callback onClick) {
    const auto armature = make<engine::Armature>(animation);
    armature->place({.anchor = Anchor::BottomLeft});
    armature->setSpeed(speed);
    armature->play(0);
    return make<CommonMenuItem>(armature, armature, std::move(onClick));
}
