#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "Engine/Core/Singleton.h"
#include "Engine/Core/TimeTick.h"
#include "Engine/Graphics/Image.h"

namespace engine {

// A picture's name with its hash, worked out once.
struct HashedName {
    std::string_view name;
    std::size_t hash;

    friend bool operator==(const HashedName& hashed, std::string_view name) { return hashed.name == name; }
};

// Hashes names as std::hash does, and takes a hash worked out before as it is.
struct PictureNameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    std::size_t operator()(const HashedName& hashed) const { return hashed.hash; }
};

// The pictures that a screen shows as it opens, listed once for the cache to decode ahead each time the screen before
// it stands. A name given twice is kept once. The list knows the place and the hash of each name, so that ordering it
// and following its pictures on their way copy no names, and the cache does not hash them again.
class PictureList {
public:
    explicit PictureList(std::vector<std::string> files);
    PictureList(const PictureList&) = delete;
    PictureList& operator=(const PictureList&) = delete;

    const std::vector<std::string>& files() const { return m_files; }
    HashedName hashedAt(std::size_t place) const { return {m_files[place], m_hashes[place]}; }
    std::optional<std::size_t> placeOf(std::string_view file) const;

private:
    std::vector<std::string> m_files;
    std::vector<std::size_t> m_hashes;                           // of m_files
    std::unordered_map<std::string_view, std::size_t> m_places;  // into m_files
};
using PictureListPtr = std::shared_ptr<const PictureList>;

inline PictureListPtr pictureList(std::vector<std::string> files) {
    return std::make_shared<const PictureList>(std::move(files));
}

// The decoded pictures and the named frames of the sprite sheets. Pictures that nothing shows are dropped, least
// recently used first, when the cache outgrows its budget. A picture is kept under the name that it was asked by, for
// the file that the name leads to: when the folders searched change (as an attached game starts or ends), what is kept
// under a name that now leads to another file is forgotten, though whoever shows it keeps it.
class ImageCache : public Singleton<ImageCache>, private TimeTick {
public:
    // How long a screen waits hidden for its pictures at the most, in seconds of game time. Past it, the screen shows
    // with those that have come, as a screen with a missing picture does.
    static constexpr float kLongestWait = 0.5f;

    // No picture file from outside is larger than the largest reply that brings one. A larger one is none that the game
    // takes: it is refused and removed unread.
    static constexpr std::uintmax_t kLargestFileFromOutside = 16 << 20;
    // How far into a file its header is looked for: a PNG's comes first, and a JPEG's after the segments that a camera
    // writes before it.
    static constexpr std::size_t kMostHeaderBytes = 256 << 10;
    // Why a picture from outside is refused, as the log gives it.
    static constexpr auto kTooLarge = "larger than any reply that brings a picture";
    static constexpr auto kNoHeader = "no picture's header that is read in its first 256 KB";
    // The rule by which a picture file from outside is taken, the same where its bytes are saved and where they are
    // read: no larger than kLargestFileFromOutside, with a header that Image::sizeInHeader() reads within its first
    // kMostHeaderBytes. Null when they are taken, and otherwise why they are refused.
    static const char* refusalFromOutside(std::string_view bytes);

    ImageCache();
    ~ImageCache();

    // The downloaded pictures (those in the downloaded pictures' cache) share this much, shown or not. Past it, the
    // oldest of those that nothing shows are let go, and a new one that still finds no room is refused.
    static constexpr std::size_t kDownloadedBudget = 48 << 20;

    // The size that the header of a picture file gives, read from its first bytes alone, as Image::sizeInHeader() reads
    // it.
    static std::optional<Size> sizeInHeaderOf(const std::string& file);
    // The pixels that the screen shows the scene at. A downloaded picture, and one decoded from a message, comes whole
    // up to four times as many pixels, and one of more comes smaller, to that many, as Image::decode(bytes, bound)
    // reduces it, but never narrower than the screen; whoever shows it stretches it to its own size. Those are the
    // most that a downloaded picture may take: one asked for at the width that it shows at comes at that width. The
    // game's own pictures and an attached game's come whole.
    static void setScreen(Size pixels);

