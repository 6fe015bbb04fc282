/*
 * Pairs a transparent pixel surface with a cairo context and hands the result out as rows of
 * pixels or as PNG or JPEG bytes. Reading rows flushes the drawing done through the context first.
 */
#include "Tools/ArtGen/Drawing/Image.h"

#include <jpeglib.h>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace artgen {

// The context is made from the surface, so m_surface has to be declared before m_context.
Image::Image(int width, int height)
    : m_surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)), m_context(cairo_create(surface())) {
    cairo_set_line_join(context(), CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(context(), CAIRO_LINE_CAP_ROUND);
}

const uint32_t* Image::row(int y) const {
    cairo_surface_flush(surface());
    // Stepping by the width works because ARGB32 rows have no padding. The row must lie within the
    // image.
    return reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface())) + y * width();
}

std::string Image::toPng() const {
    // Cairo delivers the PNG in pieces, which are joined here.
    const auto append = [](void* bytes, const unsigned char* data, unsigned length) {
        static_cast<std::string*>(bytes)->append(reinterpret_cast<const char*>(data), length);
        return CAIRO_STATUS_SUCCESS;
    };
    std::string bytes;
    cairo_surface_write_to_png_stream(surface(), append, &bytes);
    return bytes;
}

std::string Image::toJpeg() const {
    constexpr int kQuality = 93;
    jpeg_error_mgr errors{};
    jpeg_compress_struct jpeg{};
    jpeg.err = jpeg_std_error(&errors);
    jpeg_create_compress(&jpeg);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&jpeg, &buffer, &size);
    jpeg.image_width = width();
    jpeg.image_height = height();
    jpeg.input_components = 3;
    jpeg.in_color_space = JCS_RGB;
    // The defaults depend on the colour space set above and would overwrite a quality set earlier.
    jpeg_set_defaults(&jpeg);
    jpeg_set_quality(&jpeg, kQuality, TRUE);
    jpeg_start_compress(&jpeg, TRUE);
    std::vector<JSAMPLE> samples(width() * 3);
    for (int y = 0; y < height(); ++y) {
        const uint32_t* pixels = row(y);
        // Sample 4 is the green of pixel 1: shift 16 - 8 = 8. Alpha is dropped, so transparent
        // pixels come out black.
        for (size_t i = 0; i < samples.size(); ++i) samples[i] = JSAMPLE(pixels[i / 3] >> (16 - 8 * (i % 3)));
        JSAMPROW line = samples.data();
        jpeg_write_scanlines(&jpeg, &line, 1);
    }
    jpeg_finish_compress(&jpeg);
    jpeg_destroy_compress(&jpeg);
    std::string bytes(reinterpret_cast<const char*>(buffer), size);
    // The buffer was allocated by libjpeg and belongs to the caller.
    std::free(buffer);
    return bytes;
}

}  // namespace artgen
