#pragma once

#include "UI/Dialogs/BaseDialog.h"

// The built-in faces, with a marker on the player's own. It stays open while a change is on its way.
class ChangeFaceDialog : public BaseDialog {
public:
    explicit ChangeFaceDialog(const std::string& avatar);

    // Puts the marker on that face, or hides it for one that is not built in.
    void showCurrent(const std::string& avatar);

private:
    void initContent();
    void onMenuClick(int faceId);
    void mark(int faceId);

    std::vector<Node*> m_faces;
    Node* m_marker;
    int m_current = -1;
};
