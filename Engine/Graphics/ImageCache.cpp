#include "Engine/Graphics/ImageCache.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <mutex>
#include <optional>
#include <thread>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "Engine/Core/Clock.h"
#include "Engine/Core/Faults.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/MainQueue.h"
#include "Engine/Graphics/Recipe.h"

namespace engine {
namespace {

constexpr std::size_t kBudgetInPixels = (32 << 20) / sizeof(std::uint32_t);
// How many pictures decoded ahead are stored in a frame. A screen's list arrives at once when the threads are quick,
// and storing it whole would make one long frame; a picture wanted before its turn is stored when it is asked for.
constexpr std::size_t kStoredAheadPerFrame = 48;

// Whole, or within the bound when it has more pixels.
std::shared_ptr<Image> decodeWithin(std::string_view bytes, std::optional<Image::Bound> bound) {
    return bound ? Image::decode(bytes, *bound) : Image::decode(bytes);
}

std::shared_ptr<Image> readImage(const std::string& file, std::optional<Image::Bound> bound = {}) {
    return decodeWithin(Files::read(file).value_or(""), bound);
}

// The downloaded pictures are those that the web loader keeps, under their absolute names in their folder.
bool isDownloaded(std::string_view file) {
    return !Files::dataPath().empty() && file.starts_with(Files::dataPath("cache/"));
}

// The folders searched when a picture was ordered. The workers find its file in them, so that its pixels come from the
// file whose header gave its size, whatever the game's thread has searched since.
struct Searched {
    std::shared_ptr<const std::vector<std::string>> folders;
    std::uint64_t changes = 0;
};

Searched searchedNow() {
    return {std::make_shared<const std::vector<std::string>>(Files::getSearchPaths()), Files::searchPathsChanges()};
}

// A part of a downloaded picture is kept under its file's name with the part after this mark.
constexpr char kPartMark = '#';

// The file that a picture's name reads, and the part of it that the name asks for, if any.
struct NamedPart {
    std::string_view file;
    std::optional<Image::Part> part;
};

NamedPart partNamed(std::string_view name) {
    const auto mark = name.rfind(kPartMark);
    if (mark == std::string_view::npos || !isDownloaded(name)) return {name, std::nullopt};
    std::array<std::uint32_t, 4> numbers{};
    const char* at = name.data() + mark + 1;
    const char* const end = name.data() + name.size();
    for (std::size_t place = 0; place < numbers.size(); ++place) {
        const auto [next, fault] = std::from_chars(at, end, numbers[place]);
        const char expected = place + 1 < numbers.size() ? ',' : '\0';
        if (fault != std::errc{} || (expected ? (next == end || *next != expected) : next != end)) {
            return {name, std::nullopt};
        }
        at = next + 1;
    }
    return {name.substr(0, mark), Image::Part{numbers[0], numbers[1], numbers[2], numbers[3]}};
}

std::string fileOf(const std::string& name) {
    return std::string(partNamed(name).file);
}

std::shared_ptr<Image> readImage(const std::string& file, const Searched& searched, std::optional<Image::Bound> bound,
                                 std::optional<Image::Part> part = {}) {
    const auto path = Files::find(file, *searched.folders);
    const std::string bytes = path ? Files::read(*path).value_or("") : "";
    if (part && bound) return Image::decodePart(bytes, *bound, *part);
    return decodeWithin(bytes, bound);
}

// Whether the name still leads to the file that it was read from. On the game's thread.
bool stillLeadsThere(const std::string& file, const Searched& searched) {
    return searched.changes == Files::searchPathsChanges() || Files::find(file, *searched.folders) == Files::find(file);
}

// Pictures from outside lie in two folders of the player's data: the downloaded pictures' cache, and the attached
// games' archives. They are decoded on the workers only, and no drawing waits for them: each shows once it has arrived.
bool isFromOutside(const std::string& name) {
    if (Files::dataPath().empty()) return false;
    const auto path = Files::find(fileOf(name));
    if (!path) return false;
    const std::string normal = std::filesystem::path(*path).lexically_normal().string();
    return std::ranges::any_of(std::initializer_list<const char*>{"cache/", "package/"}, [&](const char* folder) {
        return normal.starts_with(std::filesystem::path(Files::dataPath(folder)).lexically_normal().string());
    });
}

// How many pixels a picture from a web reply may have, as many times as the screen has: enough for every poster and
// banner that a server sends to come whole, at the screen's density.
constexpr std::size_t kScreensOfPixels = 4;

// Within what a picture from a web reply is decoded: a larger one comes smaller, but never narrower than the screen.
// None while nothing has shown the scene.
std::optional<Image::Bound> fromTheWeb;

// A downloaded one within that, whoever shows it at a size of its own. The game's own pictures and an attached game's
// come whole.
std::optional<Image::Bound> boundFor(std::string_view file) {
    return isDownloaded(file) ? fromTheWeb : std::nullopt;
}

constexpr std::size_t kDownloadedBudgetInPixels = ImageCache::kDownloadedBudget / sizeof(std::uint32_t);

std::size_t pixelsOf(Size size) {
    return static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height);
}

// Whether a picture file from outside is larger than any that the game takes, so that it is refused unread.
bool isTooLarge(const std::string& file) {
    const auto size = Files::sizeOf(file);
    if (!size || *size <= ImageCache::kLargestFileFromOutside) return false;
    log("ImageCache >>> refused picture %s: %s", file, ImageCache::kTooLarge);
    return true;
}

// The squares that stand for a missing picture.
void paintPlaceholder(Image& image) {
    constexpr int kSquare = 12;
    image.pixels.resize(static_cast<std::size_t>(image.width) * image.height);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            image.pixels[static_cast<std::size_t>(y) * image.width + x] =
                (x / kSquare + y / kSquare) % 2 ? 0xffff00ff : 0xff202020;
        }
    }
}

ImagePtr placeholder() {
    constexpr int kSide = 48;
    auto image = std::make_shared<Image>(kSide, kSide);
    paintPlaceholder(*image);
    return image;
}

}  // namespace

