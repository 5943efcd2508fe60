#pragma once

#include "data/price_record.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <vector>

namespace soramina {

// A host installation in a temporary directory for tests: a program directory (the system's
// own, holding `driver`) and a host data directory with COMTYPE.TBL, the weekly date file and
// price record files. Nothing is written until a write function is called.
class HostFixture
{
public:
    HostFixture();

    QString programDir() const; // without a trailing separator
    QString dataDir() const; // ending with a separator

    // `driver` naming dataDir(), or with the given bytes.
    void writeDriver();
    void writeDriver(const QByteArray& bytes);
    void writeHostType(const QByteArray& bytes);
    // date.wek with the given numbers, one per line; or with the given bytes.
    void writeDates(const std::vector<float>& dates);
    void writeDateFile(const QByteArray& bytes);
    // w/<folder>/w<code> with the records; or with the given bytes.
    void writePrices(int indexCode, const std::vector<PriceRecord>& records);
    void writePriceFile(int indexCode, const QByteArray& bytes);
    // A file in the program directory.
    void writeProgramFile(const QString& name, const QByteArray& bytes);

    // A whole installation: driver, host type 4, 300 weekly dates and `bars` records of code 1004.
    void writeInstallation(int bars = 300);

    // 300 weekly dates YYMMDD (Fridays), the last one 2023-11-24.
    static std::vector<float> WeeklyDates();
    // `count` plain bars: open 1000 + slot, high + 10, low - 10, close + 5, volume 100 + slot.
    static std::vector<PriceRecord> SteadyBars(int count);

private:
    void writeFile(const QString& path, const QByteArray& bytes);

    QTemporaryDir root_;
};

} // namespace soramina
