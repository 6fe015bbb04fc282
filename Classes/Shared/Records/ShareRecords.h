#pragma once

#include <string>

// What an in-app link asks to share.
struct QYSHAREITEM {
    enum class Type { Picture = 0, Page = 1 };
    enum class ImageType { Base64 = 0, Url = 1 };

    Type type = Type::Picture;
    ImageType imageType = ImageType::Base64;
    std::string title;
    std::string content;
    std::string image;
    std::string link;
};