PictureList::PictureList(std::vector<std::string> files) {
    // Reserved, so that the names that the places point into stay where they are.
    m_files.reserve(files.size());
    m_hashes.reserve(files.size());
    for (auto& file : files) {
        if (m_places.contains(file)) continue;
        m_files.push_back(std::move(file));
        m_hashes.push_back(PictureNameHash{}(m_files.back()));
        m_places.emplace(m_files.back(), m_files.size() - 1);
    }
}

std::optional<std::size_t> PictureList::placeOf(std::string_view file) const {
    const auto found = m_places.find(file);
    return found == m_places.end() ? std::nullopt : std::optional(found->second);
}

// The threads that decode pictures, taking them in the order in which they were asked for; urgent ones go first. The
// pictures decoded ahead wait together for the game's thread to store them, which it does a slice a frame.
class ImageCache::Loader {
public:
    using Done = std::function<void(std::shared_ptr<Image>)>;
    struct Decoded {
        std::string file;
        std::shared_ptr<Image> image;
        Searched searched;
    };

    // `aheadArrived` runs on the main thread when pictures decoded ahead have come to be stored.
    explicit Loader(std::function<void()> aheadArrived) : m_aheadArrived(std::move(aheadArrived)) {
        keepLargeBlocksApart();
        const unsigned cores = std::thread::hardware_concurrency();
        const unsigned threads = std::clamp(cores / 2, 1u, kMostThreads);
        for (unsigned i = 0; i < threads; ++i) {
            m_threads.emplace_back([this](const std::stop_token& stop) { run(stop); });
        }
    }

    // Within the bound that the file's folder gives, unless another is given; of a part of a downloaded picture, that
    // part of the picture that the bound gives.
    void load(const std::string& file, Done done, bool isUrgent = false, std::optional<Image::Bound> bound = {},
              std::optional<Image::Part> part = {}) {
        const std::lock_guard lock(m_mutex);
        const std::uint64_t id = ++m_lastId;
        m_waiting.emplace(id, std::move(done));
        if (isUrgent) m_urgent.emplace(file, id);
        Order order{.file = file,
                    .searched = searchedNow(),
                    .id = id,
                    .bound = bound ? bound : boundFor(file),
                    .part = part,
                    .work = std::make_unique<BackgroundWork>()};
        isUrgent ? m_orders.push_front(std::move(order)) : m_orders.push_back(std::move(order));
        m_ordered.notify_one();
    }

    // Decodes these bytes behind the pictures already ordered.
    void decode(std::string bytes, Done done) {
        const std::lock_guard lock(m_mutex);
        const std::uint64_t id = ++m_lastId;
        m_waiting.emplace(id, std::move(done));
        m_orders.push_back(
            {.id = id, .bound = fromTheWeb, .bytes = std::move(bytes), .work = std::make_unique<BackgroundWork>()});
        m_ordered.notify_one();
    }

    // Orders those of a screen's pictures that are marked, in one go, behind those already ordered. A worker makes the
    // orders, which for a table's hundreds of pictures takes long enough to be felt in the frame that opens the screen
    // before it.
    void loadAhead(PictureListPtr pictures, std::vector<bool> isWanted) {
        auto order = [this, pictures = std::move(pictures), isWanted = std::move(isWanted), searched = searchedNow()] {
            const std::lock_guard lock(m_mutex);
            for (std::size_t place = 0; place < isWanted.size(); ++place) {
                if (!isWanted[place]) continue;
                m_orders.push_back({.file = pictures->files()[place],
                                    .searched = searched,
                                    .work = std::make_unique<BackgroundWork>()});
            }
            m_ordered.notify_all();
        };
        const std::lock_guard lock(m_mutex);
        m_orders.push_back({.work = std::make_unique<BackgroundWork>(), .job = std::move(order)});
        m_ordered.notify_one();
    }

    // Runs a job before the pictures that wait: jobs are short, and prepare what a screen needs as it opens.
    void runJob(std::function<void()> job) {
        const std::lock_guard lock(m_mutex);
        m_orders.push_front({.work = std::make_unique<BackgroundWork>(), .job = std::move(job)});
        m_ordered.notify_one();
    }

    // Lets go of pictures that only these hold. Handing a large picture's pages back takes long enough to be felt in
    // the frame that drops it.
    void release(std::vector<ImagePtr> pictures) {
        if (pictures.empty()) return;
        const std::lock_guard lock(m_mutex);
        m_orders.push_back({.work = std::make_unique<BackgroundWork>(), .released = std::move(pictures)});
        m_ordered.notify_one();
    }

    // Finishes the urgent orders of these files now: this thread decodes those of the game's own that no worker has
    // taken yet, beside the workers, and waits for the rest. A picture from outside may take long to decode, and is not
    // waited for: it is taken only when a worker has finished it. Their callbacks run here, before it returns, and not
    // again.
    void finishNow(const std::vector<std::string>& files) {
        std::unique_lock lock(m_mutex);
        std::vector<std::uint64_t> ids;
        std::vector<std::uint64_t> decodedHere;  // of those, the ones that may be decoded on this thread
        for (const auto& file : files) {
            const auto found = m_urgent.find(file);
            if (found == m_urgent.end()) continue;
            if (!isFromOutside(file)) {
                decodedHere.push_back(found->second);
            } else if (!m_finished.contains(found->second)) {
                continue;
            }
            ids.push_back(found->second);
        }
        std::ranges::sort(decodedHere);
        const auto isWanted = [&decodedHere](const Order& order) {
            return order.id != kAhead && std::ranges::binary_search(decodedHere, order.id);
        };
        for (auto order = std::ranges::find_if(m_orders, isWanted); order != m_orders.end();
             order = std::ranges::find_if(m_orders, isWanted)) {
            Order mine = std::move(*order);
            m_orders.erase(order);
            lock.unlock();
            auto image = readImage(mine.file, mine.searched, {});
            lock.lock();
            m_finished.emplace(mine.id, std::move(image));
        }
        m_finishedOne.wait(lock, [&] {
            return std::ranges::all_of(ids, [this](std::uint64_t id) { return m_finished.contains(id); });
        });
        std::vector<std::pair<Done, std::shared_ptr<Image>>> done;
        for (const auto id : ids) done.emplace_back(takeFinished(id));
        lock.unlock();
        for (auto& [callback, image] : done) callback(std::move(image));
    }

