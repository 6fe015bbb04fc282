/*
 * Shows the pot's fill as a caption on the table button and turns a tap into either reopening the
 * dialog or asking for the grades.
 */
#include "SideGames/Mammon/MammonButton.h"

#include "App/Framework/AppModel.h"
#include "Shared/Events/MammonEvents.h"
#include "Shared/Events/TableEvents.h"
#include "SideGames/Model/MammonModel.h"

namespace {

constexpr auto kWordFont = "fonts/common_fnt_7.fnt";
constexpr auto kNumberFont = "fonts/common_fnt_10.fnt";

std::string fillText(std::int64_t deposit, std::int64_t cost) {
    if (deposit <= 0) return "抽话费";
    if (deposit >= cost) return "100%";
    // Rounds down to a tenth, so an unfilled pot never reads as full: 9999 of 10000 gives 999
    // permille, hence 99.9%. The checks above leave a cost greater than a positive deposit, so the
    // divisor cannot be zero.
    const double permille = std::floor(static_cast<double>(deposit) * 1000 / static_cast<double>(cost));
    return engine::format("%.1f%%", permille / 10);
}

}  // namespace

MammonButton::MammonButton() {
    setSize(
        add(pictureButton("mammon/mammon_btn_bg.png", withClick(onClick)), {.anchor = Anchor::BottomLeft})->getSize());
    m_outline = add(sprite("mammon/mammon_btn_bg_outline.png"), {.at = getCenter(), .scale = 0.9f, .visible = false});
    m_fill = add(bitmapLabel("", kWordFont), {.at = {40, 15}, .scale = 0.71875f});
}

void MammonButton::updateView(std::int64_t deposit, std::int64_t cost) {
    m_fill->setFont(engine::bitmapFont(deposit > 0 ? kNumberFont : kWordFont));
    m_fill->setText(fillText(deposit, cost));
    m_outline->setVisible(deposit >= cost);
}

void MammonButton::onClick() {
    if (model<MammonModel>().getMammonHide()) {
        dispatchEvent(NTF_MAMMON_DIALOG_SHOW);
    } else {
        // The empty mode lets the controller refuse this tap while an earlier request is pending.
        dispatchEvent(EVT_MAMMON_CONFIG, std::optional<RequestMode>());
    }
    dispatchEvent(NTF_HIDE_GAME_MOREMENU);
}
