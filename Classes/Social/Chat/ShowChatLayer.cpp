/*
 * Builds a bubble, an expression and a charm view for each seat at construction, and later plays
 * chat on them by seat number. Every show method checks its seats first, so a number outside the
 * table does nothing. A thrown prop has no standing view: showInteractChat adds a new node for
 * each throw, aimed from one stored seat position to the other.
 */
#include "Social/Chat/ShowChatLayer.h"

#include "App/Config/ChatTables.h"
#include "App/Model/UserModel.h"
#include "App/Util/MusicUtil.h"
#include "App/Util/PositionUtil.h"
#include "Social/Chat/InteractiveAction.h"
#include "UI/Tiles/Directions.h"

namespace {

// A phrase is spoken in the listener's own gender, whoever sent it.
std::string voiceOf(int phrase, PLAY_TYPE playType) {
    const std::string entry = config::getChatTextVoice(phrase, playType);
    // The two-player entry is used as it stands; for the other play types it is the part of the
    // path below the gender's folder.
    if (playType == PLAY_TYPE::TwoPlayer) return entry;
    const bool isMale = model<UserModel>().getMyUserInfo().gender == Gender::Male;
    return (isMale ? "changsha/music/boysound/" : "changsha/music/girlsound/") + entry;
}

}  // namespace

ShowChatLayer::ShowChatLayer(int seatCount, PLAY_TYPE playType) : m_playType(playType) {
    const float fit = WindowUtil::scaleFit;
    for (int seat = 0; seat < seatCount; ++seat) {
        const Vec2 at = util::PositionUtil::getPosGame(seat, seatCount);
        // The bubble is added without a scale, unlike the other two views, so its lift has to be
        // multiplied by the fit here.
        const float lift = directionOfSeat(seat, seatCount) == SEAT::Opposite ? 13 : 60;
        m_seats.push_back({at, add(make<ChatActionText>(seat), {.at = at + Vec2{0, lift * fit}}),
                           add(make<ChatActionExp>(), {.at = at, .scale = fit}),
                           add(make<CharmChangeAcion>(), {.at = at, .scale = fit, .z = 1})});
    }
}

void ShowChatLayer::showCustomChat(int seat, const std::string& text) {
    if (hasSeat(seat)) m_seats[seat].bubble->popChatInfo(text, false);
}

void ShowChatLayer::showSystemChat(int chatId, int seat) {
    if (!hasSeat(seat)) return;
    // Texts and expressions share one id: whatever is not a valid text for this play type is
    // played as an expression, with no bubble and no voice.
    if (!config::isValidChatText(chatId, m_playType)) return m_seats[seat].expression->runExpAction(chatId);
    m_seats[seat].bubble->popChatInfo(config::getChatText(chatId, m_playType), true);
    util::MusicUtil::PlayEffectMusic(voiceOf(chatId, m_playType));
}

void ShowChatLayer::showInteractChat(int fromSeat, int toSeat, int expressionId, int count) {
    if (!hasSeat(fromSeat) || !hasSeat(toSeat)) return;
    add(make<InteractiveAction>())
        ->runExpAction(m_seats[fromSeat].position, m_seats[toSeat].position, expressionId, count);
}

void ShowChatLayer::showCharmChange(int seat, int change) {
    if (hasSeat(seat)) m_seats[seat].charm->runCharmAction(change);
}