    // By resource name or absolute path; null when the file is missing or is no picture. A picture from outside (one in
    // the downloaded pictures' cache or an attached game's archive) is never decoded on the game's thread: one that is
    // not kept comes with its size alone, as requireToDraw() hands it out, and null only when its header is refused;
    // one whose pixels then do not decode never gets any, and shows nothing. A downloaded picture is also null when
    // the downloaded pictures' budget has no room for it.
    ImagePtr find(const std::string& file);
    // The same for a downloaded picture that shows this many of the window's pixels wide: it is decoded at that width,
    // its height as its shape gives, but never larger than it is nor than the screen allows. One kept narrower than
    // that, or decoded smaller for want of room, is decoded again at it as soon as the budget has room for it besides
    // the one kept, which is handed out until then; one kept wider is handed out as it is.
    ImagePtr find(const std::string& file, std::uint32_t shownWidth);
    // The name under which a part of a downloaded picture is kept as a picture of its own, for whoever shows only that
    // part of it: `part` lies in the picture's own pixels, from its top left. Asked for under that name at the width
    // that the part shows at, it comes as that part of the picture decoded at the scale that gives it that width, never
    // above its own pixels, made from the rows of the file that hold it; it is decoded again, and smaller for want of
    // room, as a whole picture is. A part that does not lie within the picture is refused. It goes with its file.
    static std::string partName(const std::string& file, Image::Part part);
    // Where the pixels handed out under a part's name lie in the picture's own pixels, from its top left: a part
    // decoded smaller than its own pixels comes with the whole pixels that hold it. None for another name.
    std::optional<Rect> placeOf(const std::string& name, const Image& image) const;
    // The same as a frame, but a missing picture is a fault and gives a placeholder. An empty name gives no frame.
    SpriteFrame require(const std::string& file);
    // The same for a picture that only canvases read, such as a sprite's. A PNG that is not kept comes at once with its
    // size alone, and is decoded on the worker threads ahead of all else. While a deferral is open it is shown once it
    // arrives; otherwise the next drawing waits for it, so that a scene built in one frame decodes its pictures
    // together.
    SpriteFrame requireToDraw(const std::string& file);
    // Runs `done` on the main thread once the picture handed out undecoded has its pixels, with null when it could not
    // be read; at once, with the kept picture or null, when it is not on its way.
    void whenArrived(const std::string& file, std::function<void(ImagePtr)> done);
    // Runs `done` once, on the main thread, as soon as the downloaded pictures' budget has room for this one, which
    // find() refused for want of it, at the least size that it may be decoded at: room is looked for each frame while
    // some wait, since it comes as the pictures that show are let go. Waits are served in the order they came, while
    // `waiter` lives, and only for a picture whose header is read and that the whole budget takes.
    void whenRoomFor(const std::string& file, std::weak_ptr<const void> waiter, std::function<void()> done);
    // Runs whenever the downloaded pictures' budget is short of room, before the pictures that nothing shows are let
    // go: for whoever shows downloaded pictures where they are not seen, such as under a screen that covers them, to
    // let go of them, so that they go too, the least recently used first.
    void setGiveBackUnseen(std::function<void()> giveBack);

    // Decodes on a worker thread. `done` always runs, on the main thread, with null on failure.
    void loadAsync(const std::string& file, std::function<void(ImagePtr)> done);

    // Decodes a picture that came from outside in a message, such as a web reply, on a worker thread, and keeps nothing
    // of it; one of more pixels than the screen allows comes smaller, as a downloaded picture does. `done` runs on the
    // main thread, with null when it is refused or does not decode.
    void decodeAsync(std::string bytes, std::function<void(ImagePtr)> done);

    // The picture as it is kept, at once; otherwise decoded on the worker thread. `done` runs on the main thread, with
    // null on failure. A caller that holds the picture keeps it from being dropped.
    void findAsync(const std::string& file, std::function<void(ImagePtr)> done);

    // Decodes these pictures on the worker thread, so that the screen that shows them next finds them ready. Those
    // already kept or on their way are skipped; a missing one is left to be reported where it is shown. The cache holds
    // the list until the last of them is stored.
    void decodeAhead(PictureListPtr pictures);
    // Runs a short job that prepares a screen, such as reading its fonts, on a thread that decodes pictures, before the
    // pictures that wait. It must not touch the game's objects; it may post to the main thread.
    void runOnWorker(std::function<void()> job);

    // How many pictures were decoded where they were first asked for (on the game's thread), and how many ahead.
    struct Counts {
        int decodedOnUse = 0;
        int decodedAhead = 0;
        std::string lastDecodedOnUse;
    };
    const Counts& counts() const { return m_counts; }

    // Opened while a dialog is built, so that its pictures are decoded off the game's thread while it waits to be
    // shown. It ends when it is ended or dropped, and at the latest when the next frame begins. It notes the pictures
    // that it handed out undecoded, which the screen built meanwhile waits for.
    class Deferral {
    public:
        Deferral();
        ~Deferral() { end(); }
        Deferral(const Deferral&) = delete;
        Deferral& operator=(const Deferral&) = delete;
        void end();

