#pragma once

#include "Tools/ArtGen/Recipe/Statement.h"

namespace artgen {

// The contents of a resource's files, in the order of `fileNames`.
using FileContents = std::vector<std::string>;

// The files that an expanded top-level statement makes, as paths from the resource root.
std::vector<std::string> fileNames(const Statement& resource);

FileContents render(const Statement& resource);

}  // namespace artgen
