#pragma once

#include "Hall/Help/TextStack.h"
#include "UI/Dialogs/BaseDialog.h"

// The frequently asked questions, as the operator publishes them:
//
//     {"title": {"text": "常见问题", "highlight": 0}, "content": [{"text": "1、...", "highlight": 1}, ...]}
//
// Whatever is missing or of another type is left out.
class CommonProblemDialog : public BaseDialog {
public:
    explicit CommonProblemDialog(const std::string& json);

    // The questions that come with the client. No screen shows them.
    static std::vector<Paragraph> builtInProblems();

private:
    void showText(const RefPtr<Node>& text);
};