    // At most `most` of the pictures decoded ahead, in the order in which they came, and whether that was the last of
    // them. While some are left, they are not announced again: the caller comes back for them.
    std::pair<std::vector<Decoded>, bool> takeDecodedAhead(std::size_t most) {
        const std::lock_guard lock(m_mutex);
        const auto end = m_decodedAhead.begin() + static_cast<std::ptrdiff_t>(std::min(most, m_decodedAhead.size()));
        std::vector<Decoded> slice(std::make_move_iterator(m_decodedAhead.begin()), std::make_move_iterator(end));
        m_decodedAhead.erase(m_decodedAhead.begin(), end);
        m_isAheadAnnounced = !m_decodedAhead.empty();
        return {std::move(slice), !m_isAheadAnnounced};
    }

    // The picture decoded ahead under that name, if it has come and waits to be stored; its image is null when it
    // could not be decoded.
    std::optional<Decoded> takeDecodedAhead(const std::string& file) {
        const std::lock_guard lock(m_mutex);
        const auto found = std::ranges::find(m_decodedAhead, file, &Decoded::file);
        if (found == m_decodedAhead.end()) return std::nullopt;
        Decoded decoded = std::move(*found);
        m_decodedAhead.erase(found);
        return decoded;
    }

private:
    // Pixels are allocated on the decoding threads and freed on the game's. Left to itself the allocator raises the
    // size above which a block gets its own pages each time such a block is freed, and then keeps the freed pixels in
    // each thread's own heap: about 60 MB more resident at a table. A fixed threshold hands every picture's pages back.
    // It also fixes the free room at the top of the heap that is handed back to the system, at 128 KB: a screen that
    // goes would give back its pages, and the next one would take them again, a page at a time, in the frame that
    // builds it. A screen's worth is kept.
    static void keepLargeBlocksApart() {
#if defined(__GLIBC__)
        mallopt(M_MMAP_THRESHOLD, 256 * 1024);
        mallopt(M_TRIM_THRESHOLD, 4 * 1024 * 1024);
#endif
    }

    // Enough to decode a screen's pictures together without crowding the game's own thread.
    static constexpr unsigned kMostThreads = 4;

    // The id of an order decoded ahead, which waits for no callback.
    static constexpr std::uint64_t kAhead = 0;

    // An order decodes its file or its bytes, or else lets go of its pictures or runs its job.
    struct Order {
        std::string file;
        Searched searched;  // of a file
        std::uint64_t id = kAhead;
        std::optional<Image::Bound> bound;  // of a picture decoded within one
        std::optional<Image::Part> part;    // of a part of a picture
        std::optional<std::string> bytes;
        std::unique_ptr<BackgroundWork> work;
        std::vector<ImagePtr> released;
        std::function<void()> job;
    };

    void run(const std::stop_token& stop) {
        Image::freeThreadStorageAfterEachPicture();
        std::unique_lock lock(m_mutex);
        while (m_ordered.wait(lock, stop, [this] { return !m_orders.empty(); }) && !stop.stop_requested()) {
            Order order = std::move(m_orders.front());
            m_orders.pop_front();
            lock.unlock();
            if (!order.released.empty() || order.job) {
                order.released.clear();
                if (order.job) order.job();
                order.work.reset();
                lock.lock();
                continue;
            }
            auto image = order.bytes ? decodeWithin(*order.bytes, order.bound)
                                     : readImage(order.file, order.searched, order.bound, order.part);
            if (order.id == kAhead) {
                deliverAhead({std::move(order.file), std::move(image), std::move(order.searched)});
            } else {
                finish(order.id, std::move(image));
            }
            // The work ends only once its result is posted.
            order.work.reset();
            lock.lock();
        }
    }

    void deliverAhead(Decoded decoded) {
        const std::lock_guard lock(m_mutex);
        m_decodedAhead.push_back(std::move(decoded));
        if (!std::exchange(m_isAheadAnnounced, true)) MainQueue::post(m_aheadArrived);
    }

    // The picture waits for its callback, which runs on the main thread unless finishNow() has run it first.
    void finish(std::uint64_t id, std::shared_ptr<Image> image) {
        {
            const std::lock_guard lock(m_mutex);
            m_finished.emplace(id, std::move(image));
        }
        m_finishedOne.notify_all();
        MainQueue::post([this, id] {
            std::unique_lock lock(m_mutex);
            if (!m_finished.contains(id)) return;
            auto [callback, image] = takeFinished(id);
            lock.unlock();
            callback(std::move(image));
        });
    }

    // The callbacks may hold counted objects, so only the main thread moves them in and takes them out. Under the lock.
    std::pair<Done, std::shared_ptr<Image>> takeFinished(std::uint64_t id) {
        auto finished = m_finished.extract(id);
        auto waiting = m_waiting.extract(id);
        std::erase_if(m_urgent, [id](const auto& urgent) { return urgent.second == id; });
        return {std::move(waiting.mapped()), std::move(finished.mapped())};
    }

    const std::function<void()> m_aheadArrived;
    std::mutex m_mutex;
    std::condition_variable_any m_ordered;
    std::deque<Order> m_orders;
    std::map<std::uint64_t, Done> m_waiting;
    std::map<std::uint64_t, std::shared_ptr<Image>> m_finished;  // decoded, waiting for their callbacks
    std::unordered_map<std::string, std::uint64_t> m_urgent;     // the ids of the urgent orders, by file
    std::condition_variable m_finishedOne;
    std::uint64_t m_lastId = kAhead;
    std::deque<Decoded> m_decodedAhead;
    bool m_isAheadAnnounced = false;      // a call to store them is on its way, or they are being stored
    std::vector<std::jthread> m_threads;  // last, so that they stop before the rest goes
};

