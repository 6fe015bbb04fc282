#pragma once

#include "App/Framework/View.h"

// Adds nodes to a parent from left to right along one line, each beginning where the last has ended.
class LabelRow {
public:
    // `start` is the middle of the row's left end.
    LabelRow(Node* parent, Vec2 start) : m_parent(parent), m_end(start) {}

    LabelRow& add(const RefPtr<Node>& node, float gap = 0) {
        m_parent->add(node, {.at = m_end + Vec2{gap, 0}, .anchor = Anchor::Left});
        m_end.x = node->getBoundingBox().right();
        return *this;
    }

private:
    Node* m_parent;
    Vec2 m_end;
};
