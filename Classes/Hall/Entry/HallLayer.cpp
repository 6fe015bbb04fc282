/*
 * Puts the stretched hall picture behind a scene and turns a released back key into an event: the
 * exit question in the hall, a Back menu click in other scenes.
 */
#include "Hall/Entry/HallLayer.h"

#include "App/Framework/SceneStage.h"
#include "Shared/Events/HallEvents.h"
#include "Shared/Events/MenuEvents.h"

RefPtr<Sprite> hallBackground() {
    auto picture = sprite("bg/bg_hall.jpg");
    picture->setAnchor(Anchor::BottomLeft);
    // Each axis has its own factor, so the picture fills the window but may lose its proportions.
    picture->setScale(WindowUtil::scaleX, WindowUtil::scaleY);
    return picture;
}

HallLayer::HallLayer(std::function<void()> onFinish) : SceneLayer(std::move(onFinish)) {
    add(hallBackground());
    setKeyEnabled(true);
}

bool HallLayer::onKeyReleased(Key key) {
    if (key != Key::Back) return false;
    onKeyBack();
    return true;
}

void HallLayer::onKeyBack() {
    if (currentScene() == SCENE::Hall) {
        dispatchEvent(NTF_SHOW_EXITDIALOG);
    } else {
        dispatchEvent(NTF_MENU_CLICK, MENU::Back);
    }
}
