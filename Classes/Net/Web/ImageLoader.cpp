#include "Net/Web/ImageLoader.h"

#include <algorithm>
#include <filesystem>
#include <optional>

#include "App/Util/Url.h"
#include "Engine/Core/MainQueue.h"
#include "Engine/Graphics/ImageCache.h"
#include "Engine/Scene/Sprite.h"
#include "Engine/Scene/Stage.h"
#include "Engine/Services/Files.h"
#include "Engine/Services/HttpClient.h"
#include "Engine/Widgets/ScrollView.h"

namespace {

// The log line that says why a URL is never fetched, or null. Other players choose some of the URLs.
const char* findFault(const std::string& url) {
    if (url.empty()) return "ImageLoader::loadImage >>> error: image url is empty";
    if (util::url::getExtension(url).empty()) return "ImageLoader::loadImage >>> error: image extension is empty";
    if (!util::url::isWebLink(url)) return "ImageLoader::loadImage >>> error: image url is not a web link";
    return nullptr;
}

// The size of the picture that a file holds, from its first bytes only: the picture itself is decoded off the game's
// thread. A file larger than any reply that brings a picture is none, and is not read at all.
std::optional<engine::Size> pictureSizeOf(const std::string& path) {
    const auto size = engine::Files::sizeOf(path);
    if (!size || *size > engine::ImageCache::kLargestFileFromOutside) return std::nullopt;
    return engine::ImageCache::sizeInHeaderOf(path);
}

// A cached picture counts as used now, for the bound of the cache, which lets go of the least recently used first.
void markUsed(const std::string& path) {
    engine::ImageCache::getInstance()->runOnWorker([path] {
        std::error_code ignored;
        std::filesystem::last_write_time(path, std::filesystem::file_time_type::clock::now(), ignored);
    });
}

// A cached file that is no picture, or one too large to read, goes, so that the next request downloads it anew.
void drop(const std::string& path) {
    engine::ImageCache::getInstance()->removeFile(path);
}

void attachImageToContainer(engine::Node& container, engine::Vec2 anchor, const std::string& path) {
    container.removeAllChildren();
    if (!path.empty()) container.add(engine::sprite(path), {.anchor = anchor});
}

void dispatchEventOnFinish(const std::string& name) {
    if (!name.empty()) dispatchEvent(Event<>{name});
}

// The part of a picture of this size, put in the container with this anchor, that shows: within each clipping view
// above it, and within the container's box where the picture covers that box, as a banner larger than its frame does.
// A view that scrolls bounds it across its axis only, and nothing above the view bounds it along that axis, since it
// scrolls past them. The part is in the picture's own pixels, from its top left, and is decoded at the scale that it is
// drawn at in the window's pixels, as a picture of its own; when all of the picture shows, it is decoded whole.
ImageLoader::View viewOf(const engine::Node& container, engine::Vec2 anchor, engine::Size size,
                         const std::string& path) {
    const engine::Rect box =
        container.toWorld().boundsOf({-anchor.x * size.width, -anchor.y * size.height, size.width, size.height});
    if (box.width < 1 || box.height < 1 || size.width < 1 || size.height < 1) return {path, 1, std::nullopt};
    float left = box.x, right = box.x + box.width, bottom = box.y, top = box.y + box.height;
    bool isAcrossFree = false, isDownFree = false;
    const auto bound = [&](engine::Rect within, bool isAcross, bool isDown) {
        if (isAcross && !isAcrossFree) {
            left = std::max(left, within.x);
            right = std::min(right, within.x + within.width);
        }
        if (isDown && !isDownFree) {
            bottom = std::max(bottom, within.y);
            top = std::min(top, within.y + within.height);
        }
    };
    const engine::Rect frame = container.getWorldBox();
    constexpr float kSlack = 0.01f;
    const bool isFramed = container.getWidth() > 0 && container.getHeight() > 0 && frame.x + kSlack >= box.x &&
                          frame.y + kSlack >= box.y && frame.x + frame.width <= box.x + box.width + kSlack &&
                          frame.y + frame.height <= box.y + box.height + kSlack;
    if (isFramed) bound(frame, true, true);
    for (const engine::Node* above = &container; above; above = above->getParent()) {
        const auto* clip = dynamic_cast<const engine::ClipRect*>(above);
        if (!clip) continue;
        const auto* view = dynamic_cast<const engine::ScrollView*>(above);
        const bool isVertical = view && view->getAxis() == engine::Axis::Vertical;
        const bool isHorizontal = view && view->getAxis() == engine::Axis::Horizontal;
        bound(clip->toWorld().boundsOf(clip->getClipRegion()), !isHorizontal, !isVertical);
        isAcrossFree = isAcrossFree || isHorizontal;
        isDownFree = isDownFree || isVertical;
    }
    const float scale = box.width / size.width;
    const auto drawnWidth = [scale](float ownWidth) {
        return static_cast<std::uint32_t>(std::max(1.0f, std::ceil(ownWidth * scale - 1e-3f)));
    };
    if (right <= left || top <= bottom) return {path, 1, std::nullopt};
    // In the picture's own pixels; a side within a thousandth of a pixel is taken where it lies, so that a picture that
    // moves with its box keeps its part.
    const auto own = [](float at, float length) { return std::clamp(at, 0.0f, length); };
    const float across = size.width / box.width, down = size.height / box.height;
    const auto x0 = static_cast<std::uint32_t>(std::floor(own((left - box.x) * across, size.width) + 1e-3f));
    const auto x1 = static_cast<std::uint32_t>(std::ceil(own((right - box.x) * across, size.width) - 1e-3f));
    const auto y0 = static_cast<std::uint32_t>(std::floor(own((box.y + box.height - top) * down, size.height) + 1e-3f));
    const auto y1 =
        static_cast<std::uint32_t>(std::ceil(own((box.y + box.height - bottom) * down, size.height) - 1e-3f));
    const auto width = static_cast<std::uint32_t>(size.width), height = static_cast<std::uint32_t>(size.height);
    if (x1 <= x0 || y1 <= y0) return {path, 1, std::nullopt};
    if (x0 == 0 && y0 == 0 && x1 >= width && y1 >= height) return {path, drawnWidth(size.width), std::nullopt};
    const engine::Image::Part part{x0, y0, std::min(x1, width) - x0, std::min(y1, height) - y0};
    return {engine::ImageCache::partName(path, part), drawnWidth(static_cast<float>(part.width)), part};
}

// The same for a picture put in a container, which may have been taken out of it since and show nowhere.
ImageLoader::View viewShown(const engine::Node& picture, engine::Size size, const std::string& path) {
    const engine::Node* container = picture.getParent();
    return container ? viewOf(*container, picture.getAnchor(), size, path) : ImageLoader::View{path, 1, std::nullopt};
}

// The pixels handed out for a view, shown at the size that the file's header gives, whatever number of pixels they
// were decoded at, so that every screen lays the picture out as it is: a part at its place in it.
void put(engine::Sprite& picture, const engine::ImagePtr& image, const std::string& path, const ImageLoader::View& view,
         engine::Size size) {
    picture.setFrame({image, {{}, image->size()}, engine::PictureName(path)});
    if (!view.part) return picture.setShownSize(size);
    const auto& [x, y, width, height] = *view.part;
    const engine::Rect place = engine::ImageCache::getInstance()
                                   ->placeOf(view.name, *image)
                                   .value_or(engine::Rect{static_cast<float>(x), static_cast<float>(y),
                                                          static_cast<float>(width), static_cast<float>(height)});
    picture.setShownPart(size, {place.x, size.height - place.y - place.height, place.width, place.height});
}

RefPtr<engine::Sprite> pictureOf(const engine::ImagePtr& image, const std::string& path, const ImageLoader::View& view,
                                 engine::Size size) {
    auto picture = make<engine::Sprite>();
    put(*picture, image, path, view, size);
    return picture;
}

// Whether what shows, decoded for one view, holds all that another view shows, as sharp.
bool holds(const engine::Image& shown, const ImageLoader::View& shownView, const ImageLoader::View& view,
           engine::Size size) {
    const auto placeOf = [size](const ImageLoader::View& of) {
        return of.part ? engine::Rect{static_cast<float>(of.part->x), static_cast<float>(of.part->y),
                                      static_cast<float>(of.part->width), static_cast<float>(of.part->height)}
                       : engine::Rect{{}, size};
    };
    const engine::Rect held = placeOf(shownView), seen = placeOf(view);
    const bool isWithin = seen.x >= held.x && seen.y >= held.y && seen.x + seen.width <= held.x + held.width &&
                          seen.y + seen.height <= held.y + held.height;
    const float sharpness = static_cast<float>(shown.width) / held.width;
    return isWithin && sharpness >= std::min(1.0f, static_cast<float>(view.width) / seen.width);
}

}  // namespace

