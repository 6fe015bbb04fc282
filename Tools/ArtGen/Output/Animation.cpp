/*
 * Renders sheets, animations and particle systems, writing their descriptions as JSON. Sheets and
 * animations share `renderFrames`, which paints every `frame`, packs the images into an atlas and
 * lists their cells. An animation adds a description in which movements hold tracks and tracks
 * hold keys, written by one function per level. The JSON goes straight into a buffer, so the order
 * of the calls is the order of the text.
 */
#include "Tools/ArtGen/Output/Animation.h"

#include "Tools/ArtGen/Drawing/Painter.h"
#include "Tools/ArtGen/Output/Atlas.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>
#include <algorithm>

namespace artgen {
namespace {

constexpr int kSheetWidth = 2048;

// Writes JSON whose nesting follows that of the calls.
class Json {
public:
    // The writer tells names from values by their position in the object, so a name can go out as
    // a plain string.
    Json& key(const std::string& name) { return text(name); }

    Json& text(const std::string& value) {
        m_writer.String(value.c_str());
        return *this;
    }

    void flag(bool value) { m_writer.Bool(value); }

    // Whole values are written without a fraction: 2.0 becomes 2, while 0.5 stays as it is.
    void number(double value) { value == int(value) ? m_writer.Int(int(value)) : m_writer.Double(value); }

    void numbers(const std::vector<double>& values) {
        array([&] { std::ranges::for_each(values, [&](double value) { number(value); }); });
    }

    // The caller passes the writing of the members as a function, so the opening and closing calls
    // stay paired in one place.
    Json& object(const auto& writeMembers) {
        m_writer.StartObject();
        writeMembers();
        m_writer.EndObject();
        return *this;
    }

    void array(const auto& writeElements) {
        m_writer.StartArray();
        writeElements();
        m_writer.EndArray();
    }

