#pragma once

#include "App/Framework/View.h"

// A player's face on a round frame: a built-in face by its name, or else a remote picture. Anchored in its middle.
class Avatar : public Node {
public:
    explicit Avatar(const std::string& name = {}, const std::string& url = {});

    // None of these changes the face when the new one is unknown or empty.
    void update(const std::string& name, const std::string& url);
    void updateName(const std::string& name);
    void updateImgUrl(const std::string& url);
    void updateOfflineName(const std::string& file);
    void clearFace();

private:
    Node* m_faceHolder;
};

// A face cut to a rounded square, which it is scaled to cover. It shows the default face until it is updated. Anchored
// in its middle.
class Head : public Node {
public:
    enum class Frame { Hidden, Shown };

    explicit Head(Frame frame = Frame::Shown);

    void update(const std::string& file) { updateLocalFace(file); }
    void updateLocalFace(const std::string& file);
    void updateAvatar(const std::string& name, const std::string& url);
    void clear() { m_faceHolder->removeAllChildren(); }

private:
    void cover(const RefPtr<Node>& face);

    Node* m_faceHolder;
};
