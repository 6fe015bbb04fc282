/*
 * Lays the built-in faces out in a grid and moves one marker among them. A click moves the marker
 * at once and sends the request, while m_current stays at the player's present face until
 * showCurrent() is called again.
 */
#include "Hall/UserCenter/ChangeFaceDialog.h"

#include "App/Config/Faces.h"
#include "Shared/Events/AccountEvents.h"

ChangeFaceDialog::ChangeFaceDialog(const std::string& avatar) {
    initBg(kBigBg, {775, 540});
    initTitle("选择头像", 50, 36, Palette::DarkRed);
    initLine({700, 10}, 85, "bg/bg_brown_line.png");
    initContent();
    showCurrent(avatar);
}

void ChangeFaceDialog::initContent() {
    constexpr int kColumns = 5;
    constexpr float kScale = 0.383f;
    constexpr float kGap = 25;
    // Five to a row, centred: id 7 gives column 7 % 5 - 2 = 0, the middle, in row 7 / 5 = 1. Faces
    // are pushed in the order of their ids, because mark() uses the id as an index.
    for (int id = 0; id < config::getCommonFaceTotal(); ++id) {
        const auto face = pictureButton(config::getFaceFilename(id), withClick([this, id] { onMenuClick(id); }));
        const Size size = face->getSize() * kScale;
        const Vec2 at{containerWidth() / 2 + (size.width + kGap) * (id % kColumns - kColumns / 2),
                      containerHeight() - 105 - size.height / 2 - (size.height + kGap) * (id / kColumns)};
        container()->add(nineSlice("bg/bg_head_out_round.png", Size{125, 125}), {.at = at});
        m_faces.push_back(container()->add(face, {.at = at, .scale = kScale, .z = 1}));
    }
    m_marker = container()->add(sprite("icon/icon_face_select.png"), {.z = 1});
}

void ChangeFaceDialog::showCurrent(const std::string& avatar) {
    m_current = config::getFaceInfoByAvatarName(avatar).id;
    mark(m_current);
}

void ChangeFaceDialog::onMenuClick(int faceId) {
    // Marked before the comparison, so that a click on the present face brings the marker back to
    // it.
    mark(faceId);
    if (faceId == m_current) return toast("头像没有改变哦");
    dispatchEvent(EVT_MODIFY_FACE, config::getFaceAvatarName(faceId));
}

void ChangeFaceDialog::mark(int faceId) {
    m_marker->setVisible(faceId >= 0);
    if (faceId >= 0) m_marker->setPosition(m_faces[faceId]->getPosition());
}