    std::string str() const { return m_buffer.GetString(); }

private:
    // The writer is built on a reference to the buffer, so the buffer has to be declared first.
    rapidjson::StringBuffer m_buffer;
    rapidjson::Writer<rapidjson::StringBuffer> m_writer{m_buffer};
};

// Frame names are shared by all loaded sheets, so those of an animation start with its file's name.
std::string frameName(const Statement& owner, const std::string& name) {
    // Frame `paw` of the animation `pets/cat` becomes `cat_paw.png`; a sheet's frames keep the
    // names they were given.
    return owner.command == "animation" ? baseName(owner.text(0)) + "_" + name + ".png" : name;
}

void expectOnly(const Statement& parent, std::initializer_list<std::string_view> commands) {
    for (const auto& child : parent.block) {
        if (std::ranges::count(commands, child.command) == 0) child.fail("does not belong in " + parent.command);
    }
}

// Names, images and the atlas's cells share their indices, so a name and its image must be added
// together.
FileContents renderFrames(const Statement& owner) {
    std::vector<std::string> names;
    std::vector<Image> images;
    for (const auto& frame : owner.block) {
        // The block of an animation also holds its movements, which have no picture.
        if (frame.command != "frame") continue;
        names.push_back(frameName(owner, frame.text(0)));
        images.push_back(paintPicture(frame));
    }
    const Atlas atlas = packAtlas(images, kSheetWidth);
    Json json;
    json.object([&] {
        json.key("image").text(baseName(owner.text(0)) + ".png");
        json.key("frames").object([&] {
            for (size_t i = 0; i < names.size(); ++i) {
                const auto [x, y, width, height] = atlas.cells[i];
                json.key(names[i]).numbers({double(x), double(y), double(width), double(height)});
            }
        });
    });
    return {atlas.image.toPng(), json.str()};
}

// The first key of a track states everything; later ones only what changes.
void writeKey(Json& json, const Statement& key, const std::string& firstFrame) {
    key.accept(1, {"x y scale sx sy rot alpha"});
    // `writeTrack` passes a frame name for the first key alone, and an empty one for the rest.
    const bool isFirst = !firstFrame.empty();
    json.key("t").number(key.number(0));
    if (isFirst) json.key("frame").text(firstFrame);
    for (const auto& [name, resting] : {std::pair{"x", 0}, {"y", 0}, {"rot", 0}, {"alpha", 1}}) {
        // A first key `0 x=5` also writes y 0, rot 0 and alpha 1, whereas a later key `0.5 x=9`
        // writes its time and x alone.
        if (isFirst || key.has(name)) json.key(name).number(key.option(name, resting));
    }
    for (const auto name : {"sx", "sy"}) {
        // `scale` stands for both axes unless one has its own value: `scale=2 sx=3` gives sx 3 and
        // sy 2. On a later key, `sx=3` without `scale` leaves sy out.
        if (isFirst || key.has(name) || key.has("scale"))
            json.key(name).number(key.option(name, key.option("scale", 1)));
    }
}

void writeTrack(Json& json, const Statement& animation, const Statement& track) {
    track.accept(1);
    expectOnly(track, {"key"});
    const auto isShown = [&](const Statement& frame) {
        return frame.command == "frame" && frame.text(0) == track.text(0);
    };
    // A track is tied to its frame by name, so a misspelt name is reported at the track, instead
    // of ending up in the description.
    if (std::ranges::none_of(animation.block, isShown)) track.fail("there is no frame '" + track.text(0) + "'");
    json.key("keys").array([&] {
        for (const auto& key : track.block) {
            // The keys are told apart by address, so `key` has to stay a reference; a copy would
            // never equal the front of the block.
            const bool isFirst = &key == &track.block.front();
            json.object([&] { writeKey(json, key, isFirst ? frameName(animation, track.text(0)) : ""); });
        }
    });
}

void writeMovement(Json& json, const Statement& animation, const Statement& movement) {
    movement.accept(2, {"loop"});
    expectOnly(movement, {"track"});
    json.key("name").text(movement.text(0));
    json.key("duration").number(movement.number(1));
    json.key("loop").flag(movement.option("loop", 0) != 0);
    json.key("tracks").array([&] {
        for (const auto& track : movement.block) json.object([&] { writeTrack(json, animation, track); });
    });
}

void writeAnimation(Json& json, const Statement& animation) {
    json.key("size").numbers({animation.number(1), animation.number(2)});
    json.key("movements").array([&] {
        for (const auto& child : animation.block) {
            if (child.command == "movement") json.object([&] { writeMovement(json, animation, child); });
        }
    });
}

}  // namespace

FileContents renderSheet(const Statement& sheet) {
    sheet.accept(1);
    expectOnly(sheet, {"frame"});
    return renderFrames(sheet);
}

FileContents renderAnimation(const Statement& animation) {
    animation.accept(3, {"name"});
    expectOnly(animation, {"frame", "movement"});
    // Without the option, an animation is called after the last element of its path.
    const std::string name = animation.option("name", baseName(animation.text(0)));
    Json json;
    json.object([&] {
        json.key("animations").object([&] { json.key(name).object([&] { writeAnimation(json, animation); }); });
    });
    // The movements come before the frames, so a mistake in them is reported before any picture is
    // painted. Their description is still appended last, since the contents must follow the order
    // of the file endings: image, index, movements.
    FileContents files = renderFrames(animation);
    files.push_back(json.str());
    return files;
}

FileContents renderParticles(const Statement& particles) {
    particles.accept(1, {"image color count duration life speed angle spread gravity startSize endSize"});
    Json json;
    json.object([&] {
        // Only the options that the recipe gives are written; no defaults are filled in here.
        for (const auto& [key, value] : particles.options) {
            json.key(key);
            if (key == "image" || key == "color") {
                json.text(value.text);
            } else if (const auto pair = split(value.text, ','); pair.size() == 2) {
                json.numbers({particles.toNumber(pair[0]), particles.toNumber(pair[1])});
            } else {
                json.number(particles.toNumber(value.text));
            }
        }
    });
    return {json.str()};
}

}  // namespace artgen
