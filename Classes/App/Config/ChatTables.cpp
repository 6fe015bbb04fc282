#include "App/Config/ChatTables.h"

#include <algorithm>
#include <span>

namespace config {
namespace {

struct Phrase {
    const char* text;
    const char* voice;
};

constexpr Phrase kCommonPhrases[]{
    {"快点快点，我还要赶下一场呢", "sfx_chat_1.mp3"},
    {"何以解忧，唯有麻将", "sfx_chat_2.mp3"},
    {"哥就是传说", "sfx_chat_3.mp3"},
    {"这就没想到了", "sfx_chat_4.mp3"},
    {"我怎么能这么厉害", "sfx_chat_5.mp3"},
};

constexpr Phrase kTwoPlayerPhrases[]{
    {"你太牛了", "music/gbersound/sfx_chat_0.mp3"},
    {"哈哈，手气真好", "music/gbersound/sfx_chat_1.mp3"},
    {"快点出牌", "music/gbersound/sfx_chat_2.mp3"},
    {"今天真高兴", "music/gbersound/sfx_chat_3.mp3"},
    {"这个吃的好", "music/gbersound/sfx_chat_4.mp3"},
    {"你放炮我不胡", "music/gbersound/sfx_chat_5.mp3"},
    {"你家里是开银行的吧", "music/gbersound/sfx_chat_6.mp3"},
    {"不好意思，我有事要先走一步了", "music/gbersound/sfx_chat_7.mp3"},
    {"你的牌打的太好了", "music/gbersound/sfx_chat_8.mp3"},
    {"大家好，很高兴见到各位", "music/gbersound/sfx_chat_9.mp3"},
    {"怎么又断线了，网络怎么这么差啊", "music/gbersound/sfx_chat_10.mp3"},
};

struct Expression {
    int frames;
    engine::Vec2 offset;
};

constexpr Expression kExpressions[]{
    {5, {0, 0}}, {5, {0, 0}}, {5, {0, 0}}, {5, {0, 10}}, {5, {0, 0}}, {6, {0, 5}},  {5, {10, 0}}, {5, {0, 0}},
    {5, {8, 0}}, {5, {0, 0}}, {5, {5, 0}}, {5, {0, 15}}, {3, {5, 5}}, {5, {0, 10}}, {5, {0, 0}},  {5, {0, 10}},
};

// In the order of their expressions.
constexpr int kInteractProps[]{PropId::Kiss, PropId::Brick, PropId::Rose, PropId::Bomb};

std::span<const Phrase> phrasesOf(PLAY_TYPE playType) {
    if (playType == PLAY_TYPE::TwoPlayer) return kTwoPlayerPhrases;
    return kCommonPhrases;
}

Phrase phraseAt(int index, PLAY_TYPE playType) {
    return isValidChatText(index, playType) ? phrasesOf(playType)[index] : Phrase{"", ""};
}

Expression expressionOf(int id) {
    return isValidChatExp(id) ? kExpressions[id - kFirstChatExp] : Expression{};
}

}  // namespace

int getChatTextNum(PLAY_TYPE playType) {
    return static_cast<int>(phrasesOf(playType).size());
}

bool isValidChatText(int index, PLAY_TYPE playType) {
    return index >= 0 && index < getChatTextNum(playType);
}

std::string getChatText(int index, PLAY_TYPE playType) {
    return phraseAt(index, playType).text;
}

std::string getChatTextVoice(int index, PLAY_TYPE playType) {
    return phraseAt(index, playType).voice;
}

bool isValidChatExp(int id) {
    return id >= kFirstChatExp && id - kFirstChatExp < std::ssize(kExpressions);
}

int getChatExpFrames(int id) {
    return expressionOf(id).frames;
}

engine::Vec2 getChatExpPos(int id) {
    return expressionOf(id).offset;
}

bool isValidInteractExp(int id) {
    return id >= kFirstInteractExp && id - kFirstInteractExp < std::ssize(kInteractProps);
}

int getExpressionId(int propId) {
    const auto* found = std::ranges::find(kInteractProps, propId);
    return found == std::end(kInteractProps) ? -1 : kFirstInteractExp + static_cast<int>(found - kInteractProps);
}

}  // namespace config
