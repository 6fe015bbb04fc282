#pragma once

#include "App/Framework/AppView.h"
#include "Engine/Scene/Node.h"

// Holds at most one view on screen. A new view replaces the old one, the view goes when the slot does, and a view that
// has closed itself counts as gone.
template <class View>
class ViewSlot {
public:
    ViewSlot() = default;
    ViewSlot(const ViewSlot&) = delete;
    ViewSlot& operator=(const ViewSlot&) = delete;
    ~ViewSlot() { remove(); }

    View* show(LAYER layer, const RefPtr<View>& view) { return show(AppView::getInstance()->getLayer(layer), view); }
    View* show(engine::Node* parent, const RefPtr<View>& view, const engine::Placement& placement = {}) {
        remove();
        m_node = view;
        return parent->add(view, placement);
    }

    void remove() {
        if (const auto node = std::exchange(m_node, nullptr)) node->removeFromParent();
    }

    View* get() const { return *this ? static_cast<View*>(m_node.get()) : nullptr; }
    View* operator->() const { return get(); }
    explicit operator bool() const { return m_node && m_node->getParent(); }

private:
    RefPtr<engine::Node> m_node;
};
