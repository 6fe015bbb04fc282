#pragma once

#include "App/Framework/View.h"

struct Paragraph {
    std::string text;
    Color color;
};

// Paragraphs wrapped at `width`, one below the other, in a node of just their size.
RefPtr<Node> textStack(const std::vector<Paragraph>& paragraphs, float fontSize, float width);
