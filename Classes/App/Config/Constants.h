#pragma once

// What identifies this client to the servers. Whatever differs between deployments is in Deployment.h.
inline constexpr const char* CLIENT_VERSION = "1.1.0";
inline constexpr const char* LOGIC_VERSION = "1.1.0";
inline constexpr const char* LOGIC_VERSION_INTEGER = "10100";
inline constexpr const char* LOBBY_VERSION = "1.7.0";
inline constexpr const char* CHANNEL_TYPE = "tarvo";
inline constexpr const char* UMENG_CHANNEL_ID = "tarvo";
inline constexpr const char* PLATFORM_TYPE = "android";
inline constexpr int TARVO_GAME_ID = 16;
