/*
 * Builds a host installation in a QTemporaryDir for tests, laid out as program/ and hostdata/.
 * Every write function ends in writeFile, which makes the parent directories first and throws
 * std::runtime_error on any failure, so a test never runs against a partial layout. The static
 * generators WeeklyDates and SteadyBars supply the dates and records that writeInstallation writes
 * for code 1004.
 */
#include "support/host_fixture.h"

#include "data/bar_series.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <stdexcept>

namespace soramina {

// This throws when the temporary directory could not be made, or when either subdirectory could
// not be made inside it.
HostFixture::HostFixture()
{
    if (!root_.isValid() || !QDir(root_.path()).mkpath(QStringLiteral("program/"))
        || !QDir(root_.path()).mkpath(QStringLiteral("hostdata/")))
        throw std::runtime_error("cannot make a temporary host installation");
}

QString HostFixture::programDir() const
{
    return root_.path() + QStringLiteral("/program");
}

QString HostFixture::dataDir() const
{
    return root_.path() + QStringLiteral("/hostdata/");
}

void HostFixture::writeDriver()
{
    // The default driver holds the data directory path in UTF-8, followed by CR LF.
    writeDriver(dataDir().toUtf8() + "\r\n");
}

void HostFixture::writeDriver(const QByteArray& bytes)
{
    writeProgramFile(QStringLiteral("driver"), bytes);
}

void HostFixture::writeHostType(const QByteArray& bytes)
{
    writeFile(dataDir() + QStringLiteral("COMTYPE.TBL"), bytes);
}

void HostFixture::writeDates(const std::vector<float>& dates)
{
    QByteArray bytes;
    for (float date : dates)
        bytes += QByteArray::number(static_cast<double>(date), 'g', 9) + "\r\n";
    writeDateFile(bytes);
}

void HostFixture::writeDateFile(const QByteArray& bytes)
{
    writeFile(dataDir() + QStringLiteral("date.wek"), bytes);
}

void HostFixture::writePrices(int indexCode, const std::vector<PriceRecord>& records)
{
    QByteArray bytes;
    for (const PriceRecord& record : records)
        bytes += EncodePriceRecord(record);
    writePriceFile(indexCode, bytes);
}

void HostFixture::writePriceFile(int indexCode, const QByteArray& bytes)
{
    // A code that is an exact multiple of 1000 goes into the folder before it. So 1004 goes to
    // w/1/w1004, 2000 to w/1/w2000 and 999 to w/0/w999.
    const int folder = indexCode % 1000 == 0 ? indexCode / 1000 - 1 : indexCode / 1000;
    writeFile(dataDir() + QStringLiteral("w/%1/w%2").arg(folder).arg(indexCode), bytes);
}

void HostFixture::writeProgramFile(const QString& name, const QByteArray& bytes)
{
    writeFile(programDir() + QLatin1Char('/') + name, bytes);
}

void HostFixture::writeInstallation(int bars)
{
    writeDriver();
    writeHostType("4\r\n");
    writeDates(WeeklyDates());
    writePrices(1004, SteadyBars(bars));
}

std::vector<float> HostFixture::WeeklyDates()
{
    std::vector<float> dates;
    const QDate last(2023, 11, 24);
    for (int slot = 1; slot <= kBarSlots; ++slot) {
        // Slot kBarSlots gets 2023-11-24, and each earlier slot is 7 days before the next. Slot
        // kBarSlots − 1 is therefore 2023-11-17, stored as 231117.
        const QDate d = last.addDays(7 * (slot - kBarSlots));
        dates.push_back(static_cast<float>((d.year() % 100) * 10000 + d.month() * 100 + d.day()));
    }
    return dates;
}

std::vector<PriceRecord> HostFixture::SteadyBars(int count)
{
    std::vector<PriceRecord> records;
    for (int slot = 1; slot <= count; ++slot) {
        const float open = static_cast<float>(1000 + slot);
        // For example, slot 1 gives open 1001, high 1011, low 991, close 1006 and volume 101.
        records.push_back({open, open + 10, open - 10, open + 5, 100.0 + slot, 0});
    }
    return records;
}

void HostFixture::writeFile(const QString& path, const QByteArray& bytes)
{
    // mkpath also succeeds when the directory already exists.
    if (!QDir().mkpath(QFileInfo(path).path()))
        throw std::runtime_error("cannot make the directory of " + path.toStdString());
    QFile file(path);
    // A short write counts as a failure. The file is closed when the QFile goes out of scope.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write " + path.toStdString());
}

} // namespace soramina
