#pragma once

#include "App/Framework/View.h"
#include "Shared/Records/RichTextRecords.h"

// A tappable piece of a rich text: a picture, or a player's underlined name.
class RichCustomNode : public Node {
public:
    explicit RichCustomNode(const QYRICHTEXT& element);

    RICH_CUSTOM_TYPE getCustomType() const { return m_customType; }
    const QYRICHTEXTADDINFO& getAdditionalInfo() const { return m_addInfo; }
    void nodeHighlight();
    void nodeUnhighlight();

private:
    RICH_CUSTOM_TYPE m_customType;
    QYRICHTEXTADDINFO m_addInfo;
};

// A picture of a rich text with the room that it keeps from its neighbours; null for an empty name.
RefPtr<Node> richPicture(const std::string& image);