std::string ImageLoader::getCachePath(const std::string& url) {
    return engine::Files::dataPath("cache/" + util::url::digestFileName(url));
}

void ImageLoader::removeDrafts() {
    engine::Files::removeDrafts(engine::Files::dataPath("cache"), util::url::isDigestFileName);
}

// A picture shows at once with its size, and its pixels follow from a worker. One that then does not decode whole is
// dropped, and gives its place back to the placeholder unless the container shows something else by then. One for
// which the downloaded pictures have no room leaves the placeholder, and its file stays: false then. The finish event
// is sent once it shows.
bool ImageLoader::show(const ImageLoadInfo& info, const std::string& path, engine::Size size) {
    const View view = viewOf(*info.container, info.anchor, size, path);
    const engine::ImagePtr image = engine::ImageCache::getInstance()->find(view.name, view.width);
    if (!image) {
        engine::log("ImageLoader::loadImage >>> error: no room for picture[path=%s]", path);
        attachImageToContainer(*info.container, info.anchor, info.placeholder);
        return false;
    }
    info.container->removeAllChildren();
    const RefPtr<engine::Sprite> shown =
        info.container->add(pictureOf(image, path, view, size), {.anchor = info.anchor});
    std::erase_if(m_shown, [](const ShownPicture& picture) { return picture.lifetime.expired(); });
    m_shown.push_back({shown->lifetime(), shown.get(), path, view, size, info.placeholder});
    engine::ImageCache::getInstance()->setGiveBackUnseen(guarded([this] { giveBackHidden(); }));
    if (!isTicking(&ImageLoader::followShownSizes)) tick(&ImageLoader::followShownSizes, kSizesFollowedEvery);
    engine::ImageCache::getInstance()->whenArrived(
        view.name, [container = info.container, shown, anchor = info.anchor, placeholder = info.placeholder,
                    path](const engine::ImagePtr& arrived) {
            if (arrived) return;
            engine::log("ImageLoader::loadImage >>> error: cached picture does not decode[path=%s]", path);
            drop(path);
            const bool isStillShown =
                container->getChildCount() == 1 && container->getChildren().back().get() == shown.get();
            if (isStillShown) attachImageToContainer(*container, anchor, placeholder);
        });
    dispatchEventOnFinish(info.finishEvent);
    return true;
}