ImageCache::ImageCache() : m_searchPathsChanges(Files::searchPathsChanges()), m_searched(Files::getSearchPaths()) {}

ImageCache::~ImageCache() = default;

std::optional<Size> ImageCache::sizeInHeaderOf(const std::string& file) {
    return Image::sizeInHeader(Files::readStart(file, kMostHeaderBytes).value_or(""));
}

void ImageCache::setScreen(Size pixels) {
    const auto width = static_cast<std::size_t>(pixels.width), height = static_cast<std::size_t>(pixels.height);
    fromTheWeb = Image::Bound{kScreensOfPixels * width * height, static_cast<std::uint32_t>(width)};
}

const char* ImageCache::refusalFromOutside(std::string_view bytes) {
    if (bytes.size() > kLargestFileFromOutside) return kTooLarge;
    if (!Image::sizeInHeader(bytes.substr(0, kMostHeaderBytes))) return kNoHeader;
    return nullptr;
}

ImageCache::Loader& ImageCache::loader() {
    if (!m_loader) m_loader = std::make_unique<Loader>([this] { storeDecodedAhead(); });
    return *m_loader;
}

ImagePtr ImageCache::find(const std::string& file, std::uint32_t shownWidth) {
    followSearchPaths();
    const auto found = m_images.find(file);
    if (found == m_images.end() || !found->second.isDownloaded) {
        if (auto kept = findKept(file)) return kept.image;
        return isFromOutside(file) ? defer(file, shownWidth) : find(file);
    }
    Entry& entry = found->second;
    entry.lastUse = ++m_uses;
    const Size wanted = readingOf(entry.decoding, boundToShow(shownSizeOf(entry.decoding), shownWidth)).size;
    const bool isNarrower = entry.image->width < static_cast<int>(wanted.width);
    // The one kept stays, and is handed out, until the one decoded again has come and takes its place: there must be
    // room for both.
    if (!isNarrower || (!m_undecoded.contains(file) && pixelsOf(wanted) > roomForDownloaded())) return entry.image;
    return defer(file, shownWidth);
}

ImagePtr ImageCache::find(const std::string& file) {
    // One decoded smaller for want of room is decoded again at its size once there is room.
    if (const auto found = m_images.find(file); found != m_images.end() && found->second.decoding.isShort) {
        return find(file, static_cast<std::uint32_t>(shownSizeOf(found->second.decoding).width));
    }
    if (auto kept = findKept(file)) return kept.image;
    if (isFromOutside(file)) return defer(file);
    // An undecoded picture handed to a sprite is decoded here at once when something must read its pixels now.
    auto image = readImage(file);
    if (image) {
        ++m_counts.decodedOnUse;
        m_counts.lastDecodedOnUse = file;
    }
    return keep(file, std::move(image));
}

SpriteFrame ImageCache::findKept(const std::string& file) {
    followSearchPaths();
    if (const auto found = m_images.find(file); found != m_images.end()) {
        Entry& entry = found->second;
        entry.lastUse = ++m_uses;
        return {entry.image, {{}, entry.image->size()}, entry.name};
    }
    if (!isOnItsWay(file)) return {};
    auto decoded = loader().takeDecodedAhead(file);
    if (!decoded) return {};
    m_isFrameTaken = true;
    const bool isStored = stillLeadsThere(file, decoded->searched);
    const auto image = storeDecodedAhead(file, std::move(decoded->image), isStored);
    return image && isStored ? SpriteFrame(image, {{}, image->size()}, PictureName(file)) : SpriteFrame{};
}

SpriteFrame ImageCache::require(const std::string& file) {
    if (file.empty()) return {};
    if (auto kept = findKept(file)) return kept;
    // Asked before, since a picture from outside may be refused and removed.
    const bool isOutside = isFromOutside(file);
    ImagePtr image = find(file);
    if (!image && !isOutside) Faults::report("missing picture " + file);
    SpriteFrame frame(image ? image : placeholder());
    frame.name = PictureName(file);
    return frame;
}

SpriteFrame ImageCache::requireToDraw(const std::string& file) {
    if (file.empty()) return {};
    if (auto kept = findKept(file)) return kept;
    const bool isOutside = isFromOutside(file);
    ImagePtr image = defer(file);
    if (!image && !isOutside) Faults::report("missing picture " + file);
    SpriteFrame frame(image ? image : placeholder());
    frame.name = PictureName(file);
    return frame;
}

ImagePtr ImageCache::findOrDefer(const std::string& file) {
    if (auto kept = findKept(file)) return kept.image;
    return defer(file);
}

std::string ImageCache::partName(const std::string& file, Image::Part part) {
    return file + kPartMark + std::to_string(part.x) + ',' + std::to_string(part.y) + ',' + std::to_string(part.width) +
           ',' + std::to_string(part.height);
}

std::optional<ImageCache::Decoding> ImageCache::decodingOf(const std::string& name) {
    const auto [file, part] = partNamed(name);
    const auto whole = decodedSizeOf(std::string(file), std::nullopt);
    if (!whole) return std::nullopt;
    if (part && !(part->width > 0 && part->height > 0 && part->x + part->width <= whole->width &&
                  part->y + part->height <= whole->height)) {
        return std::nullopt;
    }
    return Decoding{.whole = *whole, .part = part};
}

Size ImageCache::shownSizeOf(const Decoding& decoding) {
    return decoding.part ? Size(decoding.part->width, decoding.part->height) : decoding.whole;
}

// A part takes the scale at which its own size comes within the bound, and the whole picture is decoded at that scale
// as far as the part's last row: it comes as the whole pixels of that picture that hold the part.
ImageCache::Reading ImageCache::readingOf(const Decoding& decoding, Image::Bound bound) {
    if (!decoding.part) return {bound, std::nullopt, Image::sizeWithin(decoding.whole, bound), {}};
    const Image::Part& part = *decoding.part;
    const Size own = shownSizeOf(decoding), whole = decoding.whole;
    const Size smaller = Image::sizeWithin(own, bound);
    const auto wholeWidth = static_cast<std::uint32_t>(whole.width);
    // Never narrower than the part is asked at: a picture decoded at a width is as wide as that.
    const auto width =
        smaller == own
            ? wholeWidth
            : std::clamp<std::uint32_t>(
                  static_cast<std::uint32_t>(std::ceil(static_cast<double>(wholeWidth) * smaller.width / part.width)),
                  1, wholeWidth);
    const Image::Bound wholeBound{width == wholeWidth ? pixelsOf(whole) : 1, width};
    const Size decoded = Image::sizeWithin(whole, wholeBound);
    const Image::Part taken = partOf(decoding, decoded);
    return {wholeBound, taken, Size(taken.width, taken.height), decoded};
}

