/*
 * Makes JPEGs that look like photos of a garment lying on cloth. For each table entry writeAll
 * creates a picture, has paint fill it and stops at the first failure. The layers go cloth, grain,
 * shadow, garment, so the grain marks the cloth but not the garment. The garment itself comes from
 * WardrobePainter, drawn on its own transparent picture and then scaled into the photo.
 */
#include "tools/demo-server/pictures/GarmentPhotoPainter.h"

#include <cstdint>
#include <cstdio>
#include <random>

#include "tools/demo-server/pictures/JpegWriter.h"

namespace tv::demo {
namespace {

constexpr int kNoiseTile = 256;
// How much the cloth's grain varies, in 0..255 steps either way.
constexpr int kNoiseAmplitude = 7;
constexpr double kGarmentShare = 0.72;  // of the photo's width

}  // namespace

bool GarmentPhotoPainter::writeAll(const std::string& folder) {
    // Each row holds the file name, garment, variant, cloth colour as red, green and blue from 0
    // to 1, and the seed of the grain.
    const Photo photos[] = {
        {"album-garment-1.jpg", WardrobePainter::Garment::Top, 0, 0.93, 0.92, 0.89, 11},
        {"album-garment-2.jpg", WardrobePainter::Garment::Skirt, 1, 0.84, 0.88, 0.93, 23},
        {"album-garment-3.jpg", WardrobePainter::Garment::Trousers, 0, 0.95, 0.90, 0.86, 37},
    };
    for (const Photo& photo : photos) {
        CairoPicture picture(kWidth, kHeight, CairoPicture::Format::kOpaque);
        if (!picture.isValid()) return false;
        paint(picture, photo);
        const std::string path = folder + "/" + photo.name;
        if (!JpegWriter::write(path, picture, kQuality)) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return false;
        }
    }
    return true;
}

void GarmentPhotoPainter::paint(CairoPicture& picture, const Photo& photo) {
    cairo_t* cr = picture.context();
    paintCloth(cr, photo, picture.width(), picture.height());
    paintNoise(cr, photo.seed, picture.width(), picture.height());
    paintGarment(picture, photo);
}

// The cloth is lit a little more at the top than at the bottom.
void GarmentPhotoPainter::paintCloth(cairo_t* cr, const Photo& photo, int, int height) {
    cairo_pattern_t* light = cairo_pattern_create_linear(0, 0, 0, height);
    cairo_pattern_add_color_stop_rgb(light, 0, photo.red, photo.green, photo.blue);
    cairo_pattern_add_color_stop_rgb(light, 1, photo.red * 0.95, photo.green * 0.95,
                                     photo.blue * 0.95);
    cairo_set_source(cr, light);
    cairo_paint(cr);
    // The context holds its own reference to its source, so this only gives up ours.
    cairo_pattern_destroy(light);
}

// A tile of grey grain, repeated over the photo: lighter and darker specks around mid grey.
void GarmentPhotoPainter::paintNoise(cairo_t* cr, unsigned seed, int, int) {
    cairo_surface_t* tile = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kNoiseTile, kNoiseTile);
    // Without a tile the photo simply keeps its plain cloth; the error surface still has to be
    // destroyed.
    if (cairo_surface_status(tile) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(tile);
        return;
    }
    cairo_surface_flush(tile);
    // A fixed seed repeats the same grain on each run. Another standard library may spread the
    // numbers differently and so give other specks.
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> grain(-kNoiseAmplitude, kNoiseAmplitude);
    unsigned char* data = cairo_image_surface_get_data(tile);
    const int stride = cairo_image_surface_get_stride(tile);
    for (int y = 0; y < kNoiseTile; ++y) {
        // The stride counts bytes, so the row is found on the byte pointer before the cast to
        // pixels.
        auto* row = reinterpret_cast<uint32_t*>(data + y * stride);
        for (int x = 0; x < kNoiseTile; ++x) {
            const int value = grain(random);
            // Premultiplied: white specks brighten, black ones darken, each faintly.
            const uint32_t alpha = static_cast<uint32_t>(value < 0 ? -value : value) * 3;
            // No channel may exceed alpha in this format. A value of 5 gives alpha 15 and level
            // 15, a faint white; -5 gives alpha 15 and level 0, a faint black; 0 stays
            // transparent. The strongest alpha is 7 * 3 = 21 of 255.
            const uint32_t level = value < 0 ? 0 : alpha;
            row[x] = (alpha << 24) | (level << 16) | (level << 8) | level;
        }
    }
    // Cairo must be told that the pixels were changed behind its back, or it may use stale
    // contents.
    cairo_surface_mark_dirty(tile);
    cairo_pattern_t* pattern = cairo_pattern_create_for_surface(tile);
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_REPEAT);
    cairo_set_source(cr, pattern);
    cairo_paint(cr);
    cairo_pattern_destroy(pattern);
    cairo_surface_destroy(tile);
}

// The garment of the fixtures, scaled up and centred, over a blurred-looking shadow.
void GarmentPhotoPainter::paintGarment(CairoPicture& picture, const Photo& photo) {
    CairoPicture garment(WardrobePainter::kGarmentWidth, WardrobePainter::kGarmentHeight,
                         CairoPicture::Format::kWithAlpha);
    if (!garment.isValid()) return;
    WardrobePainter::paintGarment(garment, photo.garment, photo.variant);
    // Borrowed from the context without a new reference, so it is not destroyed here and is good
    // only while garment lives.
    cairo_surface_t* surface = cairo_get_target(garment.context());
    cairo_surface_flush(surface);
    cairo_t* cr = picture.context();
    // The scale comes from the width alone. With a photo 1000 wide and a garment 360 wide it would
    // be 720 / 360 = 2, leaving 140 on either side.
    const double scale = picture.width() * kGarmentShare / WardrobePainter::kGarmentWidth;
    const double left = (picture.width() - WardrobePainter::kGarmentWidth * scale) / 2;
    const double top = (picture.height() - WardrobePainter::kGarmentHeight * scale) / 2;
    // Six faint copies, shifted from (24, 36) down to (4, 6) photo pixels, add up to the shadow:
    // about 19 percent black where all overlap, less towards the edge.
    for (int ring = 6; ring >= 1; --ring) {
        cairo_save(cr);
        cairo_translate(cr, left + ring * 4, top + ring * 6);
        cairo_scale(cr, scale, scale);
        cairo_set_source_rgba(cr, 0, 0, 0, 0.035);
        // Only the garment's alpha counts here, so its shape is filled with the black set above,
        // whatever its colours.
        cairo_mask_surface(cr, surface, 0, 0);
        cairo_restore(cr);
    }
    cairo_save(cr);
    cairo_translate(cr, left, top);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, surface, 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
}

}  // namespace tv::demo
