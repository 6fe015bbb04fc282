#include "Engine/Graphics/ImageCache.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "Engine/Core/Faults.h"
#include "Engine/Core/MainQueue.h"
#include "Engine/Graphics/Recipe.h"

namespace engine {
namespace {

constexpr std::size_t kBudgetInPixels = (32 << 20) / sizeof(std::uint32_t);

std::shared_ptr<Image> readImage(const std::string& file) {
    return Image::decode(Files::read(file).value_or(""));
}

ImagePtr placeholder() {
    constexpr int kSide = 48, kSquare = 12;
    auto image = std::make_shared<Image>(kSide, kSide);
    for (int i = 0; i < kSide * kSide; ++i) {
        image->pixels[i] = (i % kSide / kSquare + i / kSide / kSquare) % 2 ? 0xffff00ff : 0xff202020;
    }
    return image;
}

}  // namespace

// The threads that decode pictures, taking them in the order in which they were asked for; urgent ones go first.
class ImageCache::Loader {
public:
    using Done = std::function<void(std::shared_ptr<Image>)>;

    Loader() {
        keepLargeBlocksApart();
        const unsigned cores = std::thread::hardware_concurrency();
        const unsigned threads = std::clamp(cores / 2, 1u, kMostThreads);
        for (unsigned i = 0; i < threads; ++i) {
            m_threads.emplace_back([this](const std::stop_token& stop) { run(stop); });
        }
    }

    void load(const std::string& file, Done done, bool isUrgent = false) {
        const std::lock_guard lock(m_mutex);
        const std::uint64_t id = ++m_lastId;
        m_waiting.emplace(id, std::move(done));
        Order order{file, id, std::make_unique<BackgroundWork>()};
        isUrgent ? m_orders.push_front(std::move(order)) : m_orders.push_back(std::move(order));
        m_ordered.notify_one();
    }

private:
    // Pixels are allocated on the decoding threads and freed on the game's. Left to itself the allocator raises the
    // size above which a block gets its own pages each time such a block is freed, and then keeps the freed pixels in
    // each thread's own heap: about 60 MB more resident at a table. A fixed threshold hands every picture's pages back.
    static void keepLargeBlocksApart() {
#if defined(__GLIBC__)
        mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
    }

    // Enough to decode a screen's pictures together without crowding the game's own thread.
    static constexpr unsigned kMostThreads = 4;

    struct Order {
        std::string file;
        std::uint64_t id;
        std::unique_ptr<BackgroundWork> work;
    };

    void run(const std::stop_token& stop) {
        std::unique_lock lock(m_mutex);
        while (m_ordered.wait(lock, stop, [this] { return !m_orders.empty(); }) && !stop.stop_requested()) {
            Order order = std::move(m_orders.front());
            m_orders.pop_front();
            lock.unlock();
            MainQueue::post([this, id = order.id, image = readImage(order.file)] { takeDone(id)(image); });
            // The work ends only once its result is posted.
            order.work.reset();
            lock.lock();
        }
    }

    // The callbacks may hold counted objects, so only the main thread moves them in and takes them out.
    Done takeDone(std::uint64_t id) {
        const std::lock_guard lock(m_mutex);
        auto waiting = m_waiting.extract(id);
        return std::move(waiting.mapped());
    }

