#pragma once

#include <string>

#include "Engine/Core/Geometry.h"
#include "Shared/Records/Basics.h"

// The quick phrases and the expressions of the table chat. What is not valid gives an empty text or zero.
namespace config {

inline constexpr int kFirstChatExp = 100;
inline constexpr int kFirstInteractExp = 200;

int getChatTextNum(PLAY_TYPE playType);
bool isValidChatText(int index, PLAY_TYPE playType);
std::string getChatText(int index, PLAY_TYPE playType);
// A bare file name, to go into the speaker's sound folder; the voices of the two-player game carry their own.
std::string getChatTextVoice(int index, PLAY_TYPE playType);

bool isValidChatExp(int id);
int getChatExpFrames(int id);
engine::Vec2 getChatExpPos(int id);

bool isValidInteractExp(int id);
// The expression that a thrown prop plays, or -1.
int getExpressionId(int propId);

}  // namespace config
