/*
 * Lays out texts, pictures and custom pieces as one wrapped rich text and turns taps on the pieces
 * into events. The constructor collects the pieces that can be tapped, a touch highlights one of
 * them, and the release passes it to follow(), which picks the event by the piece's type. Nothing
 * is sent unless isOnlineState() agrees.
 */
#include "UI/RichText/MultipleLine.h"

#include <charconv>

#include "Engine/Text/RichText.h"
#include "Net/Socket/Protocol/commonProtocol.pb.h"
#include "Shared/Events/DuelEvents.h"
#include "Shared/Events/HornEvents.h"
#include "UI/Click.h"
#include "UI/Flow/OnlineCheck.h"

namespace {

constexpr float kTapSlack = 50;

void showPlayer(const std::string& idText) {
    UserId id = 0;
    const char* end = idText.data() + idText.size();
    const auto [rest, error] = std::from_chars(idText.data(), end, id);
    // The whole text has to be a number that fits: "123" is sent, while "12a", an empty text or an
    // overflowing number is dropped.
    if (error == std::errc{} && rest == end) dispatchEvent(EVT_HORN_USER_INFO, id);
}

void joinPrivyDeal(const QYRICHTEXTADDINFO& info) {
    if (info.kind != QYRICHTEXTADDINFO::kPrivyInvitation) return;
    PrivyPK invitation;
    // Partial parsing accepts a message that lacks required fields, so the presence of the table
    // id is tested separately.
    if (!invitation.ParsePartialFromString(info.data) || !invitation.has_privy_tid()) return;
    dispatchEvent(EVT_HORN_JOIN_PRIVY, invitation.privy_tid());
}

void follow(const RichCustomNode& link) {
    if (!isOnlineState()) return;
    switch (link.getCustomType()) {
        case RICH_CUSTOM_TYPE::Player: return showPlayer(link.getAdditionalInfo().data);
        case RICH_CUSTOM_TYPE::Privy: return joinPrivyDeal(link.getAdditionalInfo());
        case RICH_CUSTOM_TYPE::DuelMatch: return dispatchEvent(EVT_JOIN_DUELMATCH, DUEL_ENTRY::HornLink);
        case RICH_CUSTOM_TYPE::AttachedGame: return dispatchEvent(NTF_HORN_JOIN_ATTACHED);
        case RICH_CUSTOM_TYPE::Competition: return dispatchEvent(NTF_HORN_JOIN_COMPETITION);
        case RICH_CUSTOM_TYPE::None: return;
    }
}

}  // namespace

MultipleLine::MultipleLine(float width, float fontSize, const std::vector<QYRICHTEXT>& elements) {
    auto* text = add(make<engine::RichText>(width), {.anchor = Anchor::BottomLeft});
    for (const auto& element : elements) {
        if (element.type == RICH_ELEMENT_TYPE::Text) text->addText(element.text, fontSize, element.color);
        if (element.type == RICH_ELEMENT_TYPE::Picture) text->addNode(richPicture(element.image));
        if (element.type == RICH_ELEMENT_TYPE::Custom) {
            const auto piece = make<RichCustomNode>(element);
            text->addNode(piece);
            // Custom pieces of type None are laid out like the others but do not react to touches.
            if (element.customType != RICH_CUSTOM_TYPE::None) m_tappables.push_back(piece);
        }
    }
    // Has to follow the loop, since the size depends on all the pieces.
    setSize(text->getSize());
    setAnchor(Anchor::Center);
    setTouchEnabled(true);
}

bool MultipleLine::onTouchBegan(const Touch& touch) {
    const auto touched = std::ranges::find_if(
        m_tappables, [&](const auto& piece) { return piece->isShown() && piece->containsWorldPoint(touch.location); });
    // A touch that hits no piece is not claimed.
    if (touched == m_tappables.end()) return false;
    m_touched = *touched;
    m_touched->nodeHighlight();
    playClick();
    return true;
}

void MultipleLine::onTouchEnded(const Touch& touch) {
    // Copied first, because onTouchCancelled() removes the highlight and empties m_touched.
    const auto touched = m_touched;
    onTouchCancelled(touch);
    // Only the sideways distance counts. At a scale of 1, a finger that moved 49 still taps and
    // one that moved 50 does not.
    if (touched && std::abs(touch.location.x - touch.start.x) < kTapSlack * WindowUtil::scaleFit) follow(*touched);
}

void MultipleLine::onTouchCancelled(const Touch&) {
    if (const auto touched = std::exchange(m_touched, nullptr)) touched->nodeUnhighlight();
}