Image::Part ImageCache::partOf(const Decoding& decoding, Size decoded) {
    const auto span = [](std::uint32_t from, std::uint32_t length, double own, double decoded) {
        const auto first = static_cast<std::uint32_t>(std::floor(from * decoded / own));
        const auto last = static_cast<std::uint32_t>(std::ceil((from + length) * decoded / own));
        const auto end = static_cast<std::uint32_t>(decoded);
        const std::uint32_t start = std::min(first, end - 1);
        return std::pair(start, std::clamp(last, start + 1, end) - start);
    };
    const Image::Part& part = *decoding.part;
    const auto [x, across] = span(part.x, part.width, decoding.whole.width, decoded.width);
    const auto [y, down] = span(part.y, part.height, decoding.whole.height, decoded.height);
    return {x, y, across, down};
}

std::optional<Rect> ImageCache::placeOf(const std::string& name, const Image& image) const {
    const auto place = [&](const Decoding& decoding) -> std::optional<Rect> {
        const Size decoded = decoding.decodedWhole;
        if (!decoding.part || decoded.width <= 0 || decoded.height <= 0) return std::nullopt;
        const Image::Part taken = partOf(decoding, decoded);
        if (Size(taken.width, taken.height) != image.size()) return std::nullopt;
        const float across = decoding.whole.width / decoded.width, down = decoding.whole.height / decoded.height;
        return Rect{taken.x * across, taken.y * down, taken.width * across, taken.height * down};
    };
    if (const auto found = m_images.find(name); found != m_images.end() && found->second.image.get() == &image) {
        return place(found->second.decoding);
    }
    if (const auto reserved = m_reserved.find(name); reserved != m_reserved.end()) {
        return place(reserved->second.decoding);
    }
    return std::nullopt;
}

Image::Bound ImageCache::boundToShow(Size whole, std::uint32_t shownWidth) {
    const auto wholeWidth = std::max<std::uint64_t>(1, static_cast<std::uint64_t>(whole.width));
    const auto width = std::clamp<std::uint64_t>(shownWidth, 1, wholeWidth);
    const auto height =
        std::max<std::uint64_t>(1, (static_cast<std::uint64_t>(whole.height) * width + wholeWidth / 2) / wholeWidth);
    Image::Bound bound{width * height, static_cast<std::uint32_t>(width)};
    if (fromTheWeb) {
        bound.pixels = std::min(bound.pixels, fromTheWeb->pixels);
        bound.leastWidth = std::min(bound.leastWidth, fromTheWeb->leastWidth);
    }
    return bound;
}

ImagePtr ImageCache::defer(const std::string& file, std::optional<std::uint32_t> shownWidth) {
    const bool isWanted = m_openDeferrals == 0;
    if (const auto waiting = m_undecoded.find(file); waiting != m_undecoded.end()) {
        // Drawn next, it no longer keeps those who wait for the deferred pictures waiting.
        if (isWanted && !isFromOutside(file) && m_wanted.insert(file).second && !hasUndecoded()) {
            for (const auto& done : std::exchange(m_whenDecoded, {})) done();
        }
        if (!isWanted) noteOnItsWay(waiting->second);
        return waiting->second;
    }
    const bool isOutside = isFromOutside(file);
    if (isOutside && isTooLarge(fileOf(file))) {
        // So that it costs no later start either.
        removeFile(fileOf(file));
        return nullptr;
    }
    std::optional<Image::Bound> bound = boundFor(file);
    Decoding decoding;
    std::optional<Size> size;
    std::optional<Image::Part> part;
    // The least width that it may come at for want of room: the width that it shows at, or the screen's.
    std::uint32_t leastWidth = bound ? bound->leastWidth : 1;
    if (isDownloaded(file)) {
        if (const auto read = decodingOf(file)) {
            decoding = *read;
            if (shownWidth) bound = boundToShow(shownSizeOf(decoding), *shownWidth);
            leastWidth = bound ? bound->leastWidth : 1;
            if (bound || decoding.part) {
                const Reading reading = readingOf(decoding, bound.value_or(Image::Bound{SIZE_MAX, 1}));
                std::tie(bound, part, size, decoding.decodedWhole) =
                    std::tuple(reading.bound, reading.part, reading.size, reading.decodedWhole);
            } else {
                size = decoding.whole;
            }
        }
    } else {
        size = decodedSizeOf(file, bound);
    }
    if (!size && isOutside) {
        log("ImageCache >>> refused picture %s: %s", file, kNoHeader);
        return nullptr;
    }
    if (!size) return find(file);
    // Room is taken as it is ordered, so that the pictures decoding together fit too.
    if (isDownloaded(file) && !makeRoomForDownloaded(pixelsOf(*size))) {
        const auto smaller = smallerWithinRoom(decoding, leastWidth);
        if (!smaller) {
            log("ImageCache >>> no room for picture %s", file);
            return nullptr;
        }
        std::tie(bound, part, size, decoding.decodedWhole) =
            std::tuple(smaller->bound, smaller->part, smaller->size, smaller->decodedWhole);
        decoding.isShort = true;
    }
    auto image = std::make_shared<Image>(*size, Image::Undecoded{});
    m_undecoded.emplace(file, image);
    if (isOutside) m_fromOutside.insert(file);
    if (isDownloaded(file)) {
        m_reserved.emplace(file, Reserved{pixelsOf(*size), decoding});
        m_downloadedPixels += pixelsOf(*size);
    }
    // One to be drawn next counts as decoded where it was asked for.
    if (isWanted && !isOutside) {
        m_wanted.insert(file);
        ++m_counts.decodedOnUse;
        m_counts.lastDecodedOnUse = file;
    } else {
        noteOnItsWay(image);
    }
    // A part is read from its file.
    loader().load(
        fileOf(file),
        [this, file, searched = searchedNow()](std::shared_ptr<Image> decoded) {
            keep(file, std::move(decoded), stillLeadsThere(fileOf(file), searched));
        },
        true, bound, part);
    return image;
}

