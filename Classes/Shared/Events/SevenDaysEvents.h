/*
 * Declares the events of the seven-day gifts: asking for their state, claiming one, and updating
 * or closing the views.
 */
#pragma once

#include "Shared/Events/Event.h"
#include "Shared/Records/RequestMode.h"

// The mode is not optional, so each sender has to choose one.
inline constexpr Event<RequestMode> EVT_SEVEN_DAYS_GIFTS_INFO{"EVT_SEVEN_DAYS_GIFTS_INFO"};
inline constexpr Event<> EVT_SEVEN_DAYS_GIFTS_REWARD{"EVT_SEVEN_DAYS_GIFTS_REWARD"};
// Refreshes the gift bag's button and red mark in the background.
inline constexpr Event<> EVT_CHECK_SEVEN_DAYS_GIFTS{"EVT_CHECK_SEVEN_DAYS_GIFTS"};

inline constexpr Event<> NTF_CHECK_SEVEN_DAYS_GIFTS{"NTF_CHECK_SEVEN_DAYS_GIFTS"};
inline constexpr Event<> NTF_SEVEN_DAYS_GIFTS_INFO{"NTF_SEVEN_DAYS_GIFTS_INFO"};
inline constexpr Event<> NTF_SEVEN_DAYS_GIFTS_REMOVE{"NTF_SEVEN_DAYS_GIFTS_REMOVE"};
