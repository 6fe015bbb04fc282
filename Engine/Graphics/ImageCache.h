#pragma once

#include <functional>
#include <map>
#include <string>

#include "Engine/Core/Singleton.h"
#include "Engine/Graphics/Image.h"

namespace engine {

// The decoded pictures and the named frames of the sprite sheets. Pictures that nothing shows are dropped, least
// recently used first, when the cache outgrows its budget.
class ImageCache : public Singleton<ImageCache> {
public:
    ImageCache();
    ~ImageCache();

    // By resource name or absolute path; null when the file is missing or is no picture.
    ImagePtr find(const std::string& file);
    // The same as a frame, but a missing picture is a fault and gives a placeholder. An empty name gives no frame.
    SpriteFrame require(const std::string& file);
    // Decodes on a worker thread. `done` always runs, on the main thread, with null on failure.
    void loadAsync(const std::string& file, std::function<void(ImagePtr)> done);

    void remove(const std::string& file);
    void removeUnused();

    // Makes the frames of a sheet (a ".plist" resource) known by their names.
    bool addSheet(const std::string& file);
    // No frame when no sheet has that name.
    SpriteFrame findFrame(const std::string& name);

private:
    class Loader;
    struct Entry {
        ImagePtr image;
        std::uint64_t lastUse;
    };
    struct SheetFrame {
        std::string imageFile;
        Rect area;
    };

    ImagePtr keep(const std::string& file, ImagePtr image);
    void trim();

    std::map<std::string, Entry> m_images;
    std::map<std::string, SheetFrame> m_frames;
    std::uint64_t m_uses = 0;
    std::unique_ptr<Loader> m_loader;
};

}  // namespace engine
