#pragma once

#include <string>

// The built-in head faces. The server knows a face by its avatar name.
namespace config {

struct FaceInfo {
    int id = -1;
    std::string filename;
    std::string avatarName;
};

int getTotalFaces();
int getCommonFaceTotal();

// 0 for a common face; levels 1 and 2 are id ranges that have no pictures.
int getFaceLevel(int faceId);

// These three clamp the id into the table.
int getValidFace(int faceId);
std::string getCommonFaceName(int faceId);
std::string getCommonAvatarName(int faceId);

// The same, but empty for a face of a higher level.
std::string getFaceFilename(int faceId);
std::string getFaceAvatarName(int faceId);

// Id -1 for a name that is not built in.
FaceInfo getFaceInfoByAvatarName(const std::string& avatarName);
int getFaceIdByAvatarName(const std::string& avatarName);
bool isHaveAvatarName(const std::string& avatarName);

}  // namespace config
