#pragma once

#include "Shared/Events/Event.h"
#include "Shared/Records/ActivityRecords.h"

inline constexpr Event<QYINNERLINK> EVT_INNER_LINK{"EVT_INNER_LINK"};
inline constexpr Event<WebPage> NTF_WEBVIEW_SHOW{"NTF_WEBVIEW_SHOW"};

inline constexpr Event<ActivityRequest> EVT_GET_ACTIVITY_INFO{"EVT_GET_ACTIVITY_INFO"};
inline constexpr Event<> EVT_SILENT_GET_ACTIVITY{"EVT_SILENT_GET_ACTIVITY"};
inline constexpr Event<> NTF_ACTIVITY_SHOW{"NTF_ACTIVITY_SHOW"};
inline constexpr Event<> NTF_HALL_ACTIVITY_VIEW{"NTF_HALL_ACTIVITY_VIEW"};
// The activities or the seen ones changed, and with them perhaps the red point.
inline constexpr Event<> NTF_UPDATE_ACTIVETY_STATUS{"NTF_UPDATE_ACTIVETY_STATUS"};
inline constexpr Event<> NTF_ACTIVITY_PICTURE_LOADED{"NTF_ACTIVITY_PICTURE_LOADED"};
// Carries the index of the selected tab.
inline constexpr Event<int> NTF_UPDATE_ACTIVETY_SELECT{"NTF_UPDATE_ACTIVETY_SELECT"};