// Called by the picture cache when it is short of room: the pictures go back to it, and it lets go of them, the least
// recently used first, as far as it must. Each shows its placeholder meanwhile, as it did before its picture came; one
// without a placeholder stays in its place with its size, showing nothing.
void ImageLoader::giveBackHidden() {
    bool isAnyGivenBack = false;
    for (ShownPicture& shown : m_shown) {
        if (shown.isGivenBack || shown.lifetime.expired() || !shown.picture->isHiddenBelow()) continue;
        showPlaceholder(shown);
        shown.isGivenBack = isAnyGivenBack = true;
    }
    if (isAnyGivenBack) tick(&ImageLoader::takeBackSeen, 0);
}

void ImageLoader::showPlaceholder(const ShownPicture& shown) {
    if (!shown.placeholder.empty())
        return shown.picture->setFrame(engine::ImageCache::getInstance()->require(shown.placeholder));
    engine::SpriteFrame none;
    none.name = engine::PictureName(shown.path);
    shown.picture->setFrame(std::move(none));
    shown.picture->setShownSize(shown.size);
}

// Puts the picture in place of what shows, at once when it has its pixels and otherwise once they have come, so that
// what showed stays until then. A picture that then does not decode leaves it.
void ImageLoader::replaceWhenArrived(ShownPicture& shown, const engine::ImagePtr& image, View view) {
    const auto putHere = [this, picture = shown.picture, path = shown.path, size = shown.size,
                          view](const engine::ImagePtr& arrived) {
        put(*picture, arrived, path, view, size);
        for (ShownPicture& showing : m_shown) {
            if (showing.picture == picture && !showing.lifetime.expired()) showing.view = view;
        }
    };
    if (image->isDecoded()) return putHere(image);
    shown.isReplacing = true;
    engine::ImageCache::getInstance()->whenArrived(
        view.name,
        guarded([this, lifetime = shown.lifetime, picture = shown.picture, putHere](const engine::ImagePtr& arrived) {
            if (lifetime.expired()) return;
            for (ShownPicture& waiting : m_shown) {
                if (waiting.picture == picture && !waiting.lifetime.expired()) waiting.isReplacing = false;
            }
            if (arrived) putHere(arrived);
        }));
}

