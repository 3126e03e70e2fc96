#pragma once

namespace tv {

// How hard PNG writing works on the file's size.
//   Fast:    zlib level 1 and the "Sub" row filter on every row: about four times faster than
//            Compact, files up to about twice as large. For captures and screenshots, which are
//            written while the user waits and read back on this device.
//   Compact: zlib level 6 and libpng's adaptive choice of filter per row (libpng's defaults,
//            which every PNG was written with before): the size the server has always been sent.
//            For pictures that go up to the server (the cut-out garment and the cropped head),
//            where every byte is uploaded over a phone's network; level 9 would save another 7 %
//            at three times the time.
enum class PngCompression { Fast, Compact };

}  // namespace tv
