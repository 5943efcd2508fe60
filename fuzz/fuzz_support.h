#pragma once

#include "data/bar_series.h"
#include "data/market_data.h"
#include "engine/bar_array.h"

#include <QString>

#include <cstddef>
#include <cstdint>

namespace soramina {

// A directory that lives as long as the fuzzing process, for the targets whose inputs are
// written as the file a reader expects, so that the file handling itself is driven.
class ScratchDir
{
public:
    // The directory, ending with a separator.
    static const QString& path();
    // Replaces the file `name` (relative, parent folders made as needed) with the bytes.
    static void write(const QString& name, const std::uint8_t* data, std::size_t size);
    static void write(const QString& name, const QByteArray& bytes);
};

// The input as the bytes a reader gets from a file: at most the reader's limit, which is all
// that the file handling would read of a longer file. The bytes are not copied.
QByteArray FuzzBytes(const std::uint8_t* data, std::size_t size, qsizetype limit);

// The price file bytes loaded as the weekly price file of a market whose 300 weekly dates are
// fixed (the dates are not what the price targets vary): the whole load, with gap filling,
// split adjustment and the date texts. False where the loader refuses the file.
bool LoadFuzzedPriceFile(const std::uint8_t* data, std::size_t size, MarketData& market);

// Sends the sanitizers' reports to standard error as it is now, for good: a decoder runs with
// standard error caught (LibraryMessageTrap), and a fault found inside it would otherwise be
// reported into the trap and lost. Does nothing in a build without sanitizers.
void KeepSanitizerReportsOnStandardError();

// Stops the process with a message when a cell holds NaN or infinity: the loaded bars and every
// engine output must stay finite whatever the files hold.
void RequireFinite(const char* what, const BarArray& cells);
void RequireFinite(const char* what, const SlotArray<double>& cells);
void RequireFiniteBars(const BarSeries& bars);

} // namespace soramina