    std::mutex m_mutex;
    std::condition_variable_any m_ordered;
    std::deque<Order> m_orders;
    std::map<std::uint64_t, Done> m_waiting;
    std::uint64_t m_lastId = 0;
    std::vector<std::jthread> m_threads;  // last, so that they stop before the rest goes
};

ImageCache::ImageCache() = default;

ImageCache::~ImageCache() = default;

ImagePtr ImageCache::find(const std::string& file) {
    const auto found = m_images.find(file);
    if (found == m_images.end()) {
        // An undecoded picture handed to a sprite is decoded here at once when something must read its pixels now.
        auto image = readImage(file);
        if (image) {
            ++m_counts.decodedOnUse;
            m_counts.lastDecodedOnUse = file;
        }
        return keep(file, std::move(image));
    }
    found->second.lastUse = ++m_uses;
    return found->second.image;
}

SpriteFrame ImageCache::require(const std::string& file) {
    if (file.empty()) return {};
    ImagePtr image = find(file);
    if (!image) Faults::report("missing picture " + file);
    SpriteFrame frame(image ? image : placeholder());
    frame.name = file;
    return frame;
}

SpriteFrame ImageCache::requireToDraw(const std::string& file) {
    if (m_openDeferrals == 0 || file.empty()) return require(file);
    ImagePtr image = findOrDefer(file);
    if (!image) Faults::report("missing picture " + file);
    SpriteFrame frame(image ? image : placeholder());
    frame.name = file;
    return frame;
}

ImagePtr ImageCache::findOrDefer(const std::string& file) {
    if (m_openDeferrals == 0 || m_images.contains(file)) return find(file);
    if (const auto waiting = m_undecoded.find(file); waiting != m_undecoded.end()) return waiting->second;
    const auto size = Image::sizeInHeader(Files::read(file).value_or(""));
    if (!size) return find(file);
    auto image = std::make_shared<Image>(*size, Image::Undecoded{});
    m_undecoded.emplace(file, image);
    if (!m_loader) m_loader = std::make_unique<Loader>();
    m_loader->load(
        file, [this, file](std::shared_ptr<Image> decoded) { keep(file, std::move(decoded)); }, true);
    return image;
}

ImageCache::Deferral::Deferral() : m_isOpen(std::make_shared<bool>(true)) {
    ++getInstance()->m_openDeferrals;
    MainQueue::post([isOpen = m_isOpen] {
        if (std::exchange(*isOpen, false)) --getInstance()->m_openDeferrals;
    });
}

void ImageCache::Deferral::end() {
    if (std::exchange(*m_isOpen, false)) --getInstance()->m_openDeferrals;
}

void ImageCache::whenDecoded(std::function<void()> done) {
    if (m_undecoded.empty()) return done();
    m_whenDecoded.push_back(std::move(done));
}

void ImageCache::decodeWaiting() {
    std::vector<std::string> waiting;
    for (const auto& entry : m_undecoded) waiting.push_back(entry.first);
    for (const auto& file : waiting) find(file);
}

void ImageCache::loadAsync(const std::string& file, std::function<void(ImagePtr)> done) {
    if (!m_loader) m_loader = std::make_unique<Loader>();
    m_loader->load(file, [this, file, done = std::move(done)](std::shared_ptr<Image> image) {
        done(keep(file, std::move(image)));
    });
}

void ImageCache::findAsync(const std::string& file, std::function<void(ImagePtr)> done) {
    const auto found = m_images.find(file);
    if (found == m_images.end()) return loadAsync(file, std::move(done));
    found->second.lastUse = ++m_uses;
    done(found->second.image);
}

void ImageCache::decodeAhead(const std::vector<std::string>& files) {
    for (const auto& file : files) {
        // A kept picture counts as used now, so that the room made for the others does not drop it.
        if (const auto kept = m_images.find(file); kept != m_images.end()) {
            kept->second.lastUse = ++m_uses;
            continue;
        }
        if (!m_ahead.insert(file).second) continue;
        loadAsync(file, [this, file](const ImagePtr& image) {
            m_ahead.erase(file);
            if (image) ++m_counts.decodedAhead;
            // The pictures of a screen to come arrive together: room is made once for all of them.
            if (m_ahead.empty()) trim();
        });
    }
}

void ImageCache::remove(const std::string& file) {
    const auto found = m_images.find(file);
    if (found == m_images.end()) return;
    m_pixels -= found->second.pixels;
    m_images.erase(found);
}

void ImageCache::removeUnused() {
    std::erase_if(m_images, [this](const auto& entry) {
        if (entry.second.image.use_count() > 1) return false;
        m_pixels -= entry.second.pixels;
        return true;
    });
}

bool ImageCache::addSheet(const std::string& file) {
    using namespace recipe;
    const auto sheet = read(file);
    const auto imageFile = beside(file, text(member(sheet, "image")));
    for (const auto& [name, box] : members(member(sheet, "frames"))) {
        m_frames[text(name)] = {imageFile, {numberAt(box, 0), numberAt(box, 1), numberAt(box, 2), numberAt(box, 3)}};
    }
    return sheet.IsObject();
}

SpriteFrame ImageCache::findFrame(const std::string& name) {
    const auto found = m_frames.find(name);
    return found == m_frames.end() ? SpriteFrame{}
                                   : SpriteFrame{findOrDefer(found->second.imageFile), found->second.area, name};
}

ImagePtr ImageCache::keep(const std::string& file, std::shared_ptr<Image> image) {
    if (const auto waiting = m_undecoded.find(file); waiting != m_undecoded.end()) {
        // The picture handed out undecoded takes these pixels, so that those who hold it see them.
        auto undecoded = std::move(waiting->second);
        m_undecoded.erase(waiting);
        if (image && image->size() == undecoded->size()) {
            undecoded->pixels = std::move(image->pixels);
        } else {
            Faults::report("unreadable picture " + file);
            undecoded->pixels.assign(static_cast<std::size_t>(undecoded->width) * undecoded->height, 0);
        }
        image = std::move(undecoded);
        if (m_undecoded.empty()) {
            for (const auto& done : std::exchange(m_whenDecoded, {})) done();
        }
    }
    if (!image) return nullptr;
    const auto [entry, isNew] = m_images.try_emplace(file, Entry{image, ++m_uses, image->pixels.size()});
    if (!isNew) return entry->second.image;
    m_pixels += entry->second.pixels;
    if (!m_ahead.contains(file)) trim();
    return image;
}

void ImageCache::trim() {
    // The pictures that nothing shows are fewer than all of them.
    if (m_pixels <= kBudgetInPixels) return;
    const auto isUnused = [](const auto& entry) { return entry.second.image.use_count() <= 1; };
    // A screen that opens keeps a picture after another, most of them shown: count before listing and sorting.
    std::size_t pixels = 0;
    for (const auto& entry : m_images) pixels += isUnused(entry) ? entry.second.pixels : 0;
    if (pixels <= kBudgetInPixels) return;
    std::vector<decltype(m_images)::iterator> unused;
    for (auto entry = m_images.begin(); entry != m_images.end(); ++entry) {
        if (isUnused(*entry)) unused.push_back(entry);
    }
    std::ranges::sort(unused, {}, [](auto entry) { return entry->second.lastUse; });
    for (const auto entry : unused) {
        if (pixels <= kBudgetInPixels) return;
        pixels -= entry->second.pixels;
        m_pixels -= entry->second.pixels;
        m_images.erase(entry);
    }
}

}  // namespace engine