// While pictures show: one that shows larger than it was decoded for, or was decoded smaller for want of room, is
// decoded again at the size that it shows at, once there is room for it; one of which more shows than was decoded, the
// same for what shows.
void ImageLoader::followShownSizes() {
    std::erase_if(m_shown, [](const ShownPicture& picture) { return picture.lifetime.expired(); });
    if (m_shown.empty()) return unTick(&ImageLoader::followShownSizes);
    auto* cache = engine::ImageCache::getInstance();
    for (ShownPicture& shown : m_shown) {
        if (shown.isGivenBack || shown.isReplacing || !shown.picture->isShown()) continue;
        const engine::ImagePtr& current = shown.picture->getFrame().image;
        if (!current || !current->isDecoded()) continue;
        const View view = viewShown(*shown.picture, shown.size, shown.path);
        const bool isSame = view.name == shown.view.name;
        const float ownWidth = view.part ? static_cast<float>(view.part->width) : shown.size.width;
        if (isSame ? current->width >= ownWidth : holds(*current, shown.view, view, shown.size)) continue;
        const engine::ImagePtr image = cache->find(view.name, view.width);
        if (image && image != current) replaceWhenArrived(shown, image, view);
    }
}

// Each frame while some have given their pixels back. A picture that the cache no longer keeps is decoded anew, and
// shows once it has its pixels; one for which there is no room waits for it.
void ImageLoader::takeBackSeen() {
    std::erase_if(m_shown, [](const ShownPicture& picture) { return picture.lifetime.expired(); });
    auto* cache = engine::ImageCache::getInstance();
    for (std::size_t place = 0; place < m_shown.size(); ++place) {
        ShownPicture& shown = m_shown[place];
        if (!shown.isGivenBack || shown.isWaitingForRoom || shown.picture->isHiddenBelow()) continue;
        // One whose file has gone since shows nothing, as one whose file does not decode.
        if (!engine::Files::exists(shown.path)) {
            shown.isGivenBack = false;
            continue;
        }
        const View view = viewShown(*shown.picture, shown.size, shown.path);
        const engine::ImagePtr image = cache->find(view.name, view.width);
        if (!image) {
            shown.isWaitingForRoom = true;
            cache->whenRoomFor(view.name, shown.lifetime, guarded([this, picture = shown.picture] {
                                   for (ShownPicture& waiting : m_shown) {
                                       if (waiting.picture == picture) waiting.isWaitingForRoom = false;
                                   }
                               }));
            continue;
        }
        shown.isGivenBack = false;
        replaceWhenArrived(shown, image, view);
    }
    if (std::ranges::none_of(m_shown, &ShownPicture::isGivenBack)) unTick(&ImageLoader::takeBackSeen);
}

void ImageLoader::loadImage(engine::Node* container, const std::string& url, engine::Vec2 anchor,
                            const std::string& placeholder, const std::string& finishEvent, std::uint64_t asker) {
    if (!container) return engine::log("ImageLoader::loadImage >>> error: container is nullptr");
    forget(container);
    if (const char* fault = findFault(url)) {
        engine::log(fault);
        return attachImageToContainer(*container, anchor, placeholder);
    }

    const ImageLoadInfo info{container, anchor, finishEvent, placeholder, asker};
    if (const std::string path = getCachePath(url); engine::Files::exists(path)) {
        if (const auto size = pictureSizeOf(path)) {
            engine::log("ImageLoader::loadImage >>> image exists[path=%s]", path);
            markUsed(path);
            if (!show(info, path, *size)) waitForRoom(info, path, *size);
            return;
        }
        engine::log("ImageLoader::loadImage >>> error: cached file is no picture to read[path=%s]", path);
        drop(path);
    }
    attachImageToContainer(*container, anchor, placeholder);
    engine::log("ImageLoader::loadImage >>> image url=%s", url);
    if (!isLoading(url, info)) load(url);
}

void ImageLoader::clear() {
    m_waiting.clear();
    m_queue.clear();
    m_waitingForRoom.clear();
}

void ImageLoader::forgetLoadsOf(std::uint64_t asker) {
    for (auto entry = m_waiting.begin(); entry != m_waiting.end();) {
        auto& [url, infos] = *entry;
        std::erase_if(infos, [asker](const ImageLoadInfo& info) { return info.asker == asker; });
        const auto queued = std::ranges::find(m_queue, url);
        if (!infos.empty() || queued == m_queue.end()) {
            ++entry;
            continue;
        }
        m_queue.erase(queued);
        entry = m_waiting.erase(entry);
    }
}

