/*
 * Picks the renderer and the file endings of a resource by its command, from one table.
 * `fileNames` and `render` both look there, so names and contents match as long as each renderer
 * returns one string per ending, in the same order.
 */
#include "Tools/ArtGen/Output/Resource.h"

#include "Tools/ArtGen/Drawing/Painter.h"
#include "Tools/ArtGen/Output/Animation.h"
#include "Tools/ArtGen/Output/BitmapFont.h"
#include "Tools/ArtGen/Output/Sound.h"

namespace artgen {
namespace {

FileContents renderPicture(const Statement& picture) {
    const Image image = paintPicture(picture);
    // The name of a picture carries its own extension, which is why its ending is empty. That
    // extension chooses JPEG; all others give PNG.
    return {picture.text(0).ends_with(".jpg") ? image.toJpeg() : image.toPng()};
}

struct Kind {
    // Appended to the name that the recipe gives.
    std::vector<std::string> endings;
    FileContents (*render)(const Statement&);
};

const Kind& kindOf(const Statement& resource) {
    static const std::map<std::string, Kind> kKinds{
        {"picture", {{""}, renderPicture}},           {"font", {{".png", ".fnt"}, renderFont}},
        {"sheet", {{".png", ".plist"}, renderSheet}}, {"animation", {{".png", ".plist", ".xml"}, renderAnimation}},
        {"particles", {{".plist"}, renderParticles}}, {"sound", {{".mp3"}, renderSound}},
        {"voice", {{".mp3"}, renderVoice}},
    };
    const auto found = kKinds.find(resource.command);
    // The expander passes on commands it does not know, so a misspelt style ends up here.
    if (found == kKinds.end()) resource.fail("neither a kind of resource nor a style");
    return found->second;
}

}  // namespace

std::vector<std::string> fileNames(const Statement& resource) {
    std::vector<std::string> names;
    for (const auto& ending : kindOf(resource).endings) names.push_back(resource.text(0) + ending);
    return names;
}

FileContents render(const Statement& resource) {
    return kindOf(resource).render(resource);
}

}  // namespace artgen
