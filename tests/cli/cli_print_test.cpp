/*
 * Runs the print command in this process against a HostFixture installation, with the working
 * directory switched to a temporary folder so that relative --pdf names land there. Each written
 * PDF is checked with the external pdfinfo tool for its page count and paper size. Refused
 * arguments must leave exactly one line on standard error and no file.
 */
#include "cli/cli_run.h"

#include "cli/cli_output.h"
#include "data/market_data.h"
#include "support/host_fixture.h"
#include "support/qt_printers.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace soramina {
namespace {

// soramina-cli print in this process, started in a folder of its own.
class CliPrintTest : public ::testing::Test
{
protected:
    // previous_ is initialized before this body runs, so it holds the folder that was current
    // before the switch. The destructor restores that folder before output_ is destroyed.
    CliPrintTest() { QDir::setCurrent(output_.path()); }
    ~CliPrintTest() override { QDir::setCurrent(previous_); }

    // Prepends --install-dir and the print command to the given arguments. Only err is flushed
    // before the status is returned.
    int run(const QStringList& arguments)
    {
        QTextStream out(&out_);
        QTextStream err(&err_);
        const int status = RunCli(QStringList {QStringLiteral("--install-dir"), host_.programDir(),
                                      QStringLiteral("print")}
                + arguments,
            out, err);
        err.flush();
        return status;
    }

    // pdfinfo's report of a file the tool wrote.
    QString pdfInfo(const QString& name) const
    {
        QProcess process;
        process.start(QStringLiteral("pdfinfo"), {output_.filePath(name)});
        // Waits at most 30 seconds; if pdfinfo is absent or too slow, the report is empty and the
        // checks on it fail.
        process.waitForFinished(30000);
        return QString::fromLocal8Bit(process.readAllStandardOutput());
    }

    HostFixture host_;
    QTemporaryDir output_;
    QString previous_ = QDir::currentPath();
    QString out_;
    QString err_;
};

TEST_F(CliPrintTest, WritesEachPageAsOneA4PortraitPageIntoTheCallersFolder)
{
    host_.writeInstallation(300);
    for (const QStringList& arguments : {
             QStringList {"--page", "main", "--pdf", "main.pdf"},
             QStringList {"--page", "main", "--smoothed", "--screen-size", "1024x768", "--pdf",
                 "smoothed.pdf"},
             QStringList {"--page", "trend", "--pdf", "trend.pdf"},
         }) {
        ASSERT_EQ(run(arguments), 0) << err_.toStdString();
        const QString info = pdfInfo(arguments.last());
        EXPECT_TRUE(info.contains(QStringLiteral("Pages:           1\n"))) << info.toStdString();
        // 595 x 842 points is A4 with the width smaller than the height, which means portrait.
        EXPECT_TRUE(info.contains(QStringLiteral("595 x 842 pts (A4)"))) << info.toStdString();
    }
}

TEST_F(CliPrintTest, RefusesBadArgumentsWithOneLine)
{
    host_.writeInstallation(300);
    for (const QStringList& arguments : {
             QStringList {"--page", "tactics", "--pdf", "x.pdf"},
             QStringList {"--page", "main"},
             QStringList {"--pdf", "x.pdf"},
             QStringList {"--page", "main", "--screen-size", "1920", "--pdf", "x.pdf"},
             QStringList {"--page", "main", "--pdf", "no/such/folder/x.pdf"},
         }) {
        // Cleared for each case, so the newline count covers that case alone.
        err_.clear();
        EXPECT_EQ(run(arguments), 1) << arguments.join(' ').toStdString();
        EXPECT_EQ(err_.count(QLatin1Char('\n')), 1) << err_.toStdString();
    }
    // None of the refused cases, including those that name x.pdf, may leave that file behind.
    EXPECT_FALSE(QFile::exists(output_.filePath(QStringLiteral("x.pdf"))));
}

TEST_F(CliPrintTest, NeedsAWindowOfBars)
{
    // An installation of 120 bars is too short for the trend page; the expected text is
    // TooFewBarsMessage after OneLine.
    host_.writeInstallation(120);
    EXPECT_EQ(run({"--page", "trend", "--pdf", "x.pdf"}), 1);
    EXPECT_EQ(err_.trimmed(), OneLine(TooFewBarsMessage()));
}

} // namespace
} // namespace soramina
