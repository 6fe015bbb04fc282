#include "App/Framework/Prelude.h"
#include "Shared/Events/HallEvents.h"
#include "Tools/Drive/Gallery.h"

namespace {

const GalleryPages pages{
    {"hall-home", [](Driver&) {}},
    {"hall-logged-out",
     [](Driver& game) {
         dispatchEvent(EVT_ENTER_HALL);
         game.enterHall();
     },
     GalleryPage::Start::NoServer},
};

}  // namespace
