#pragma once

#include <string>

#include "Shared/Records/Basics.h"

// The props that this version knows. Any other id gets the texts and the icon of the unknown prop.
namespace config {

bool isUnknownProp(int propId);
// One that is thrown at another player.
bool isInteractProp(int propId);

std::string getPropName(int propId);
std::string getPropIcon(int propId);
std::string getPropDes(int propId);
// 1 to 3; 0 for an unknown prop.
int getPropConfigType(int propId);
std::string getPropDesTip(int propId);
std::string getPropSpecialDes(int propId);
// No prop has a unit.
inline std::string getPropUnit(int /*propId*/) {
    return {};
}
int getPropExchangeMoney(int propId);
std::string getPropGetWay(int propId, int kind);

std::string getIconFile(int icon);

}  // namespace config
