#include "fuzz_support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace soramina {
namespace {

QTemporaryDir& Root()
{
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

} // namespace

const QString& ScratchDir::path()
{
    static const QString dir = Root().path() + QLatin1Char('/');
    return dir;
}

void ScratchDir::write(const QString& name, const std::uint8_t* data, std::size_t size)
{
    write(name,
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
}

void ScratchDir::write(const QString& name, const QByteArray& bytes)
{
    const QString file = path() + name;
    QDir().mkpath(QFileInfo(file).path());
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
        std::abort();
    }
}

QByteArray FuzzBytes(const std::uint8_t* data, std::size_t size, qsizetype limit)
{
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
