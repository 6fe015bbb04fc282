#pragma once

#include "App/Framework/View.h"

// Writes the pieces of a sentence into a node, each right after the one before.
//
//     TextRun(panel, {30, 117}).add(label("漏签", 24)).add(label("3", 24, Palette::Orange), 5);
class TextRun {
public:
    // The anchor says whether `start` is on the middle or on the bottom of the line.
    TextRun(Node* parent, Vec2 start, Vec2 anchor = Anchor::Left) : m_parent(parent), m_pen(start), m_anchor(anchor) {}

    TextRun& add(const RefPtr<Label>& piece, float gap = 0) {
        m_pen.x += gap;
        m_pen.x += m_parent->add(piece, {.at = m_pen, .anchor = m_anchor})->getWidth();
        return *this;
    }

private:
    Node* m_parent;
    Vec2 m_pen;
    Vec2 m_anchor;
};
