#pragma once

#include <string>

// Pictures that a misbehaving web server serves: each declares far more pixels than a game shows, or costs its decoder
// far more than its size says.
namespace sandbox {

// A whole and valid grey PNG of 16385 a side: about 270 MB of zero rows, which pack into a few hundred KB.
std::string hugePng();
// The start of a JPEG of 65500 a side, and no more.
std::string hugeJpegHeader();
// A drawing in text of 16385 a side, to be served under a PNG's name.
std::string hugeSvg();
// A progressive grey JPEG of 4096 a side, in about 50 KB: thousands of scans, each a pass over the whole picture.
std::string manyScansJpeg(int scans = 5000);
// The start of a progressive colour JPEG of 4096 a side with no colour shared between pixels: its decoder asks for
// about 96 MB to hold the picture's coefficients, before a pixel of it is made.
std::string hungryJpegHeader();

}  // namespace sandbox
