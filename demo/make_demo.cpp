// Builds the demo installation: the program directory with `driver`, the pictures and the
// advice texts, and below it a host data directory with the host type, 300 weekly dates and
// the weekly bars of two market indexes.
//
// make_demo OUTPUT_DIR SOURCE_DIR
#include "data/price_record.h"
#include "platform/sjis_fields.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <numbers>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace soramina {
namespace {

constexpr int kWeeks = 300;
const QDate kLastFriday(2026, 12, 25);

// The mood of the market over a run of weeks: weekly drift of the log price and a factor on
// the volatility. The story puts a strong rally, a crash, a second rally and a sharp fall into
// the last 150 weeks, so that the strategy index reaches its high and low zones there.
struct Regime
{
    int lastWeek;
    double drift;
    double volatility;
};

const Regime kRegimes[] = {
    {30, 0.002, 1.0},
    {70, -0.004, 1.1},
    {90, 0.001, 0.8},
    {130, 0.007, 0.9},
    {150, 0.001, 0.8},
    {165, 0.012, 0.5},
    {172, -0.010, 1.4},
    {180, -0.030, 1.2},
    {200, 0.008, 1.2},
    {215, -0.005, 1.0},
    {240, 0.003, 0.9},
    {255, 0.013, 0.5},
    {270, 0.000, 1.0},
    {280, -0.025, 1.3},
    {kWeeks, 0.006, 0.9},
};

// Weeks that show the loader's repairs: an empty week (filled from the week before) and a
// week with prices but no volume (given the volume floor).
constexpr int kEmptyWeek = 200;
constexpr int kNoVolumeWeek = 260;

constexpr double kLowBound = 20000;
constexpr double kHighBound = 40000;

class Fail : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Standard normal numbers from a fixed engine, the same on every platform.
class Normal
{
public:
    explicit Normal(std::uint64_t seed)
        : engine_(seed)
    { }

    double next()
    {
        const double u1 = uniform();
        const double u2 = uniform();
        return std::sqrt(-2.0 * std::log(u1)) * std::cos(2.0 * std::numbers::pi * u2);
    }

private:
    // In (0, 1]: 53 random bits.
    double uniform() { return (double(engine_() >> 11) + 1.0) / 9007199254740992.0; }

    std::mt19937_64 engine_;
};

const Regime& RegimeOf(int week)
{
    for (const Regime& regime : kRegimes) {
        if (week <= regime.lastWeek)
            return regime;
    }
    return kRegimes[std::size(kRegimes) - 1];
}

double Cents(double price)
{
    return std::round(price * 100.0) / 100.0;
}

// A random walk of the log price whose volatility clusters (each week's shock feeds the next
// week's variance), kept inside the index's range by a pull back from its edges.
std::vector<PriceRecord> MarketIndex(std::uint64_t seed, double start, double baseVolume)
{
    Normal normal(seed);
    constexpr double longRunVariance = 0.022 * 0.022;
    double variance = longRunVariance;
    double shock = 0;
    double close = start;
    std::vector<PriceRecord> weeks;
    for (int week = 1; week <= kWeeks; ++week) {
        const Regime& regime = RegimeOf(week);
        variance = 0.08 * longRunVariance + 0.12 * shock * shock + 0.80 * variance;
        const double sigma = std::sqrt(variance) * regime.volatility;
        double drift = regime.drift;
        if (close > 0.92 * kHighBound)
            drift -= 0.02 * (close / (0.92 * kHighBound) - 1.0) * 50;
        if (close < 1.15 * kLowBound)
            drift += 0.02 * (1.15 * kLowBound / close - 1.0) * 50;
        shock = sigma * normal.next();
        const double open = Cents(close * std::exp(0.2 * sigma * normal.next()));
        close = Cents(
            std::clamp(close * std::exp(drift + shock), kLowBound * 1.01, kHighBound * 0.99));
        const double high
            = Cents(std::max(open, close) * std::exp(0.35 * sigma * std::fabs(normal.next())));
        const double low
            = Cents(std::min(open, close) * std::exp(-0.35 * sigma * std::fabs(normal.next())));
        const double activity = 1.0 + 2.5 * std::fabs(shock) / std::sqrt(longRunVariance) / 4.0;
        const double volume
            = std::round(baseVolume * activity * std::exp(0.25 * normal.next()) * 10.0) / 10.0;
        weeks.push_back({float(open), float(high), float(low), float(close), volume, 0});
    }
    weeks[kEmptyWeek - 1] = {};
    weeks[kNoVolumeWeek - 1].volume = 0;
    return weeks;
}

void WriteFile(const QString& path, const QByteArray& bytes)
{
    if (!QDir().mkpath(QFileInfo(path).path()))
        throw Fail("cannot make the directory of " + path.toStdString());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw Fail("cannot write " + path.toStdString());
}

QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Fail("cannot read " + path.toStdString());
    return file.readAll();
}

