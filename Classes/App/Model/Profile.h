/*
 * Answers whether a feature is on, computed afresh at each call with nothing cached. The inline
 * switches are constants or hand a fixed level to isFunctionEnabled(), while those that need other
 * models are only declared here.
 */
#pragma once

enum class ProfileLevel { Always = 0, Never = 1, Experienced = 2 };

// The feature switches.
namespace profile {

// An experienced player has finished `games` online hands, here or by the server's count, and is not in review.
bool isFunctionEnabled(ProfileLevel level, int games = 0);

// The bound is inclusive: 9 games keep a feature locked, 10 open it.
inline constexpr int kGamesToUnlock = 10;

inline bool isCustomizedVersion() {
    return false;
}
inline bool isPureOfflineVersion() {
    return false;
}
inline bool isAccountEnabled() {
    return isFunctionEnabled(ProfileLevel::Always);
}
inline bool isActivityEnabled() {
    return isFunctionEnabled(ProfileLevel::Always);
}
inline bool isInviteEnabled() {
    return isFunctionEnabled(ProfileLevel::Always);
}
inline bool isMorePayTypeEnabled() {
    return isFunctionEnabled(ProfileLevel::Always);
}
inline bool isCommentEnabled() {
    return isFunctionEnabled(ProfileLevel::Never);
}
inline bool isShareEnabled() {
    // With `games` left at 0, any count from 0 up passes, so this turns on as soon as review is
    // over, even for a new player.
    return isFunctionEnabled(ProfileLevel::Experienced);
}
inline bool isMoreContactWayEnabled() {
    return isFunctionEnabled(ProfileLevel::Experienced);
}
inline bool isAutoUpdateEnabled() {
    return isFunctionEnabled(ProfileLevel::Experienced);
}
inline bool isMoreGameEnabled() {
    return isFunctionEnabled(ProfileLevel::Experienced, kGamesToUnlock);
}
inline bool isMobileFeeEnabled() {
    return isFunctionEnabled(ProfileLevel::Experienced, kGamesToUnlock);
}

bool isRealNameVersion();
bool isBetEnabled();
bool isAttachedGameEnabled();

}  // namespace profile
