// The render command: the viewer's screens as PNG pictures.
#include "cli/cli_run.h"
#include "data/market_data.h"

#include "support/host_fixture.h"

#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace soramina {
namespace {

// Status starts at -1, so a run that never set it fails both the 0 and the 1 checks.
struct Rendered
{
    int status = -1;
    QString out;
    QString err;
};

// Global options are placed after --install-dir and before the word render, and the command's own
// arguments after it; output and errors are collected into strings rather than the console.
Rendered Render(
    const HostFixture& host, const QStringList& arguments, const QStringList& options = {})
{
    Rendered result;
    QTextStream out(&result.out);
    QTextStream err(&result.err);
    result.status = RunCli(
        QStringList {QStringLiteral("--install-dir"), host.programDir()} + options
            + QStringList {QStringLiteral("render")} + arguments,
        out, err);
    // QTextStream buffers, so without these flushes the strings could still be missing text when
    // they are compared.
    out.flush();
    err.flush();
    return result;
}

TEST(CliRender, MainScreenAtTheChosenScreenSize)
{
    HostFixture host;
    // 200 bars is enough for every screen rendered here; the faults test uses 149, which is too
    // few.
    host.writeInstallation(200);
    QTemporaryDir dir;
    const QString plain = dir.filePath("main.png");
    const QString smoothed = dir.filePath("smoothed.png");

    // An explicit --screen-size fixes the window size, so the picture size can be checked exactly.
    Rendered result
        = Render(host, {"--screen", "main", "--screen-size", "1024x768", "--out", plain});
    ASSERT_EQ(result.status, 0) << result.err.toStdString();
    // On success the only output is the path written, followed by one newline.
    EXPECT_EQ(result.out, plain + "\n");
    // 1024 × 0.92 = 942.08 and 768 × 0.85 = 652.8; the expected 942 × 653 means each side is
    // rounded to the nearest pixel, since truncating would give 652.
    const QImage image(plain);
    // The main window is 0.92 x 0.85 of the screen.
    EXPECT_EQ(image.size(), QSize(942, 653));

    // With no --screen-size the main screen comes out 1766 × 918, the same size the trend screens
    // are rendered at below.
    result = Render(host, {"--screen", "main", "--smoothed", "--out", smoothed});
    ASSERT_EQ(result.status, 0) << result.err.toStdString();
    const QImage overlaid(smoothed);
    EXPECT_EQ(overlaid.size(), QSize(1766, 918));
    // The scan stops at the first pure red pixel; a smoothed picture must contain at least one.
    bool lightRed = false;
    for (int y = 0; y < overlaid.height() && !lightRed; ++y)
        for (int x = 0; x < overlaid.width() && !lightRed; ++x)
            lightRed = overlaid.pixelColor(x, y) == QColor(255, 0, 0);
    EXPECT_TRUE(lightRed);
}

TEST(CliRender, OtherScreensAreReachedFromTheMainScreen)
{
    HostFixture host;
    host.writeInstallation(200);
    QTemporaryDir dir;
    // Every tactics variant is 1766 × 950 and every trend mode is 1766 × 918, so these flags
    // change content, never size.
    const struct
    {
        QStringList arguments;
        QSize size;
    } cases[] = {
        {{"--screen", "tactics"}, QSize(1766, 950)},
        {{"--screen", "tactics", "--last-week"}, QSize(1766, 950)},
        {{"--screen", "trend"}, QSize(1766, 918)},
        {{"--screen", "trend", "--mode", "1"}, QSize(1766, 918)},
        {{"--screen", "trend", "--mode", "2"}, QSize(1766, 918)},
    };
    for (const auto& c : cases) {
        // The same path is reused, but status is asserted first, so a stale file from an earlier
        // case is never measured.
        const QString out = dir.filePath("screen.png");
        const Rendered result = Render(host, c.arguments + QStringList {"--out", out});
        ASSERT_EQ(result.status, 0) << result.err.toStdString();
        EXPECT_EQ(QImage(out).size(), c.size) << c.arguments.join(' ').toStdString();
    }
    // Mode 4 is refused with exactly one line on standard error, and no picture is left behind.
    const Rendered badMode
        = Render(host, {"--screen", "trend", "--mode", "4", "--out", dir.filePath("bad.png")});
    EXPECT_EQ(badMode.status, 1);
    EXPECT_EQ(badMode.err.count('\n'), 1) << badMode.err.toStdString();
    EXPECT_FALSE(QFile::exists(dir.filePath("bad.png")));
}

TEST(CliRender, IndexCodeChoosesTheIndexTheScreensShow)
{
    HostFixture host;
    host.writeInstallation(200);
    QTemporaryDir dir;
    const QString own = dir.filePath("own.png");
    const QString other = dir.filePath("other.png");

    // Only the host type's index 1004 is installed: 1001 is looked for, and missing.
    Rendered result = Render(host, {"--screen", "main", "--out", other}, {"--index-code", "1001"});
    EXPECT_EQ(result.status, 1);
    EXPECT_TRUE(result.err.contains("w1001")) << result.err.toStdString();

    // The 1001 prices are the steady bars at half scale, so a tactics picture drawn from them has
    // to differ from one drawn from 1004.
    std::vector<PriceRecord> halved = HostFixture::SteadyBars(200);
    for (PriceRecord& r : halved) {
        r.open /= 2;
        r.high /= 2;
        r.low /= 2;
        r.close /= 2;
    }
    host.writePrices(1001, halved);
    ASSERT_EQ(Render(host, {"--screen", "tactics", "--out", own}).status, 0);
    result = Render(host, {"--screen", "tactics", "--out", other}, {"--index-code", "1001"});
    ASSERT_EQ(result.status, 0) << result.err.toStdString();
    EXPECT_NE(QImage(own), QImage(other));
}

TEST(CliRender, FaultsAreOneLineOnStandardError)
{
    HostFixture host;
    host.writeInstallation(149);
    QTemporaryDir dir;
    const QString out = dir.filePath("main.png");
    const QStringList faults[] = {
        {"--screen", "main", "--out", out}, // too few bars
        {"--screen", "nowhere", "--out", out},
        {"--screen", "main"},
        {"--screen", "main", "--screen-size", "1024", "--out", out},
        {"--screen", "main", "--bold", "--out", out},
    };
    for (const QStringList& arguments : faults) {
        const Rendered result = Render(host, arguments);
        EXPECT_EQ(result.status, 1) << arguments.join(' ').toStdString();
        EXPECT_EQ(result.err.count('\n'), 1) << result.err.toStdString();
    }
    // TooFewBarsMessage may contain CR LF line breaks; only its first line is searched for,
    // because standard error holds one line.
    EXPECT_TRUE(Render(host, {"--screen", "main", "--out", out})
                    .err.contains(TooFewBarsMessage().split("\r\n").front()));
    // Every fault case shares this path, so its absence shows that none of them wrote a picture.
    EXPECT_FALSE(QFile::exists(out));
}

} // namespace
} // namespace soramina
