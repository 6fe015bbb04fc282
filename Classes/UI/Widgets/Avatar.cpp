/*
 * Shows a player's face, either on a plain background or clipped to rounded corners with an
 * optional frame. Avatar looks for a local picture by name before it turns to the url, and puts
 * the face into a holder that it replaces for each new one. Head keeps a default picture under its
 * own holder and scales a face until it covers the opening.
 */
#include "UI/Widgets/Avatar.h"

#include "App/Config/Faces.h"
#include "Net/Web/ImageLoader.h"

namespace {
constexpr Size kHeadInnerSize{82, 82};
}

Avatar::Avatar(const std::string& name, const std::string& url) {
    const auto background = sprite("bg/bg_avatar.png");
    setSize(background->getSize());
    setAnchor(Anchor::Center);
    add(background, {.at = getCenter()});
    m_faceHolder = add(make<Node>(), {.at = getCenter()});
    update(name, url);
}

void Avatar::update(const std::string& name, const std::string& url) {
    if (!name.empty() && config::isHaveAvatarName(name)) return updateName(name);
    updateImgUrl(url);
}

void Avatar::updateName(const std::string& name) {
    updateOfflineName(config::getFaceInfoByAvatarName(name).filename);
}

void Avatar::updateImgUrl(const std::string& url) {
    // An empty url keeps the face already there, as does a file that gives no sprite in
    // updateOfflineName().
    if (url.empty()) return;
    clearFace();
    ImageLoader::getInstance()->loadImage(m_faceHolder, url, Anchor::Center);
}

void Avatar::updateOfflineName(const std::string& file) {
    const auto face = Sprite::tryCreate(file);
    if (!face) return;
    clearFace();
    m_faceHolder->add(face);
}

// A new holder, so that a picture still on its way cannot replace a later face.
void Avatar::clearFace() {
    m_faceHolder->removeFromParent();
    m_faceHolder = add(make<Node>(), {.at = getCenter()});
    m_faceHolder->setCascade(true);
}

Head::Head(Frame frame) {
    const auto framePicture = nineSlice("bg/bg_head_out_round.png");
    setSize(framePicture->getSize());
    setAnchor(Anchor::Center);
    // The head keeps the size of the frame even when the frame is not shown.
    if (frame == Frame::Shown) add(framePicture, {.at = getCenter()});

    const auto stencil = nineSlice("bg/bg_round_rect_black.png", Size{80, 80}, {6, 6, 1, 1});
    auto* clip = add(make<engine::ClipStencil>(stencil), {.at = getCenter()});
    clip->add(nineSlice("bg/bg_head_default.png"));
    m_faceHolder = clip->add(make<Node>());
    EffectUtil::setEnableRecursiveCascading(this, true);
}

void Head::updateLocalFace(const std::string& file) {
    clear();
    if (!file.empty()) cover(sprite(file));
}

void Head::updateAvatar(const std::string& name, const std::string& url) {
    clear();
    cover(make<Avatar>(name, url));
}

void Head::cover(const RefPtr<Node>& face) {
    const Size size = face->getSize();
    // Keeps the scale below from dividing by zero; such a face is not added.
    if (size.width <= 0 || size.height <= 0) return;
    EffectUtil::setEnableRecursiveCascading(face, true);
    // The larger ratio wins, so that no gap is left: a face of 164 by 100 gets max(0.5, 0.82) =
    // 0.82, and the sides that stick out are clipped.
    m_faceHolder->add(face,
                      {.scale = std::max(kHeadInnerSize.width / size.width, kHeadInnerSize.height / size.height)});
}
