#pragma once

#include "App/Framework/View.h"

struct QYNOTICEINFO {
    std::string text;
    Color color;
};

// The operator's notice as a scrolling column of lines. It draws nothing until the first update.
class NoticePanel : public Node {
public:
    NoticePanel() : Node({876, 620}) {}

    // Takes {"content": [{"text": "...", "highlight": 1}, ...]}; anything else is a notice without lines.
    void update(const std::string& text);

private:
    static std::vector<QYNOTICEINFO> parseJsonString(const std::string& text);
    void createViewTTF(const std::vector<QYNOTICEINFO>& lines);
};
