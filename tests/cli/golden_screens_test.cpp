// The screens of the demo installation against stored pictures. After an intended change of a
// screen, refresh them with SORAMINA_UPDATE_GOLDEN=1 (see README.md) and look at the new ones.
#include "cli/cli_run.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QTextStream>
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

namespace soramina {
namespace {

// One picture to render: name begins the stored file name, and arguments choose the screen and its
// options.
struct GoldenScreen
{
    const char* name;
    // Placed after "render" and before the size and output options when the command line is built.
    QStringList arguments;
};

// Each entry is rendered at both sizes in kSizes, giving 14 pictures with names such as
// "main_1920x1080.png".
const GoldenScreen kScreens[] = {
    {"main", {"--screen", "main"}},
    {"main_smoothed", {"--screen", "main", "--smoothed"}},
    {"tactics", {"--screen", "tactics"}},
    {"tactics_last_week", {"--screen", "tactics", "--last-week"}},
    {"trend_mode1", {"--screen", "trend", "--mode", "1"}},
    {"trend_mode2", {"--screen", "trend", "--mode", "2"}},
    {"trend_mode3", {"--screen", "trend", "--mode", "3"}},
};

const char* const kSizes[] = {"1920x1080", "1280x720"};
// The smallest screen the viewer supports, once per screen.
const GoldenScreen kSmallScreens[] = {
    {"main", {"--screen", "main"}},
    {"tactics", {"--screen", "tactics"}},
    {"trend_mode3", {"--screen", "trend", "--mode", "3"}},
};
const char* const kSmallSize = "800x600";

// Root mean square of the channel differences, 0..255; a different size counts as 255.
double RmsDifference(const QImage& a, const QImage& b)
{
    // Returning the top of the range means a size mismatch always fails the limit of 2.0 that the
    // test applies.
    if (a.size() != b.size())
        return 255;
    // Both pictures are converted so every pixel reads as one QRgb per scan line, whatever format
    // the PNG was loaded in; alpha takes no part in the sum.
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int row = 0; row < x.height(); ++row) {
        const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col) {
            const double dr = qRed(p[col]) - qRed(q[col]);
            const double dg = qGreen(p[col]) - qGreen(q[col]);
            const double db = qBlue(p[col]) - qBlue(q[col]);
            sum += dr * dr + dg * dg + db * db;
        }
    }
    // The mean is taken over three channels of every pixel. Example: in a 100x100 picture where
    // one pixel differs by 255 in red only, the sum is 65025, 65025 / 30000 is about 2.17, and the
    // result is about 1.47, still under 2.0.
    return std::sqrt(sum / (3.0 * x.width() * x.height()));
}

// Renders 17 pictures (7 screens at two sizes, plus 3 at the small size), then either compares
// each with its stored picture or, in update mode, stores it.
TEST(GoldenScreens, DemoScreensLookAsStored)
{
    // The demo installation is passed as --install-dir. Stored pictures come from the source tree,
    // so update mode writes into it.
    const QString demo = QStringLiteral(SORAMINA_BUILD_DIR "/demo");
    const QDir golden(QStringLiteral(SORAMINA_SOURCE_DIR "/tests/cli/golden"));
    const bool update = qEnvironmentVariableIsSet("SORAMINA_UPDATE_GOLDEN");
    // Rendered pictures go to a temporary directory that is removed along with it.
    QTemporaryDir dir;
    std::vector<std::pair<const GoldenScreen*, const char*>> pictures;
    for (const GoldenScreen& screen : kScreens) {
        for (const char* size : kSizes)
            pictures.emplace_back(&screen, size);
    }
    for (const GoldenScreen& screen : kSmallScreens)
        pictures.emplace_back(&screen, kSmallSize);
    for (const auto& [screen, size] : pictures) {
        const QString file = QStringLiteral("%1_%2.png").arg(screen->name, size);
        const QString out = dir.filePath(file);
        QString outText;
        QString errText;
        QTextStream outStream(&outText);
        QTextStream errStream(&errText);
        // Builds the same arguments as the command line: the install directory, then render with
        // the screen options, the size and the output path. Text written to outStream is not
        // checked.
        const int status = RunCli(QStringList {"--install-dir", demo, "render"} + screen->arguments
                + QStringList {"--screen-size", size, "--out", out},
            outStream, errStream);
        // QTextStream buffers its output, so errText holds the error text only after this flush.
        errStream.flush();
        // An ASSERT ends the whole test at the first failing picture, so the pictures after it are
        // not rendered.
        ASSERT_EQ(status, 0) << file.toStdString() << ": " << errText.toStdString();
        const QImage rendered(out);
        ASSERT_FALSE(rendered.isNull()) << file.toStdString();
        if (update) {
            // Update mode overwrites or creates the stored picture and skips the comparison.
            ASSERT_TRUE(rendered.save(golden.filePath(file), "PNG")) << file.toStdString();
            continue;
        }
        const QImage stored(golden.filePath(file));
        // A picture missing from the golden directory stops the test; a run in update mode creates
        // it.
        ASSERT_FALSE(stored.isNull()) << "no stored picture " << file.toStdString();
        // Small rendering noise is tolerated as long as the mean channel difference stays under 2
        // on the 0..255 scale.
        EXPECT_LT(RmsDifference(rendered, stored), 2.0) << file.toStdString();
    }
}

} // namespace
} // namespace soramina
