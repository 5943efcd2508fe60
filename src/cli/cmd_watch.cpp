/*
 * Keeps printing this week's advice values as CSV: one line for the bars loaded at the start, then
 * one each time a HostUpdateWatcher reports new market data, until --count updates have been
 * printed, --timeout seconds pass or a write fails. RunWatch first parses and checks its options
 * and refuses index codes that get stock advice. It writes the first line before any watching
 * starts. Each later line first replaces context.market with the reported data and is built from
 * that. Lines go out through context.flushOutput at once, so a failed write ends the loop with an
 * error status.
 */
#include "app/host_update_watcher.h"
#include "cli/cli_output.h"
#include "cli/command_args.h"
#include "cli/commands.h"
#include "cli/weekly_run.h"
#include "engine/advice.h"
#include "platform/system_error_text.h"

#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <limits>

namespace soramina {
namespace {

// The longest --timeout: what a timer takes in milliseconds.
constexpr int kLongestTimeout = std::numeric_limits<int>::max() / 1000;

// A whole number from 1 to `most` as --count and --timeout take it.
std::optional<int> PositiveWhole(const QString& text, int most)
{
    // Only digits pass, so a sign or a blank fails here and empty text fails in toLongLong. A
    // leading zero is allowed: "007" gives 7, while "0" fails the range check.
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    }
    bool ok = false;
    const long long value = text.toLongLong(&ok);
    if (!ok || value < 1 || value > most)
        return std::nullopt;
    return int(value);
}

// The line of the loaded bars: the last bar's date and slot and this week's advice values.
QString WatchLine(const BarSeries& bars, AdviceKind kind)
{
    // lastBar is a float: it is rounded to the nearest slot and held within 0 to kBarSlots, so
    // 299.6 reads slot 300 and a negative value reads slot 0.
    const int p = std::clamp(int(std::lround(bars.lastBar)), 0, kBarSlots);
    const WeeklyRun run = RunWeeklyEngine(bars, p);
    const OracleValues values = OracleValuesAt(run.smoothed, run.index, p);
    QString line = IsoDate(bars.dateLong[std::size_t(p)]) + QLatin1Char(',')
        + ShortestText(std::int32_t(p)) + QLatin1Char(',') + ShortestText(values.x)
        + QLatin1Char(',') + ShortestText(values.y) + QLatin1Char(',');
    if (kind == AdviceKind::Oracle) {
        const AdviceChoice choice = SelectAdvice(values);
        line += choice.fileName + QLatin1Char(',') + ShortestText(std::int32_t(choice.position));
    } else {
        // Without oracle advice the file and position fields stay empty, which leaves two trailing
        // commas.
        line += QLatin1Char(',');
    }
    return line;
}

// Writes the line now; 0 or the error number.
int WriteLine(CliContext& context, const QString& line)
{
    *context.out << line << '\n';
    // Without a flush function the line stays in the stream and 0 is returned.
    return context.flushOutput ? context.flushOutput() : 0;
}

QString OutputFailure(int error)
{
    return QStringLiteral("watch: 結果を標準出力に書き込めません。\r\n") + SystemErrorText(error);
}

} // namespace

int RunWatch(CliContext& context, const QStringList& args)
{
    CommandArgs options(args);
    const std::optional<QString> countText = options.takeValue(QStringLiteral("--count"));
    const std::optional<QString> timeoutText = options.takeValue(QStringLiteral("--timeout"));
    if (options.missingValue())
        return CliFail(context,
            QStringLiteral(
                "watch: --count と --timeout には値が必要です（watch --help を参照）。"));
    if (!options.rest().isEmpty())
        return CliFail(context,
            QStringLiteral("watch: %1 という引数はありません（watch --help を参照）。")
                .arg(options.rest().join(QLatin1Char(' '))));
    const std::optional<int> count
        = countText ? PositiveWhole(*countText, std::numeric_limits<int>::max()) : std::nullopt;
    if (countText && !count)
        return CliFail(context,
            QStringLiteral("watch: --count には 1 以上の整数が必要です: %1").arg(*countText));
    const std::optional<int> timeout
        = timeoutText ? PositiveWhole(*timeoutText, kLongestTimeout) : std::nullopt;
    if (timeoutText && !timeout)
        return CliFail(context,
            QStringLiteral("watch: --timeout には 1 から %1 までの秒数が必要です: %2")
                .arg(kLongestTimeout)
                .arg(*timeoutText));
    const float indexCode = context.market.indexCode;
    const AdviceKind kind = AdviceKindForCode(indexCode);
    if (kind == AdviceKind::StockAdvice)
        return CliFail(context, StockAdviceRefusal(QStringLiteral("watch"), indexCode));

    if (const int failure = WriteLine(context, WatchLine(context.market.bars, kind)))
        return CliFail(context, OutputFailure(failure));

    QEventLoop loop;
    int status = 0;
    int updates = 0;
    HostUpdateWatcher watcher(context.paths.currentDataDir, context.market);
    QObject::connect(&watcher, &HostUpdateWatcher::updated, &loop, [&](const MarketData& market) {
        context.market = market;
        if (const int failure = WriteLine(context, WatchLine(context.market.bars, kind))) {
            status = CliFail(context, OutputFailure(failure));
            loop.quit();
            return;
        }
        // Without --count, updates are not counted, and only the deadline or a write failure quits
        // the loop.
        if (count && ++updates >= *count)
            loop.quit();
    });
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
    // kLongestTimeout keeps the milliseconds within int: at most 2147483 seconds give 2147483000.
    if (timeout)
        deadline.start(*timeout * 1000);
    // The watcher is started only after its signal and the deadline are connected.
    watcher.start(context.loadedFiles);
    loop.exec();
    return status;
}

} // namespace soramina