void ImageCache::noteOnItsWay(const ImagePtr& image) {
    std::erase_if(m_openPictures, [&image](const std::weak_ptr<Deferral::Pictures>& open) {
        const auto pictures = open.lock();
        if (!pictures || !pictures->isOpen) return true;
        // The frames of a sheet are asked for one after another.
        if (pictures->onTheirWay.empty() || pictures->onTheirWay.back() != image) pictures->onTheirWay.push_back(image);
        return false;
    });
}

ImageCache::Deferral::Deferral() : m_pictures(std::make_shared<Pictures>()) {
    auto* cache = getInstance();
    ++cache->m_openDeferrals;
    cache->m_openPictures.push_back(m_pictures);
    MainQueue::post([pictures = m_pictures] {
        if (std::exchange(pictures->isOpen, false)) --getInstance()->m_openDeferrals;
    });
}

void ImageCache::Deferral::end() {
    if (std::exchange(m_pictures->isOpen, false)) --getInstance()->m_openDeferrals;
}

void ImageCache::whenDecoded(std::function<void()> done) {
    if (!hasUndecoded()) return done();
    m_whenDecoded.push_back(std::move(done));
}

void ImageCache::whenNoneOnItsWay(std::function<void()> done) {
    if (!hasUndecoded()) return done();
    // Looked at again when it is to run, since a picture may have been asked for after the last came.
    whenDecoded([this, done = std::move(done)]() mutable {
        MainQueue::post([this, done = std::move(done)]() mutable { whenNoneOnItsWay(std::move(done)); });
    });
}

bool ImageCache::isArriving(const ImagePtr& image) const {
    return !image->isDecoded() &&
           std::ranges::any_of(m_undecoded, [&image](const auto& entry) { return entry.second == image; });
}

bool ImageCache::isWaitingFor(const Deferral& deferral) const {
    return std::ranges::any_of(deferral.m_pictures->onTheirWay,
                               [this](const ImagePtr& image) { return isArriving(image); });
}

void ImageCache::whenDecoded(const Deferral& deferral, std::function<void()> done) {
    if (!isWaitingFor(deferral)) return done();
    m_waits.push_back({deferral.m_pictures, Clock::now() + kLongestWait, std::move(done)});
    after(kLongestWait, [this] { endWaits(); });
}

void ImageCache::endWaits() {
    const double now = Clock::now();
    std::vector<std::function<void()>> ended;
    std::erase_if(m_waits, [&](Wait& wait) {
        std::erase_if(wait.pictures->onTheirWay, [this](const ImagePtr& image) { return !isArriving(image); });
        if (!wait.pictures->onTheirWay.empty() && now < wait.until) return false;
        ended.push_back(std::move(wait.done));
        return true;
    });
    for (const auto& done : ended) done();
}

void ImageCache::decodeWaiting() {
    std::vector<std::string> waiting;
    for (const auto& entry : m_undecoded) waiting.push_back(entry.first);
    decodeNow(waiting);
}

void ImageCache::decodeWanted() {
    if (m_wanted.empty()) return;
    decodeNow({m_wanted.begin(), m_wanted.end()});
}

void ImageCache::decodeNow(const std::vector<std::string>& files) {
    if (files.empty()) return;
    loader().finishNow(files);
    // Those that were not ordered from the workers, if any, are read here.
    for (const auto& file : files) {
        if (m_undecoded.contains(file)) find(file);
    }
}

void ImageCache::loadAsync(const std::string& file, std::function<void(ImagePtr)> done) {
    loader().load(file, [this, file, searched = searchedNow(), done = std::move(done)](std::shared_ptr<Image> image) {
        done(keep(file, std::move(image), stillLeadsThere(file, searched)));
    });
}

void ImageCache::decodeAsync(std::string bytes, std::function<void(ImagePtr)> done) {
    loader().decode(std::move(bytes), std::move(done));
}

void ImageCache::findAsync(const std::string& file, std::function<void(ImagePtr)> done) {
    if (auto kept = findKept(file)) return done(std::move(kept.image));
    loadAsync(file, std::move(done));
}

void ImageCache::runOnWorker(std::function<void()> job) {
    loader().runJob(std::move(job));
}

void ImageCache::decodeAhead(PictureListPtr pictures) {
    followSearchPaths();
    const auto& files = pictures->files();
    AheadOrder order{.isOnItsWay = std::vector<bool>(files.size()), .left = 0};
    for (std::size_t place = 0; place < files.size(); ++place) {
        // A kept picture counts as used now, so that the room made for the others does not drop it.
        if (const auto kept = m_images.find(pictures->hashedAt(place)); kept != m_images.end()) {
            kept->second.lastUse = ++m_uses;
            continue;
        }
        if (isOnItsWay(files[place])) continue;
        order.isOnItsWay[place] = true;
        ++order.left;
    }
    if (order.left == 0) return;
    loader().loadAhead(pictures, order.isOnItsWay);
    order.pictures = std::move(pictures);
    m_ahead.push_back(std::move(order));
    // The first of them may come while this frame still runs, which has opened a screen.
    m_isFrameTaken = true;
}

bool ImageCache::isOnItsWay(std::string_view file) const {
    return std::ranges::any_of(m_ahead, [file](const AheadOrder& order) {
        const auto place = order.pictures->placeOf(file);
        return place && order.isOnItsWay[*place];
    });
}

void ImageCache::markArrived(std::string_view file) {
    for (auto order = m_ahead.begin(); order != m_ahead.end(); ++order) {
        const auto place = order->pictures->placeOf(file);
        if (!place || !order->isOnItsWay[*place]) continue;
        order->isOnItsWay[*place] = false;
        if (--order->left == 0) m_ahead.erase(order);
        return;
    }
}

