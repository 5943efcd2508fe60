#pragma once

#include "data/bar_series.h"
#include "engine/bar_array.h"

#include <QString>
#include <QStringList>

namespace soramina {

// What the tactics screen's advice box shows for an instrument code.
enum class AdviceKind {
    Oracle, // the market indexes 1001, 1002 and 1004
    NoComment, // the other codes 1003 to 1300
    StockAdvice, // every other code; not offered by this system
};
AdviceKind AdviceKindForCode(float indexCode);

// The weekly index and its smoothed copy at the evaluated bar p and the bar before it.
struct OracleValues
{
    float x = 0; // index at p
    float x1 = 0; // index at p - 1
    float y = 0; // smoothed at p
    float y1 = 0; // smoothed at p - 1
};
// Slots outside the series read 0.
OracleValues OracleValuesAt(const BarArray& smoothed, const BarArray& index, int p);

// The oracle message to show: its file and the field position of its first line.
struct AdviceChoice
{
    QString fileName;
    int position = 0;
};

inline constexpr char kOddAdviceFile[] = "OTG_KISU.TXT";
inline constexpr char kEvenAdviceFile[] = "OTG_GUSU.TXT";

// The file by the parity of the index's whole part, the position by the index's zone and how
// it lies and moves against its smoothed copy.
AdviceChoice SelectAdvice(const OracleValues& values);

// " 最終日付  2023年1月6日　  戦略指数： 57" for the bar date YYMMDD and the index.
QString AdviceHeader(float dateShort, float index);

// The four lines of the message: fields position .. position + 3 of the file in `dir`
// (position 0 reads like 1). A missing or unreadable file or too few fields give four empty
// lines.
QStringList ReadAdviceLines(const QString& dir, const AdviceChoice& choice);

struct AdviceRead
{
    QStringList lines; // as ReadAdviceLines gives them
    QString fault; // the message about a file that is there but cannot be read; empty otherwise
};
// The lines, and what kept an advice file that is there from being read.
AdviceRead ReadAdvice(const QString& dir, const AdviceChoice& choice);
// The same from the bytes of an advice file.
QStringList AdviceLinesFromBytes(const QByteArray& bytes, int position);
// An advice file is a few hundred short messages: a larger file is refused, never cut.
inline constexpr qsizetype kAdviceReadLimit = 4 * 1024 * 1024;

// The advice box text: the header, an empty line and the four lines, joined by CR LF.
QString OracleText(const QString& header, const QStringList& lines);

// The whole oracle of bar p from the weekly index and its smoothed copy, with the advice files
// read from `dir`.
QString ShowIndexOracleText(const BarArray& smoothed, const BarArray& index, int p,
    const BarSeries& bars, const QString& dir);

// The advice box text for instruments without a comment.
QString NoCommentText();

} // namespace soramina