std::pair<std::size_t, std::size_t> ImageLoader::onTheirWay(std::uint64_t asker, const engine::Node* besides) const {
    std::size_t count = 0;
    std::size_t bytes = 0;
    for (const auto& [url, infos] : m_waiting) {
        for (const ImageLoadInfo& info : infos) {
            if (info.asker != asker || info.container.get() == besides) continue;
            ++count;
            bytes += url.size() + info.placeholder.size() + info.finishEvent.size();
        }
    }
    return {count, bytes};
}

bool ImageLoader::isLoading(const std::string& url, ImageLoadInfo info) {
    const auto [entry, isFirst] = m_waiting.try_emplace(url);
    entry->second.push_back(std::move(info));
    return !isFirst;
}

void ImageLoader::forget(const engine::Node* container) {
    for (auto& [url, infos] : m_waiting) {
        std::erase_if(infos, [container](const ImageLoadInfo& info) { return info.container.get() == container; });
    }
    m_waitingForRoom.erase(container);
}

// The container is not held meanwhile: one that nobody else holds any longer waits no more.
void ImageLoader::waitForRoom(const ImageLoadInfo& info, const std::string& path, engine::Size size) {
    std::erase_if(m_waitingForRoom, [](const auto& waiting) { return waiting.second.container.expired(); });
    const std::uint64_t wait = ++m_lastWaitForRoom;
    engine::Node* container = info.container.get();
    m_waitingForRoom[container] = {wait, container->lifetime()};
    const auto showNow = [this, container, anchor = info.anchor, finishEvent = info.finishEvent,
                          placeholder = info.placeholder, path, size, wait] {
        const auto waiting = m_waitingForRoom.find(container);
        if (waiting == m_waitingForRoom.end() || waiting->second.id != wait) return;
        m_waitingForRoom.erase(waiting);
        const ImageLoadInfo info{container, anchor, finishEvent, placeholder};
        if (!show(info, path, size)) waitForRoom(info, path, size);
    };
    const std::string name = viewOf(*container, info.anchor, size, path).name;
    engine::ImageCache::getInstance()->whenRoomFor(name, container->lifetime(), container->guarded(guarded(showNow)));
}

void ImageLoader::load(const std::string& url) {
    m_queue.push_back(url);
    if (!m_isLoading) loadNext();
}

void ImageLoader::loadNext() {
    m_isLoading = !m_queue.empty();
    if (!m_isLoading) return;
    const std::string url = std::move(m_queue.front());
    m_queue.pop_front();
    engine::HttpClient::getInstance()->sendImmediate(
        {.url = url}, guarded([this, url](const engine::HttpResponse& response) { onLoadComplete(response, url); }));
}

void ImageLoader::onLoadComplete(const engine::HttpResponse& response, const std::string& url) {
    engine::log("ImageLoader::onLoadComplete >>> [url=%s]", url);
    const auto waiting = m_waiting.find(url);
    // Those who asked may all have gone meanwhile, with the game that they belonged to.
    const bool isWanted = waiting != m_waiting.end() && !waiting->second.empty();
    if (!isWanted) engine::log("ImageLoader::onLoadComplete >>> error. Infos not exist.[url=%s]", url);
    if (!isWanted) return onLoaded(false, url);
    engine::log("ImageLoader::onLoadComplete >>> [code=%ld]", response.status);
    if (!response.succeeded) {
        engine::log("ImageLoader::onLoadComplete >>> failed");
        return onLoaded(false, url);
    }
    save(response.body, url);
}

// The bytes are kept as they came, whatever the URL's tail says about their format, once they pass the rule that the
// picture cache reads them by, from their size and header alone. They are written on a thread of their own. Whether the
// rest makes a picture is told by the one decode that shows it, off the game's thread, which removes a file that does
// not.
void ImageLoader::save(const std::string& body, const std::string& url) {
    m_saving = url;
    // The mark is taken here, so that a stepped run cannot step past the job before its thread begins.
    auto work = std::make_unique<engine::BackgroundWork>();
    m_saver = std::jthread([body, url, path = getCachePath(url), work = std::move(work)] {
        const char* refusal = engine::ImageCache::refusalFromOutside(body);
        // Room is made before the file is written, so that the folder stays within its bound while it is.
        if (!refusal) keepCacheWithin(kMostCachedBytes - std::min<std::uintmax_t>(body.size(), kMostCachedBytes), path);
        const bool isSaved = !refusal && engine::Files::write(path, body);
        engine::MainQueue::post([url, isSaved, refusal] {
            if (hasInstance()) getInstance()->onSaved(isSaved, url, refusal);
        });
    });
}

