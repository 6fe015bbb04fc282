/*
 * Declares the events of the invitation feature, requests as EVT_ and notices as NTF_. The INFO,
 * ACTIVATE, REWARD and VERIFY requests each have a notice of the same suffix, which carries no
 * data.
 */
#pragma once

#include "Shared/Events/Event.h"

#include <cstdint>

inline constexpr Event<> EVT_INVITED_INFO{"EVT_INVITED_INFO"};
inline constexpr Event<> EVT_INVITED_ACTIVATE{"EVT_INVITED_ACTIVATE"};
inline constexpr Event<> EVT_INVITED_REWARD{"EVT_INVITED_REWARD"};
// Being an unsigned 64-bit number, the code keeps no leading zeros: 00123 travels as 123.
inline constexpr Event<std::uint64_t> EVT_INVITED_VERIFY{"EVT_INVITED_VERIFY"};  // the code entered

inline constexpr Event<> NTF_INVITED_INFO{"NTF_INVITED_INFO"};
inline constexpr Event<> NTF_INVITED_ACTIVATE{"NTF_INVITED_ACTIVATE"};
inline constexpr Event<> NTF_INVITED_REWARD{"NTF_INVITED_REWARD"};
inline constexpr Event<> NTF_INVITED_VERIFY{"NTF_INVITED_VERIFY"};
inline constexpr Event<> NTF_INVITED_INPUT{"NTF_INVITED_INPUT"};
inline constexpr Event<> NTF_INVITED_REWARD_DIALOG{"NTF_INVITED_REWARD_DIALOG"};
inline constexpr Event<> NTF_INVITED_LEVEL_DIALOG{"NTF_INVITED_LEVEL_DIALOG"};
inline constexpr Event<bool> NTF_INVITED_SHARE_RESULT{"NTF_INVITED_SHARE_RESULT"};  // whether the share succeeded
