#include "App/Script/ClientScreen.h"

#include "App/Framework/AppView.h"
#include "Engine/Scene/Stage.h"

namespace luahelper {
namespace {

struct Children {
    engine::Node* parent;
    std::vector<RefPtr<engine::Node>> children;
};

// The running scene, where overlays and toasts hang, and each layer of the view, where screens and dialogs go.
std::vector<Children> whatIsUp() {
    std::vector<Children> up;
    auto* scene = engine::runningScene();
    if (!scene) return up;
    up.push_back({scene, scene->getChildren()});
    for (int number = 1; number <= static_cast<int>(LAYER::Errors); ++number) {
        if (auto* layer = appView ? appView->getLayer(static_cast<LAYER>(number)) : nullptr) {
            up.push_back({layer, layer->getChildren()});
        }
    }
    return up;
}

}  // namespace

bool ClientScreen::openOnce(const std::function<void()>& open) {
    if (isShown()) return false;
    const std::vector<Children> before = whatIsUp();
    open();
    m_shown.clear();
    // Whatever stands from the first place where a parent's children differ was put up, or put on top again, by the
    // call; what it covered up is counted with it, which only errs on the side of opening less.
    for (const auto& [parent, children] : whatIsUp()) {
        const auto earlier = std::ranges::find(before, parent, &Children::parent);
        std::size_t same = 0;
        if (earlier != before.end()) {
            while (same < children.size() && same < earlier->children.size() &&
                   children[same].get() == earlier->children[same].get()) {
                ++same;
            }
        }
        for (std::size_t index = same; index < children.size(); ++index) {
            m_shown.emplace_back(children[index].get(), children[index]->lifetime());
        }
    }
    return true;
}

bool ClientScreen::isShown() const {
    return std::ranges::any_of(m_shown, [](const Shown& shown) {
        return !shown.second.expired() && shown.first->getParent() && shown.first->isRunning();
    });
}

}  // namespace luahelper