    private:
        friend class ImageCache;
        struct Pictures {
            bool isOpen = true;
            std::vector<ImagePtr> onTheirWay;
        };
        std::shared_ptr<Pictures> m_pictures;
    };

    // Whether any picture handed out undecoded while deferring is still on its way. Those that the next drawing waits
    // for do not count.
    bool hasUndecoded() const { return m_undecoded.size() > m_wanted.size(); }
    // Runs `done` on the main thread once every picture handed out undecoded while deferring has its pixels; at once
    // when none is on its way. It runs while the cache keeps the last of them.
    void whenDecoded(std::function<void()> done);
    // The same, in a turn of its own: it runs when no such picture is on its way as it runs, those asked for meanwhile
    // included. For one who must read their pixels, such as one that draws a screen into a picture to share or save,
    // and must not hold a frame for a picture from outside that takes long to decode.
    void whenNoneOnItsWay(std::function<void()> done);
    // Whether a picture that the deferral handed out undecoded is still on its way.
    bool isWaitingFor(const Deferral& deferral) const;
    // Runs `done` on the main thread once every picture that the deferral hands out undecoded, until it ends, has its
    // pixels, and at the latest kLongestWait seconds from now; at once when none is on its way. For a screen that
    // stays hidden meanwhile: it waits for its own pictures, and not for long.
    void whenDecoded(const Deferral& deferral, std::function<void()> done);
    // Decodes here, at once, every picture of the game's own handed out undecoded, for a caller that must read their
    // pixels now, such as one that draws a scene into a picture. One from outside is not waited for, since it may take
    // long to decode: it comes in when a worker has finished it, and otherwise shows nothing yet. Who must have those
    // too waits for them with whenNoneOnItsWay() first.
    void decodeWaiting();
    // The same for the pictures handed out undecoded while no deferral was open, which a drawing must show now. The
    // game's thread decodes beside the workers and waits for the last of them.
    void decodeWanted();

    void remove(const std::string& file);
    void removeUnused();
    // Removes a picture file from outside and what is kept of it. Its name is free at once, and its bytes go on a
    // worker.
    void removeFile(const std::string& file);

    // Makes the frames of a sheet (a ".plist" resource) known by their names.
    bool addSheet(const std::string& file);
    // No frame when no sheet has that name. Only canvases may read its pixels, as with requireToDraw().
    SpriteFrame findFrame(const std::string& name);

private:
    class Loader;
    // What a downloaded picture was decoded for: its own size, and whether it came smaller than it was asked at for
    // want of room; for a part, where it lies in the picture's own pixels and the size of the picture that it was
    // taken from, as decoded.
    struct Decoding {
        Size whole;
        std::optional<Image::Part> part;
        Size decodedWhole;
        bool isShort = false;
    };
    // What a downloaded picture, or a part of one, is decoded as within a bound on the pixels that it shows: the bound
    // of the whole picture, the part of that picture to make, and the size that it comes at.
    struct Reading {
        Image::Bound bound;
        std::optional<Image::Part> part;
        Size size;
        Size decodedWhole;
    };
    static Reading readingOf(const Decoding& decoding, Image::Bound bound);
    // The whole pixels of the picture decoded at that size that hold the part.
    static Image::Part partOf(const Decoding& decoding, Size decoded);
    // The size of what a downloaded picture shows of the picture's own pixels: the whole, or the part.
    static Size shownSizeOf(const Decoding& decoding);
    // What a downloaded picture, or a part of one, shows of the picture's own pixels, from its file's header; none when
    // the header is refused or the part does not lie within the picture.
    static std::optional<Decoding> decodingOf(const std::string& name);
    struct Entry {
        ImagePtr image;
        std::uint64_t lastUse;
        std::size_t pixels;
        PictureName name;
        bool isDownloaded;
        Decoding decoding;
    };
    using Entries = std::unordered_map<std::string_view, Entry, PictureNameHash, std::equal_to<>>;
    struct SheetFrame {
        std::string imageFile;
        Rect area;
        PictureName name;
    };
    // A list decoded ahead, and which of its pictures are still on their way.
    struct AheadOrder {
        PictureListPtr pictures;
        std::vector<bool> isOnItsWay;
        std::size_t left;
    };

