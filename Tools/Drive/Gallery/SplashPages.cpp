/*
 * Shows the splash scene without a server, once straight after the change and once when the advice
 * text is up.
 */
#include "App/Framework/SceneStage.h"
#include "Tools/Drive/Gallery.h"

namespace {

const GalleryPages pages{
    {"splash-logo", [](Driver&) { changeScene(SCENE::Splash); }, GalleryPage::Start::NoServer},
    {"splash-advice",
     [](Driver& game) {
         changeScene(SCENE::Splash);
         game.expect("logo/logo_advice_text.png");
     },
     GalleryPage::Start::NoServer},
};

}  // namespace
