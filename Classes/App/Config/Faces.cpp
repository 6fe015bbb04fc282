/*
 * Translates between face ids, picture files and the avatar names the server uses, all from one
 * table whose index is the face id. Lookups by id go through the level check or the clamp; lookups
 * by name scan the table and signal a miss with id -1.
 */
#include "App/Config/Faces.h"

#include "App/Config/ClampedAt.h"

namespace config {
namespace {

// The position is the face id and also numbers the picture file, so moving an entry changes which
// picture an avatar name brings up.
constexpr const char* kAvatarNames[]{
    "4547a50342b90292e397352e2691c504", "95d0340b2abbc3f2acc7bc72dd9f3c21", "9e027332b6e86d6df59c43a1bee4c1ab",
    "002e86b47a906943dec286d26fe05891", "f59eccbb350d4eac69add21513b9dd48", "d704489ef5f2e38265cdceff188c56a5",
    "b8ea4ceccff8cf1ed98ce1dfb62fa496", "0b2d93d4f7e6761ac8d37332e105e413", "9ebfee7bde08c5b199cc8826f2407e42",
    "34585c8710c49d0078d883c7d7388d10", "996023c5fd72e3f17b8179a95eaecec7", "3565d33c45d988fc5f7d539dc09488fb",
    "c62a6d873ee6530df4999c3db943438e", "6059f0f4901482ed51a367d68d67d2f7", "a804c3343783e5f417610988a2790f32",
};

constexpr int kFirstLevelOneFace = 50;
constexpr int kFirstLevelTwoFace = 80;
constexpr int kLastLevelTwoFace = 99;

}  // namespace

int getTotalFaces() {
    return getCommonFaceTotal();
}

int getCommonFaceTotal() {
    return std::ssize(kAvatarNames);
}

// Ids 50 to 79 are level 1 and 80 to 99 level 2. Any other id, negative ones included, counts as
// common: 20 gives 0, and getFaceFilename(20) then clamps it to the last entry, face/face14.png.
int getFaceLevel(int faceId) {
    if (faceId < kFirstLevelOneFace || faceId > kLastLevelTwoFace) return 0;
    return faceId < kFirstLevelTwoFace ? 1 : 2;
}

int getValidFace(int faceId) {
    return std::clamp(faceId, 0, getCommonFaceTotal() - 1);
}

std::string getCommonFaceName(int faceId) {
    return "face/face" + std::to_string(getValidFace(faceId)) + ".png";
}

std::string getCommonAvatarName(int faceId) {
    return clampedAt(kAvatarNames, faceId);
}

std::string getFaceFilename(int faceId) {
    return getFaceLevel(faceId) == 0 ? getCommonFaceName(faceId) : std::string();
}

std::string getFaceAvatarName(int faceId) {
    return getFaceLevel(faceId) == 0 ? getCommonAvatarName(faceId) : std::string();
}

FaceInfo getFaceInfoByAvatarName(const std::string& avatarName) {
    for (int id = 0; id < getCommonFaceTotal(); ++id) {
        if (avatarName == kAvatarNames[id]) return {id, getCommonFaceName(id), avatarName};
    }
    return {};
}

int getFaceIdByAvatarName(const std::string& avatarName) {
    return getFaceInfoByAvatarName(avatarName).id;
}

bool isHaveAvatarName(const std::string& avatarName) {
    return getFaceIdByAvatarName(avatarName) >= 0;
}

}  // namespace config