    Loader& loader();
    // `isStored` is false for a picture read from folders that no longer lead its name to that file: whoever holds it
    // undecoded gets its pixels, and the name is read anew when it is next asked for.
    ImagePtr keep(const std::string& file, std::shared_ptr<Image> image, bool isStored = true);
    ImagePtr store(const std::string& file, std::shared_ptr<Image> image, Decoding decoding);
    // A kept picture as a whole frame, counted as used, or one decoded ahead that waits to be stored; no frame when it
    // is neither.
    SpriteFrame findKept(const std::string& file);
    ImagePtr findOrDefer(const std::string& file);
    // For a picture that is not kept: handed out undecoded with its size and ordered first, or else read at once.
    ImagePtr defer(const std::string& file, std::optional<std::uint32_t> shownWidth = {});
    // Within what a downloaded picture (or a part of one) of that size is decoded to show at that width.
    static Image::Bound boundToShow(Size whole, std::uint32_t shownWidth);
    // Notes a picture handed out undecoded in every deferral open.
    void noteOnItsWay(const ImagePtr& image);
    // Decodes these undecoded pictures now, on the workers and here, and keeps them.
    void decodeNow(const std::vector<std::string>& files);
    // Stores the next slice of the pictures decoded ahead, and comes back a frame later while some are left.
    void storeDecodedAhead();
    ImagePtr storeDecodedAhead(const std::string& file, std::shared_ptr<Image> image, bool isStored);
    bool isOnItsWay(std::string_view file) const;
    // Whether a picture handed out undecoded is still to get its pixels; one from outside that did not decode never
    // does.
    bool isArriving(const ImagePtr& image) const;
    void markArrived(std::string_view file);
    void trim();
    // Forgets what is kept under the names that the folders searched, once they change, lead to another file.
    void followSearchPaths();
    // Lets go of the oldest downloaded pictures that nothing shows until these pixels more fit the budget, and tells
    // whether they do.
    bool makeRoomForDownloaded(std::size_t pixels);
    // How many pixels more the budget takes once the downloaded pictures that nothing shows are let go.
    std::size_t roomForDownloaded() const;
    void offerRoomNextFrame();
    void offerRoom();
    // The size that a picture is decoded at, from its header; none when the header is refused.
    static std::optional<Size> decodedSizeOf(const std::string& file, std::optional<Image::Bound> bound);
    // A downloaded picture for which the budget has no room at its size is decoded smaller, to the room that is left,
    // but never narrower than the width that it is asked at, `leastWidth`, or than the screen where that is narrower:
    // how it is read then, or none when even that takes more.
    std::optional<Reading> smallerWithinRoom(const Decoding& decoding, std::uint32_t leastWidth) const;
    Entries::iterator erase(Entries::iterator entry);
    // Runs those who wait for a deferral's pictures whose pictures have all come or whose time is up.
    void endWaits();

    // Keyed by the text of each entry's own name, which stays where it is while the program runs.
    Entries m_images;
    std::unordered_map<std::string, SheetFrame> m_frames;  // looked up for every tile drawn
    std::vector<AheadOrder> m_ahead;
    std::map<std::string, std::shared_ptr<Image>> m_undecoded;
    std::unordered_set<std::string> m_wanted;       // of those undecoded, the ones that the next drawing shows
    std::unordered_set<std::string> m_fromOutside;  // of those undecoded, the ones from outside
    // Of those undecoded, the downloaded ones' pixels and what they are decoded for.
    struct Reserved {
        std::size_t pixels;
        Decoding decoding;
    };
    std::unordered_map<std::string, Reserved> m_reserved;
    std::vector<std::function<void()>> m_whenDecoded;
    std::map<std::string, std::vector<std::function<void(ImagePtr)>>> m_arrivals;  // by file, of those undecoded
    // The deferrals open now, which note each picture handed out undecoded.
    std::vector<std::weak_ptr<Deferral::Pictures>> m_openPictures;
    struct Wait {
        std::shared_ptr<Deferral::Pictures> pictures;
        double until;
        std::function<void()> done;
    };
    std::vector<Wait> m_waits;
    struct RoomWait {
        std::size_t pixels;
        std::weak_ptr<const void> waiter;
        std::function<void()> done;
    };
    std::vector<RoomWait> m_roomWaits;
    bool m_isRoomOffered = false;  // a look for room is due next frame
    std::function<void()> m_giveBackUnseen;
    int m_openDeferrals = 0;
    // Since the last slice, the pictures of a screen were ordered ahead, or one of them was stored before its turn.
    bool m_isFrameTaken = false;
    std::uint64_t m_uses = 0;
    // The folders searched when the names kept were last followed.
    std::uint64_t m_searchPathsChanges;
    std::vector<std::string> m_searched;
    std::size_t m_pixels = 0;            // of all that are kept
    std::size_t m_downloadedPixels = 0;  // of the downloaded pictures kept or on their way
    Counts m_counts;
    std::unique_ptr<Loader> m_loader;
};

}  // namespace engine
