#pragma once

#include <string>

// Pictures that a misbehaving web server serves: each declares far more pixels than a game shows.
namespace sandbox {

// A whole and valid grey PNG of 16385 a side: about 270 MB of zero rows, which pack into a few hundred KB.
std::string hugePng();
// The start of a JPEG of 65500 a side, and no more.
std::string hugeJpegHeader();
// A drawing in text of 16385 a side, to be served under a PNG's name.
std::string hugeSvg();

}  // namespace sandbox
