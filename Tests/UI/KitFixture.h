#pragma once

#include "Engine/Core/Frame.h"
#include "Engine/Core/MainQueue.h"
#include "UI/Kit.h"

// An empty scene to put pieces of the kit on, a finger to work them, and an ear for the events that they send.
class KitTest : public testing::Test {
protected:
    using Names = std::vector<std::string>;

    static constexpr Vec2 kCorner{5, 5};

    KitTest() {
        engine::Stage::getInstance()->setWindowSize(WindowUtil::sizeDesign);
        WindowUtil::initialize();
    }

    template <class T>
    RefPtr<T> show(const RefPtr<T>& view, const engine::Placement& placement = {}) {
        runningScene()->add(view, placement);
        // A dialog shows itself once its pictures are decoded on the worker thread.
        engine::BackgroundWork::waitUntilIdle(std::chrono::seconds(10));
        engine::stepFor(0.4f);
        return view;
    }

    // The topmost shown node with exactly that caption.
    static Node* find(const std::string& caption, Node* root = runningScene()) {
        if (!root->isVisible()) return nullptr;
        const auto children = root->getChildren();
        for (const auto& child : children | std::views::reverse) {
            if (Node* found = find(caption, child)) return found;
        }
        return root->getCaption() == caption ? root : nullptr;
    }
    static Vec2 middleOf(const std::string& caption) {
        const Node* node = find(caption);
        if (!node) throw std::runtime_error("not on screen: " + caption);
        return node->getWorldBox().center();
    }

    static engine::InputRouter& input() { return engine::Stage::getInstance()->input(); }
    static void drag(Vec2 from, Vec2 to) {
        input().touchBegan(from);
        input().touchMoved(to);
        input().touchEnded(to);
    }
    static void tap(Vec2 point) { drag(point, point); }
    static void tap(const std::string& caption) { tap(middleOf(caption)); }
    static void back() { input().keyReleased(Key::Back); }

    template <class... Events>
    void listenTo(Events... events) {
        (m_ear.addEventListener(events, [this, events] { m_heard.emplace_back(events.name); }), ...);
    }
    template <class Payload>
    void keep(Event<Payload> event, std::vector<Payload>& payloads) {
        m_ear.addEventListener(event, [&payloads](const Payload& payload) { payloads.push_back(payload); });
    }
    // The names heard since the last call.
    Names heard() { return std::exchange(m_heard, {}); }

private:
    EventWrapper m_ear;
    Names m_heard;
};
