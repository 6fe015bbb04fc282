#pragma once

#include "UI/Overlays/ModalLayer.h"
#include "UI/Overlays/ShownWhenDecoded.h"

class CommonYellowTip;

// What the result screens have in common: they are modal, they may have a share button with a hint of its reward, and
// they hear the back key. Each shows itself once the pictures that it asked for as it was built are decoded.
class ResultScreen : public util::ModalLayer {
public:
    // A screen without a share button shows no hint.
    virtual void setShareRewardVisible(bool visible);
    virtual void setShareRewardDes(const std::string& text);

protected:
    static constexpr Color kDark{0, 0, 0, 229};

    explicit ResultScreen(Color dim = kDim);

    // The green "分享战绩" button with its hidden hint, for the caller to place.
    RefPtr<Button> createShareButton(Button::Callback share);
    static RefPtr<Button> createPlayAgainButton(Button::Callback playAgain);

    virtual void onBackKey() { removeFromParent(); }
    bool onKeyReleased(Key key) override;
    void onEnter() override { m_shown.enter(*this, {}); }

private:
    ShownWhenDecoded m_shown;
    CommonYellowTip* m_shareHint = nullptr;
};