void ImageLoader::keepCacheWithin(std::uintmax_t most, const std::string& kept) {
    namespace fs = std::filesystem;
    struct Cached {
        fs::file_time_type used;
        std::uintmax_t bytes;
        fs::path path;
    };
    std::vector<Cached> cached;
    std::uintmax_t total = 0;
    std::error_code error;
    for (const auto& file : fs::directory_iterator(engine::Files::dataPath("cache"), error)) {
        if (!util::url::isDigestFileName(file.path().filename().string()) || !file.is_regular_file(error)) continue;
        const auto bytes = file.file_size(error);
        if (error) continue;
        total += bytes;
        if (file.path() != fs::path(kept)) cached.push_back({file.last_write_time(error), bytes, file.path()});
    }
    if (total <= most) return;
    std::ranges::sort(cached, {}, &Cached::used);
    for (const Cached& file : cached) {
        if (total <= most) break;
        if (fs::remove(file.path, error)) total -= file.bytes;
    }
}

void ImageLoader::onSaved(bool isSaved, const std::string& url, const char* refusal) {
    // A loader made anew after the download began did not ask for it.
    if (url != std::exchange(m_saving, {})) return;
    if (refusal) engine::log("ImageLoader::onLoadComplete >>> error: refused picture[url=%s]: %s", url, refusal);
    if (!isSaved) return onLoaded(false, url);
    const std::string path = getCachePath(url);
    engine::log("ImageLoader::onLoadComplete >>> [file path=%s]", path);
    auto* cache = engine::ImageCache::getInstance();
    cache->remove(path);
    // Decoded before it is shown, as the screen would be: what the first of those who wait shows of it, at the widest
    // that those who show the same show it at. It is held meanwhile, so that the room made for others keeps it.
    View first{path, 1, std::nullopt};
    if (const auto size = engine::ImageCache::sizeInHeaderOf(path); size && !m_waiting[url].empty()) {
        for (const ImageLoadInfo& info : m_waiting[url]) {
            const View view = viewOf(*info.container, info.anchor, *size, path);
            if (&info == &m_waiting[url].front()) first = view;
            if (view.name == first.name) first.width = std::max(first.width, view.width);
        }
    }
    const engine::ImagePtr picture = cache->find(first.name, first.width);
    if (!picture) {
        // Its containers wait for room with their placeholders; it is read through as it shows.
        engine::log("ImageLoader::onLoadComplete >>> error: no room for picture[path=%s]", path);
        return onLoaded(true, url);
    }
    cache->whenArrived(first.name, guarded([this, url, path, picture](const engine::ImagePtr& image) {
                           if (!image) drop(path);
                           onLoaded(image != nullptr, url);
                       }));
}

// The entries are taken one by one, because a finish event may give a later container another picture.
void ImageLoader::onLoaded(bool success, const std::string& url) {
    const std::string path = getCachePath(url);
    const auto size = success ? engine::ImageCache::sizeInHeaderOf(path) : std::nullopt;
    while (size && !m_waiting[url].empty()) {
        const ImageLoadInfo info = std::move(m_waiting[url].front());
        m_waiting[url].pop_front();
        if (!show(info, path, *size)) waitForRoom(info, path, *size);
    }
    m_waiting.erase(url);
    loadNext();
}

namespace {

std::uint64_t nextAsker() {
    static std::uint64_t last = 0;
    return ++last;
}

}  // namespace

ImageLoads::ImageLoads() : m_asker(nextAsker()) {}

bool ImageLoads::loadImage(engine::Node* container, const std::string& url, engine::Vec2 anchor,
                           const std::string& placeholder, const std::string& finishEvent) {
    auto* loader = ImageLoader::getInstance();
    const auto [count, bytes] = loader->onTheirWay(m_asker, container);
    const std::size_t more = url.size() + placeholder.size() + finishEvent.size();
    if (count >= kMostOnTheirWay || bytes + more > kMostBytesOnTheirWay) {
        engine::log("ImageLoader::loadImage >>> error: too many pictures on their way[count=%d]", count);
        return false;
    }
    loader->loadImage(container, url, anchor, placeholder, finishEvent, m_asker);
    return true;
}

void ImageLoads::end() {
    if (ImageLoader::hasInstance()) ImageLoader::getInstance()->forgetLoadsOf(m_asker);
}
