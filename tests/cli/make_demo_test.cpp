// The demo generator run on small sources of its own.
#include "support/qt_printers.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace soramina {
namespace {

// Each test gets its own temporary root, holding source/advice and source/files as the generator's
// input and out as its output.
class MakeDemoTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Without a temporary directory there is nowhere to write, so the test stops here.
        ASSERT_TRUE(root_.isValid());
        ASSERT_TRUE(QDir(root_.path()).mkpath(QStringLiteral("source/advice")));
        ASSERT_TRUE(QDir(root_.path()).mkpath(QStringLiteral("source/files")));
    }

    // name is relative to source/, for example "advice/OTG_KISU.TXT". Its subdirectory must
    // already exist, which SetUp ensures.
    void writeSource(const QString& name, const QByteArray& bytes)
    {
        QFile file(root_.filePath(QStringLiteral("source/") + name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // Yields "<missing>" for a file that cannot be opened, so a failed comparison shows that
    // marker instead of empty bytes.
    QByteArray output(const QString& name)
    {
        QFile file(root_.filePath(QStringLiteral("out/") + name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    // Runs the built make_demo with the output directory first and the source directory second. It
    // returns the exit code, or -1 if the program never starts or is still running after 60
    // seconds.
    int run(QByteArray* err = nullptr)
    {
        QProcess process;
        process.start(QStringLiteral(SORAMINA_BUILD_DIR "/demo-build/make_demo"),
            {root_.filePath(QStringLiteral("out")), root_.filePath(QStringLiteral("source"))});
        if (!process.waitForFinished(60000))
            return -1;
        // Standard error is read only after the process has finished.
        if (err)
            *err = process.readAllStandardError();
        return process.exitCode();
    }

    QTemporaryDir root_;
};

TEST_F(MakeDemoTest, ConvertsAdviceCopiesPicturesAndWritesTheHostData)
{
    // The source is UTF-8 with a byte order mark and LF line ends.
    writeSource(QStringLiteral("advice/OTG_KISU.TXT"), "\xef\xbb\xbf\"買い\",ｿﾗ～\n二\n");
    writeSource(QStringLiteral("advice/notes.md"), "not advice");
    writeSource(QStringLiteral("files/title5.BMP"), QByteArray("BM\x00\xff", 4));
    ASSERT_EQ(run(), 0);
    // The expected bytes are the same text in the code page, with no byte order mark and each line
    // ended by CR LF.
    EXPECT_EQ(output(QStringLiteral("OTG_KISU.TXT")),
        QByteArray("\"\x94\x83\x82\xa2\",\xbf\xd7\x81\x60\r\n\x93\xf1\r\n"));
    // Pictures are copied byte for byte, including the NUL and 0xFF bytes.
    EXPECT_EQ(output(QStringLiteral("title5.BMP")), QByteArray("BM\x00\xff", 4));
    // Only the advice text is taken over; the Markdown file is left out.
    EXPECT_FALSE(QFile::exists(root_.filePath(QStringLiteral("out/notes.md"))));
    const QString dataDir = root_.filePath(QStringLiteral("out/hostdata/"));
    // The driver file names the output's hostdata directory, with its trailing separator, in the
    // local file name encoding, followed by CR LF.
    EXPECT_EQ(output(QStringLiteral("driver")), QFile::encodeName(dataDir) + "\r\n");
    EXPECT_EQ(output(QStringLiteral("hostdata/COMTYPE.TBL")), QByteArray("4\r\n"));
    EXPECT_TRUE(output(QStringLiteral("hostdata/date.wek")).endsWith("261218\r\n261225\r\n"));
    // Both price files are generated with 300 times 26 bytes, that is 7800 bytes.
    EXPECT_EQ(output(QStringLiteral("hostdata/w/1/w1004")).size(), 300 * 26);
    EXPECT_EQ(output(QStringLiteral("hostdata/w/1/w1001")).size(), 300 * 26);
}

TEST_F(MakeDemoTest, RefusesACharacterOutsideTheCodePage)
{
    // The second line holds a character the code page cannot store; the expected message names it
    // as U+301C.
    writeSource(QStringLiteral("advice/OTG_GUSU.TXT"), "ok\n\xe6\xb3\xa2\xe3\x80\x9c\n");
    QByteArray err;
    // The generator fails with exit code 1 and names the file, the line and the code point on
    // standard error.
    EXPECT_EQ(run(&err), 1);
    EXPECT_TRUE(err.contains("OTG_GUSU.TXT line 2: the character U+301C cannot be written"))
        << err.toStdString();
}

} // namespace
} // namespace soramina
