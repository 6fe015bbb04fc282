// Any in-app link, as a web page hands it over, read and followed from the hall of a logged-in player.

#include <fuzzer/FuzzedDataProvider.h>

#include <memory>

#include "App/Framework/SceneStage.h"
#include "App/Util/Base64.h"
#include "Engine/Core/Singleton.h"
#include "Shared/Events/ActivityEvents.h"
#include "Shared/Events/PopQueueEvents.h"
#include "Tests/Fuzz/Support.h"
#include "Tools/Drive/Driver.h"
#include "Welfare/Links/PageLink.h"

namespace {

constexpr int kLinksPerLaunch = 200;

struct InTheHall {
    InTheHall() {
        game.enterHall();
        dispatchEvent(NTF_CLEAR_POP_QUEUE);
    }

    Driver game{{.server = Driver::Server::Sandbox}};
    int linksFollowed = 0;
};

std::unique_ptr<InTheHall> g_hall;

// A link may lead anywhere, and what it opens may pile up: the game starts again when it has left the hall, and now
// and then besides.
InTheHall& hall() {
    if (g_hall && (currentScene() != SCENE::Hall || g_hall->linksFollowed >= kLinksPerLaunch)) {
        g_hall.reset();
        engine::destroySingletons();
    }
    if (!g_hall) g_hall = std::make_unique<InTheHall>();
    return *g_hall;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::prepare();
    hall();
    fuzz::stopOnFaults();
    return 0;
}

// The last byte chooses between a whole link as it stands and a payload, a JSON text that is wrapped as a page wraps
// it.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::tryInput(data, size);
    FuzzedDataProvider input(data, size);
    const bool isPayload = input.ConsumeBool();
    const std::string rest = input.ConsumeRemainingBytesAsString();
    const QYINNERLINK link = readPageLink(isPayload ? "tarvo://page?" + util::base64::encode(rest) : rest);

    InTheHall& at = hall();
    if (link.type != InnerLinkType::None) dispatchEvent(EVT_INNER_LINK, link);
    ++at.linksFollowed;
    at.game.wait(1);
    fuzz::stopOnFaults();
    return 0;
}
