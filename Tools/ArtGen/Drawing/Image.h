#pragma once

#include <cairo.h>
#include <cstdint>
#include <memory>
#include <string>

namespace artgen {

template <auto Destroy>
struct Destroyer {
    void operator()(auto* object) const { Destroy(object); }
};
using Surface = std::unique_ptr<cairo_surface_t, Destroyer<cairo_surface_destroy>>;
using Context = std::unique_ptr<cairo_t, Destroyer<cairo_destroy>>;
using Pattern = std::unique_ptr<cairo_pattern_t, Destroyer<cairo_pattern_destroy>>;
using Path = std::unique_ptr<cairo_path_t, Destroyer<cairo_path_destroy>>;

// Restores a context's transformation, clip and source at the end of the scope.
class SavedState {
public:
    explicit SavedState(cairo_t* cr) : m_cr(cr) { cairo_save(cr); }
    ~SavedState() { cairo_restore(m_cr); }
    SavedState(const SavedState&) = delete;
    SavedState& operator=(const SavedState&) = delete;

private:
    cairo_t* m_cr;
};

// Transparent pixels with a context that draws on them.
class Image {
public:
    Image(int width, int height);

    int width() const { return cairo_image_surface_get_width(surface()); }
    int height() const { return cairo_image_surface_get_height(surface()); }
    cairo_surface_t* surface() const { return m_surface.get(); }
    cairo_t* context() const { return m_context.get(); }

    // Premultiplied ARGB.
    const uint32_t* row(int y) const;

    std::string toPng() const;
    std::string toJpeg() const;

private:
    Surface m_surface;
    Context m_context;
};

}  // namespace artgen
