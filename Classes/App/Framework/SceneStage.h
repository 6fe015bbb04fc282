#pragma once

#include <optional>
#include <string>
#include <vector>

#include "App/Framework/Prelude.h"
#include "Engine/Graphics/ImageCache.h"
#include "Engine/Scene/Node.h"
#include "Engine/Scene/Withheld.h"
#include "Shared/Records/Basics.h"

// A screen of the game: nothing but a list of mediators that come and go together. Once they are registered, the
// pictures and fonts of the screen that the player is likely to open next are made ready, off the game's thread. Those
// lists are the game's own and outlive every scene.
class SceneCommon : public Ref {
public:
    explicit SceneCommon(std::vector<std::string> mediators, std::function<void()> onLeave = {},
                         engine::PictureListPtr picturesAhead = nullptr,
                         const std::vector<std::string>* fontsAhead = nullptr);

    void onRegister();
    void onRemove();
    // Whether it makes the pictures of the screen likely to follow ready ahead.
    bool preparesTheNext() const { return m_picturesAhead != nullptr; }

private:
    std::vector<std::string> m_mediators;
    std::function<void()> m_onLeave;
    engine::PictureListPtr m_picturesAhead;
    const std::vector<std::string>* m_fontsAhead;
    bool m_hasLeft = false;
};

// Switches between the scenes. A scene is built with the pictures that it lacks decoded off the game's thread: its
// layers stay hidden until they are in, a frame or two and half a second at the most, and the picture of the scene
// before stands meanwhile, so that the player sees neither the long frame that decoding them here would make nor an
// empty one.
class SceneStage : public Singleton<SceneStage> {
public:
    using SceneFactory = std::function<RefPtr<SceneCommon>(SCENE)>;

    void setSceneFactory(SceneFactory factory) { m_createScene = std::move(factory); }

    // Empties the layers, removes the old scene's mediators and registers the new scene's. A mediator that calls this
    // is removed by it, and lives on until the frame ends.
    void changeScene(SCENE scene);
    // Empties the layers at once, and shows them empty.
    void clearScene();
    SCENE getCurSceneType() const { return m_type; }

private:
    void leaveScene();
    void showWhenDecoded();
    void showNewScene();

    SceneFactory m_createScene;
    RefPtr<SceneCommon> m_scene;
    SCENE m_type = SCENE::None;
    std::optional<engine::ImageCache::Deferral> m_pictures;
    RefPtr<engine::Node> m_oldPicture;  // of the last scene shown, while the next one waits for its pictures
    std::vector<RefPtr<engine::Node>> m_hiddenLayers;
    bool m_hasBuiltAScene = false;
    bool m_isBuilding = false;
    int m_waits = 0;
    std::optional<engine::Withheld> m_withheld;
};

inline SCENE currentScene() {
    return SceneStage::getInstance()->getCurSceneType();
}

inline void changeScene(SCENE scene) {
    SceneStage::getInstance()->changeScene(scene);
}
