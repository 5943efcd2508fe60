// A picture of the program directory (startup3.jpg, bgimaged.gif, title5.BMP, SAMURAI5.BMP):
// the bytes decoded from memory as the picture reader decodes them, by their content whatever
// the name says, and the picture converted as drawing it converts it. The file handling is
// fuzzed with `driver`.
#include "fuzz_support.h"

#include "platform/picture_file.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    soramina::KeepSanitizerReportsOnStandardError();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace soramina;
    const QImage picture = PictureFromBytes(FuzzBytes(data, size, kPictureReadLimit));
    if (picture.isNull())
        return 0;
    if (picture.width() <= 0 || picture.height() <= 0) {
        std::fprintf(stderr, "a picture without pixels\n");
        std::abort();
    }
    const QImage converted = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (converted.size() != picture.size()) {
        std::fprintf(stderr, "a picture that changes its size when converted\n");
        std::abort();
    }
    return 0;
}
