#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>

#include "App/Framework/Prelude.h"
#include "Engine/Core/TimeTick.h"
#include "Engine/Graphics/Image.h"
#include "Engine/Scene/Node.h"

namespace engine {
struct HttpResponse;
class Sprite;
}  // namespace engine

// One container waiting for a picture.
struct ImageLoadInfo {
    RefPtr<engine::Node> container;
    engine::Vec2 anchor;
    std::string finishEvent;
    std::string placeholder;  // shown again when the picture fails after all
    std::uint64_t asker = 0;  // the loads that it belongs to, or 0 for the client's own views
};

// Puts remote pictures into container nodes. A picture is downloaded once, one at a time, and shown from a file cache
// ever after. A picture that a page above hides gives its pixels back to the picture cache when the downloaded pictures
// are short of room, and takes them again, decoded anew if they went, as soon as it is seen.
class ImageLoader : public Ref, public Singleton<ImageLoader>, public engine::TimeTick {
public:
    // Replaces the container's children with the picture, at the container's origin and at the picture's own size,
    // however few of its pixels are decoded: it is decoded for what of it shows, at the scale that it is drawn at, and
    // of a picture larger than that only the part that shows, at its place. Until it has arrived, and for good when it
    // cannot be had, the placeholder (a resource name, or empty) shows instead; while the downloaded pictures have no
    // room for it, until they have. `finishEvent` names an event without payload that is sent once the picture shows:
    // for a cached one, before this returns. A container gets only the picture that it asked for last.
    void loadImage(engine::Node* container, const std::string& url, engine::Vec2 anchor,
                   const std::string& placeholder = "", const std::string& finishEvent = "", std::uint64_t asker = 0);

    // Lets go of every waiting container and drops the downloads that have not begun.
    void clear();
    // Lets go of the containers that one asker has waiting, and drops the downloads that then serve nobody.
    void forgetLoadsOf(std::uint64_t asker);
    // How many containers one asker has waiting, other than this one, and the bytes of their texts.
    std::pair<std::size_t, std::size_t> onTheirWay(std::uint64_t asker, const engine::Node* besides) const;

    static std::string getCachePath(const std::string& url);
    // The downloaded pictures' files are kept within this many bytes, the least recently shown let go first.
    static constexpr std::uintmax_t kMostCachedBytes = 64 << 20;
    // Removes the least recently shown of them until the rest take no more than `most`, but never `kept`. Off the
    // game's thread: each save does it before it writes, leaving room for the file that it writes.
    static void keepCacheWithin(std::uintmax_t most, const std::string& kept);
    // Removes the drafts that saves cut short by a stop left in the cache, for each start to do.
    static void removeDrafts();

    // What a container shows of a picture: its name in the picture cache (the file's, or that of the part of it that
    // shows), the width that it shows at in the window's pixels, and the part, in the picture's own pixels.
    struct View {
        std::string name;
        std::uint32_t width;
        std::optional<engine::Image::Part> part;
    };

private:
    // Shows the picture in the container at once, with its pixels to follow; false when the downloaded pictures have
    // no room for it.
    bool show(const ImageLoadInfo& info, const std::string& path, engine::Size size);
    struct ShownPicture;
    void giveBackHidden();
    void showPlaceholder(const ShownPicture& shown);
    void takeBackSeen();
    void replaceWhenArrived(ShownPicture& shown, const engine::ImagePtr& image, View view);
    void followShownSizes();
    bool isLoading(const std::string& url, ImageLoadInfo info);
    void forget(const engine::Node* container);
    void waitForRoom(const ImageLoadInfo& info, const std::string& path, engine::Size size);
    void load(const std::string& url);
    void loadNext();
    void onLoadComplete(const engine::HttpResponse& response, const std::string& url);
    void save(const std::string& body, const std::string& url);
    void onSaved(bool isSaved, const std::string& url, const char* refusal);
    void onLoaded(bool success, const std::string& url);

    // A URL is here from its first request until its download ends.
    std::map<std::string, std::deque<ImageLoadInfo>> m_waiting;
    std::deque<std::string> m_queue;
    bool m_isLoading = false;
    // The containers whose pictures wait for room, each with its latest wait.
    struct WaitForRoom {
        std::uint64_t id;
        std::weak_ptr<const void> container;
    };
    std::map<const engine::Node*, WaitForRoom> m_waitingForRoom;
    std::uint64_t m_lastWaitForRoom = 0;
    // How often the sizes at which the pictures show are looked at, in seconds.
    static constexpr float kSizesFollowedEvery = 0.25f;
    // The downloaded pictures shown, each with what of it shows, whether it has given its pixels back while hidden,
    // whether it then waits for room to take them again, and whether its pixels, decoded anew, are on their way to take
    // the place of what shows.
    struct ShownPicture {
        std::weak_ptr<const void> lifetime;
        engine::Sprite* picture;
        std::string path;
        View view;
        engine::Size size;
        std::string placeholder;
        bool isGivenBack = false;
        bool isWaitingForRoom = false;
        bool isReplacing = false;
    };
    std::vector<ShownPicture> m_shown;
    std::string m_saving;
    std::jthread m_saver;  // last, so that it ends before the rest goes
};

// The pictures that one asker, such as a game, has on their way: at most so many, with so many bytes of addresses and
// names, and all forgotten when it ends, so that nothing it made is held for a picture that comes later, and such a
// picture shows nowhere.
class ImageLoads {
public:
    static constexpr std::size_t kMostOnTheirWay = 256;
    static constexpr std::size_t kMostBytesOnTheirWay = std::size_t{1} << 20;

    ImageLoads();
    ~ImageLoads() { end(); }
    ImageLoads(const ImageLoads&) = delete;
    ImageLoads& operator=(const ImageLoads&) = delete;

    // As ImageLoader::loadImage, unless the loads on their way are at their bound: then it returns false, and nothing
    // changes.
    bool loadImage(engine::Node* container, const std::string& url, engine::Vec2 anchor, const std::string& placeholder,
                   const std::string& finishEvent);
    // Forgets every load on its way.
    void end();

private:
    std::uint64_t m_asker;
};
