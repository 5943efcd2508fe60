/*
 * Shared helpers for the fuzz targets. They provide a process-wide scratch directory created on
 * first use, inputs capped at a read limit without copying, and checks that abort when an array
 * cell is not finite. They also load fuzzed price bytes onto a fixed set of dates. Every failure
 * prints to standard error and aborts, so the fuzzer records it as a crash.
 */
#include "fuzz_support.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include <fcntl.h>

// Defined by the sanitizers' runtime where one is linked in.
extern "C" void __sanitizer_set_report_fd(void* fd) __attribute__((weak));

namespace soramina {
namespace {

QTemporaryDir& Root()
{
    // Static, so the directory is made once and lives until the process exits.
    static QTemporaryDir root;
    if (!root.isValid()) {
        std::fprintf(stderr, "cannot make a scratch directory\n");
        std::abort();
    }
    return root;
}

template <typename Cells> void RequireFiniteCells(const char* what, const Cells& cells)
{
    for (std::size_t slot = 0; slot < cells.size(); ++slot) {
        if (!std::isfinite(cells[slot])) {
            std::fprintf(stderr, "%s[%zu] is not finite\n", what, slot);
            std::abort();
        }
    }
}

// The same code names both the dated market and the price file path, so the two always match.
constexpr float kIndexCode = 1004;

// The market with 300 weekly dates, Fridays from 2018-03-02 on, loaded once.
MarketData DatedMarket()
{
    // One YYMMDD line per slot, with Windows line ends; week 0 gives 180302.
    QByteArray text;
    for (int week = 0; week < kBarSlots; ++week) {
        const QDate date = QDate(2018, 3, 2).addDays(7 * week);
        text += QByteArray::number(date.year() % 100 * 10000 + date.month() * 100 + date.day());
        text += "\r\n";
    }
    MarketData market;
    market.indexCode = kIndexCode;
    if (!BarDatesFromBytes(text, DateFileName(DataPeriod::Week), market).ok) {
        std::fprintf(stderr, "the fixed dates do not load\n");
        std::abort();
    }
    return market;
}

} // namespace

void KeepSanitizerReportsOnStandardError()
{
    // The weak declaration resolves to null when no sanitizer runtime is linked, and then nothing
    // is done.
    if (!__sanitizer_set_report_fd)
        return;
    // Duplicates descriptor 2 onto a descriptor of 3 or more with close-on-exec. Sanitizer reports
    // then reach the stream that was standard error at this call, even if descriptor 2 is later
    // redirected, and child processes do not inherit the copy.
    const int fd = ::fcntl(2, F_DUPFD_CLOEXEC, 3);
    if (fd >= 0)
        __sanitizer_set_report_fd(reinterpret_cast<void*>(std::intptr_t(fd)));
}

bool LoadFuzzedPriceFile(const std::uint8_t* data, std::size_t size, MarketData& market)
{
    // Built once per process and copied into market on each call, so no state from an earlier
    // input carries over.
    static const MarketData dated = DatedMarket();
    static const QString pricePath = PriceFilePath(QString(), DataPeriod::Week, kIndexCode);
    market = dated;
    // CompleteMarketData runs only when the prices parse.
    return BarPricesFromBytes(FuzzBytes(data, size, kPriceFileReadLimit), pricePath, market).ok
        && CompleteMarketData(pricePath, market).ok;
}

const QString& ScratchDir::path()
{
    // The trailing slash lets names be appended directly.
    static const QString dir = Root().path() + QLatin1Char('/');
    return dir;
}

void ScratchDir::write(const QString& name, const std::uint8_t* data, std::size_t size)
{
    // Wraps the caller's buffer without copying it.
    write(name,
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
}

void ScratchDir::write(const QString& name, const QByteArray& bytes)
{
    const QString file = path() + name;
    // A failed mkpath shows up as the open failure below.
    QDir().mkpath(QFileInfo(file).path());
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
        std::abort();
    }
}

QByteArray FuzzBytes(const std::uint8_t* data, std::size_t size, qsizetype limit)
{
    // Inputs longer than limit are cut to its length; the result points into data, which must
    // outlive it.
    return QByteArray::fromRawData(reinterpret_cast<const char*>(data),
        std::min(static_cast<qsizetype>(size), limit));
}

void RequireFinite(const char* what, const BarArray& cells)
{
    RequireFiniteCells(what, cells);
}

void RequireFinite(const char* what, const SlotArray<double>& cells)
{
    RequireFiniteCells(what, cells);
}

void RequireFiniteBars(const BarSeries& bars)
{
    RequireFinite("open", bars.open);
    RequireFinite("high", bars.high);
    RequireFinite("low", bars.low);
    RequireFinite("close", bars.close);
    RequireFinite("volume", bars.volume);
    RequireFinite("adjOpen", bars.adjOpen);
    RequireFinite("adjHigh", bars.adjHigh);
    RequireFinite("adjLow", bars.adjLow);
    RequireFinite("adjClose", bars.adjClose);
    RequireFinite("dateShort", bars.dateShort);
}

} // namespace soramina
