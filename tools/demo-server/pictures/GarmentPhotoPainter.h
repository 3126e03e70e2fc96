#pragma once

#include <string>

#include "tools/cairo/CairoPicture.h"
#include "tools/demo-server/pictures/WardrobePainter.h"

namespace tv::demo {

// Photos the desktop host's camera and album hand out: one garment laid flat on a plain,
// slightly noisy cloth, with a soft shadow, as a phone would take it. Their names start with
// "album-" so that the host offers them before the other fixture pictures.
class GarmentPhotoPainter {
public:
    static constexpr int kWidth = 1500;
    static constexpr int kHeight = 2000;
    static constexpr int kQuality = 85;

    struct Photo {
        const char* name;
        WardrobePainter::Garment garment;
        int variant;
        double red, green, blue;  // the cloth, 0..1
        unsigned seed;
    };

    // Writes every photo into the folder; false after the first that cannot be written.
    static bool writeAll(const std::string& folder);
    static void paint(CairoPicture& picture, const Photo& photo);

private:
    static void paintCloth(cairo_t* cr, const Photo& photo, int width, int height);
    static void paintNoise(cairo_t* cr, unsigned seed, int width, int height);
    static void paintGarment(CairoPicture& picture, const Photo& photo);
};

}  // namespace tv::demo