void ImageCache::storeDecodedAhead() {
    // A frame that has built a screen from the pictures waiting here, or ordered them, has done enough.
    if (std::exchange(m_isFrameTaken, false)) return MainQueue::post([this] { storeDecodedAhead(); });
    auto [slice, isLast] = loader().takeDecodedAhead(kStoredAheadPerFrame);
    for (auto& [file, image, searched] : slice) {
        storeDecodedAhead(file, std::move(image), stillLeadsThere(file, searched));
    }
    if (!isLast) MainQueue::post([this] { storeDecodedAhead(); });
}

ImagePtr ImageCache::storeDecodedAhead(const std::string& file, std::shared_ptr<Image> image, bool isStored) {
    if (image) ++m_counts.decodedAhead;
    auto kept = keep(file, std::move(image), isStored);
    markArrived(file);
    // The pictures of a screen to come arrive together: room is made once for all of them.
    if (m_ahead.empty()) trim();
    return kept;
}

void ImageCache::setGiveBackUnseen(std::function<void()> giveBack) {
    m_giveBackUnseen = std::move(giveBack);
}

void ImageCache::remove(const std::string& file) {
    const auto found = m_images.find(file);
    if (found != m_images.end()) erase(found);
    if (!isDownloaded(file)) return;
    // Its parts go with it.
    for (auto entry = m_images.begin(); entry != m_images.end();) {
        const bool isPart = entry->first.size() > file.size() && entry->first.starts_with(file) &&
                            entry->first[file.size()] == kPartMark;
        entry = isPart ? erase(entry) : std::next(entry);
    }
}

ImageCache::Entries::iterator ImageCache::erase(Entries::iterator entry) {
    m_pixels -= entry->second.pixels;
    if (entry->second.isDownloaded) m_downloadedPixels -= entry->second.pixels;
    return m_images.erase(entry);
}

void ImageCache::removeFile(const std::string& file) {
    remove(file);
    const auto path = Files::find(file);
    if (!path) return;
    const auto removeNow = [](const std::string& path) {
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
    };
    if (const auto aside = Files::setAside(*path)) {
        loader().runJob([aside = *aside, removeNow] { removeNow(aside); });
    } else {
        removeNow(*path);
    }
}

void ImageCache::removeUnused() {
    for (auto entry = m_images.begin(); entry != m_images.end();) {
        entry = entry->second.image.use_count() > 1 ? std::next(entry) : erase(entry);
    }
}

bool ImageCache::addSheet(const std::string& file) {
    using namespace recipe;
    const auto sheet = read(file);
    const auto imageFile = beside(file, text(member(sheet, "image")));
    for (const auto& [name, box] : members(member(sheet, "frames"))) {
        const Rect area{numberAt(box, 0), numberAt(box, 1), numberAt(box, 2), numberAt(box, 3)};
        m_frames[text(name)] = {imageFile, area, PictureName(text(name))};
    }
    return sheet.IsObject();
}

SpriteFrame ImageCache::findFrame(const std::string& name) {
    const auto found = m_frames.find(name);
    return found == m_frames.end()
               ? SpriteFrame{}
               : SpriteFrame{findOrDefer(found->second.imageFile), found->second.area, found->second.name};
}

ImagePtr ImageCache::keep(const std::string& file, std::shared_ptr<Image> image, bool isStored) {
    Decoding decoding;
    if (const auto waiting = m_undecoded.find(file); waiting != m_undecoded.end()) {
        // The picture handed out undecoded takes these pixels, so that those who hold it see them.
        auto undecoded = std::move(waiting->second);
        m_undecoded.erase(waiting);
        if (const auto reserved = m_reserved.extract(file)) {
            m_downloadedPixels -= reserved.mapped().pixels;
            decoding = reserved.mapped().decoding;
        }
        const bool isWanted = m_wanted.erase(file) > 0;
        const bool isArrived = image && image->size() == undecoded->size();
        // As it was when it was handed out: an attached game's folders may have gone from the search since.
        const bool isOutside = m_fromOutside.erase(file) > 0 && !isArrived;
        if (isArrived) {
            undecoded->pixels = std::move(image->pixels);
        } else if (isOutside) {
            // Not a fault of ours: it gets no pixels, so that it shows nothing and costs nothing, and no screen waits
            // for it. It is not kept, so that a file put in its place is read anew.
            log("ImageCache >>> unreadable picture %s", file);
        } else if (isWanted) {
            // Asked for to be drawn at once, it fails as a picture read at once does.
            Faults::report("missing picture " + file);
            paintPlaceholder(*undecoded);
        } else {
            Faults::report("unreadable picture " + file);
            undecoded->pixels.assign(static_cast<std::size_t>(undecoded->width) * undecoded->height, 0);
        }
        image = isOutside ? nullptr : std::move(undecoded);
        if (!hasUndecoded()) {
            for (const auto& done : std::exchange(m_whenDecoded, {})) done();
        }
        if (!m_waits.empty()) endWaits();
    }
    const ImagePtr kept = isStored ? store(file, std::move(image), decoding) : std::move(image);
    if (auto arrivals = m_arrivals.extract(file)) {
        for (const auto& done : arrivals.mapped()) done(kept);
    }
    return kept;
}

ImagePtr ImageCache::store(const std::string& file, std::shared_ptr<Image> image, Decoding decoding) {
    if (!image) return nullptr;
    const PictureName name(file);
    // Read other than through defer(), a downloaded picture is known by its own size from its header.
    if (decoding.whole == Size{})
        decoding.whole = isDownloaded(file) ? sizeInHeaderOf(file).value_or(image->size()) : image->size();
    const auto [entry, isNew] = m_images.try_emplace(
        name.str(), Entry{image, ++m_uses, image->pixels.size(), name, isDownloaded(file), decoding});
    if (!isNew) {
        Entry& kept = entry->second;
        // A downloaded picture decoded again, to show larger, takes the place of the one kept.
        if (!kept.isDownloaded || image->width <= kept.image->width) return kept.image;
        m_pixels -= kept.pixels;
        m_downloadedPixels -= kept.pixels;
        kept = Entry{image, ++m_uses, image->pixels.size(), name, true, decoding};
    }
    m_pixels += entry->second.pixels;
    if (entry->second.isDownloaded) {
        m_downloadedPixels += entry->second.pixels;
        makeRoomForDownloaded(0);
    }
    if (!isOnItsWay(file)) trim();
    return image;
}