QByteArray Cp932(const QString& text, const QString& source)
{
    bool ok = false;
    const QByteArray bytes = EncodeCp932(text, &ok);
    if (ok)
        return bytes;
    int line = 1;
    for (const QChar ch : text) {
        if (ch == QLatin1Char('\n'))
            ++line;
        EncodeCp932(QString(ch), &ok);
        if (!ok && !ch.isSurrogate()) {
            char code[16];
            std::snprintf(code, sizeof code, "U+%04X", unsigned(ch.unicode()));
            throw Fail(source.toStdString() + " line " + std::to_string(line) + ": the character "
                + code + " cannot be written in the Japanese code page CP932");
        }
    }
    throw Fail(
        source.toStdString() + ": a character outside the basic plane cannot be written in CP932");
}

QByteArray Weeks(const std::vector<PriceRecord>& weeks)
{
    QByteArray bytes;
    for (const PriceRecord& week : weeks)
        bytes += EncodePriceRecord(week);
    return bytes;
}

// YYMMDD of the 300 Fridays up to the last one, one per line as the host writes them.
QByteArray WeeklyDates()
{
    QByteArray bytes;
    for (int week = 1; week <= kWeeks; ++week) {
        const QDate d = kLastFriday.addDays(7 * (week - kWeeks));
        bytes += QByteArray::number((d.year() % 100) * 10000 + d.month() * 100 + d.day()) + "\r\n";
    }
    return bytes;
}

void WriteHostData(const QString& dataDir)
{
    WriteFile(dataDir + "COMTYPE.TBL", "4\r\n");
    WriteFile(dataDir + "date.wek", WeeklyDates());
    WriteFile(dataDir + "w/1/w1004", Weeks(MarketIndex(1004, 28500, 1850)));
    WriteFile(dataDir + "w/1/w1001", Weeks(MarketIndex(1001, 27200, 1210)));
}

void CopyPictures(const QString& sourceDir, const QString& outputDir)
{
    const QDir files(sourceDir + "/files");
    for (const QString& name : files.entryList(QDir::Files))
        WriteFile(outputDir + "/" + name, ReadFile(files.filePath(name)));
}

// UTF-8 sources of the advice texts become CP932 files with Windows line ends.
void ConvertAdvice(const QString& sourceDir, const QString& outputDir)
{
    const QDir advice(sourceDir + "/advice");
    for (const QString& name : advice.entryList(QDir::Files)) {
        if (!name.endsWith(QLatin1String(".TXT"), Qt::CaseInsensitive))
            continue;
        const QString source = advice.filePath(name);
        QStringDecoder utf8(QStringDecoder::Utf8);
        QString text = utf8.decode(ReadFile(source));
        if (utf8.hasError())
            throw Fail(source.toStdString() + " is not UTF-8 text");
        if (text.startsWith(QChar(0xFEFF)))
            text.remove(0, 1);
        text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
        WriteFile(outputDir + "/" + name, Cp932(text, source));
    }
}

void MakeDemo(const QString& outputDir, const QString& sourceDir)
{
    const QString dataDir = QDir(outputDir).absolutePath() + "/hostdata/";
    WriteHostData(dataDir);
    WriteFile(outputDir + "/driver", Cp932(dataDir + "\r\n", outputDir + "/driver"));
    CopyPictures(sourceDir, outputDir);
    ConvertAdvice(sourceDir, outputDir);
}

} // namespace
} // namespace soramina

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_demo OUTPUT_DIR SOURCE_DIR\n");
        return 2;
    }
    try {
        soramina::MakeDemo(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]));
    } catch (const soramina::Fail& failure) {
        std::fprintf(stderr, "make_demo: %s\n", failure.what());
        return 1;
    }
    return 0;
}