void ImageCache::whenArrived(const std::string& file, std::function<void(ImagePtr)> done) {
    if (!m_undecoded.contains(file)) return done(findKept(file).image);
    m_arrivals[file].push_back(std::move(done));
}

std::optional<Size> ImageCache::decodedSizeOf(const std::string& file, std::optional<Image::Bound> bound) {
    const std::string header = Files::readStart(file, kMostHeaderBytes).value_or("");
    return bound ? Image::sizeInHeader(header, *bound) : Image::sizeInHeader(header);
}

std::optional<ImageCache::Reading> ImageCache::smallerWithinRoom(const Decoding& decoding,
                                                                 std::uint32_t leastWidth) const {
    if (!fromTheWeb || m_downloadedPixels >= kDownloadedBudgetInPixels) return std::nullopt;
    const Image::Bound bound{kDownloadedBudgetInPixels - m_downloadedPixels,
                             std::min(leastWidth, fromTheWeb->leastWidth)};
    const Reading reading = readingOf(decoding, bound);
    if (pixelsOf(reading.size) > bound.pixels) return std::nullopt;
    return reading;
}

void ImageCache::whenRoomFor(const std::string& file, std::weak_ptr<const void> waiter, std::function<void()> done) {
    // It waits for room for the least that it may be decoded at, never narrower than the screen.
    const auto decoding = isDownloaded(file) ? decodingOf(file) : std::nullopt;
    if (!decoding) return;
    const Size size =
        readingOf(*decoding, Image::Bound{fromTheWeb ? 1 : SIZE_MAX, fromTheWeb ? fromTheWeb->leastWidth : 1}).size;
    // One that the whole budget cannot take would wait for good.
    if (pixelsOf(size) > kDownloadedBudgetInPixels) return;
    m_roomWaits.push_back({pixelsOf(size), std::move(waiter), std::move(done)});
    offerRoomNextFrame();
}

void ImageCache::offerRoomNextFrame() {
    if (std::exchange(m_isRoomOffered, true)) return;
    after(0, [this] {
        m_isRoomOffered = false;
        offerRoom();
    });
}

// Each wait that fits is served, and takes its room, before the next is measured. A wait that comes meanwhile, as from
// one served that still finds no room, waits behind the others for the next frame.
void ImageCache::offerRoom() {
    std::vector<RoomWait> waits = std::exchange(m_roomWaits, {});
    std::erase_if(waits, [](const RoomWait& wait) { return wait.waiter.expired(); });
    if (!waits.empty() && m_giveBackUnseen) m_giveBackUnseen();
    std::vector<RoomWait> left;
    std::size_t room = roomForDownloaded();
    for (RoomWait& wait : waits) {
        if (wait.pixels > room || wait.waiter.expired()) {
            left.push_back(std::move(wait));
            continue;
        }
        wait.done();
        room = roomForDownloaded();
    }
    left.insert(left.end(), std::make_move_iterator(m_roomWaits.begin()), std::make_move_iterator(m_roomWaits.end()));
    m_roomWaits = std::move(left);
    if (!m_roomWaits.empty()) offerRoomNextFrame();
}

std::size_t ImageCache::roomForDownloaded() const {
    std::size_t unseen = 0;
    for (const auto& [name, entry] : m_images) {
        if (entry.isDownloaded && entry.image.use_count() <= 1) unseen += entry.pixels;
    }
    const std::size_t held = m_downloadedPixels - unseen;
    return held < kDownloadedBudgetInPixels ? kDownloadedBudgetInPixels - held : 0;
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
    std::vector<ImagePtr> dropped;
    for (const auto entry : unused) {
        if (pixels <= kBudgetInPixels) break;
        pixels -= entry->second.pixels;
        dropped.push_back(std::move(entry->second.image));
        erase(entry);
    }
    loader().release(std::move(dropped));
}

// So that an attached game's pictures neither take the place of the client's own nor stay for the next game, and its
// own are not taken for the client's under the same names.
void ImageCache::followSearchPaths() {
    if (m_searchPathsChanges == Files::searchPathsChanges()) return;
    m_searchPathsChanges = Files::searchPathsChanges();
    const auto& searched = Files::getSearchPaths();
    std::vector<ImagePtr> forgotten;
    for (auto entry = m_images.begin(); entry != m_images.end();) {
        const std::string& name = entry->second.name.str();
        if (name.starts_with('/') || Files::find(name, m_searched) == Files::find(name, searched)) {
            ++entry;
            continue;
        }
        forgotten.push_back(std::move(entry->second.image));
        entry = erase(entry);
    }
    m_searched = searched;
    if (!forgotten.empty()) loader().release(std::move(forgotten));
}

bool ImageCache::makeRoomForDownloaded(std::size_t pixels) {
    const auto fits = [&] { return m_downloadedPixels + pixels <= kDownloadedBudgetInPixels; };
    if (fits()) return true;
    if (m_giveBackUnseen) m_giveBackUnseen();
    std::vector<Entries::iterator> unseen;
    for (auto entry = m_images.begin(); entry != m_images.end(); ++entry) {
        if (entry->second.isDownloaded && entry->second.image.use_count() <= 1) unseen.push_back(entry);
    }
    std::ranges::sort(unseen, {}, [](auto entry) { return entry->second.lastUse; });
    std::vector<ImagePtr> dropped;
    for (const auto entry : unseen) {
        if (fits()) break;
        dropped.push_back(std::move(entry->second.image));
        erase(entry);
    }
    loader().release(std::move(dropped));
    return fits();
}

}  // namespace engine
