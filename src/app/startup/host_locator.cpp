/*
 * Turns the path chosen on the locate screen into a data folder and stops at the first check that
 * fails: the file's name, the host type file, the loading of market data, then the writing of
 * driver. Each refusal goes through Refused, which leaves ok false and carries the message for the
 * user. refusedDir is set only when the folder's market data fail, so the screen can ask for
 * another folder. A success carries the folder, ending in its separator, and the host type.
 */
#include "app/startup/host_locator.h"

#include "data/install_paths.h"
#include "data/market_data.h"
#include "platform/file_lookup.h"

#include <QFileInfo>

namespace soramina {
namespace {

const QString kTypeFileName = QStringLiteral("COMTYPE.TBL");
const QString kParagraph = QStringLiteral("\r\n\r\n");

HostLocation Refused(const QString& message, const QString& refusedDir = {})
{
    HostLocation location;
    location.message = message;
    location.refusedDir = refusedDir;
    return location;
}

} // namespace

std::optional<QString> LocatedDirectory(const QString& chosenPath)
{
    const QFileInfo file(chosenPath);
    // Only the file name is compared, without regard to case, so a COMTYPE.TBL in any folder
    // passes this step.
    if (file.fileName().compare(kTypeFileName, Qt::CaseInsensitive) != 0)
        return std::nullopt;
    QString directory = SystemPath(file.path());
    // With the separator added, later paths such as dataDir + "COMTYPE.TBL" are joined by plain
    // concatenation.
    if (!directory.endsWith(kDirSeparator))
        directory += kDirSeparator;
    return directory;
}

HostLocation LocateHostData(const QString& programDir, const QString& chosenPath)
{
    if (chosenPath.isEmpty())
        return Refused(QStringLiteral("ファイルが選ばれていません。") + kParagraph
            + QStringLiteral("検索ボタンを押して ComType.TBL ファイルを選んでください。"));
    const std::optional<QString> directory = LocatedDirectory(chosenPath);
    if (!directory)
        return Refused(QStringLiteral("選ばれたファイルは ComType.TBL ではありません。")
            + kParagraph
            + QStringLiteral(
                "ソラミナのデータフォルダにある ComType.TBL ファイルを選んでください。"));

    const HostTypeRead type = ReadHostType(*directory);
    // Failures to open and to read share one message; the reader's reason is added on its own line
    // only when it has one.
    if (type.status == HostTypeStatus::CannotOpen || type.status == HostTypeStatus::Unreadable)
        return Refused(QStringLiteral("ComType.TBL ファイルを開けません。")
            + (type.reason.isEmpty() ? QString() : QStringLiteral("\r\n") + type.reason)
            + kParagraph + QStringLiteral("別の ComType.TBL ファイルを選んでください。"));
    if (type.status == HostTypeStatus::NoNumber)
        return Refused(QStringLiteral("ComType.TBL ファイルに種別の番号がありません。") + kParagraph
            + QStringLiteral("別の ComType.TBL ファイルを選んでください。"));

    // The folder serves as a start would take it: its date and price files load.
    MarketData data;
    data.indexCode = IndexCodeForHostType(type.hostType);
    LoadResult loaded = LoadMarketData(*directory, data);
    // Data that load but end before kMinimumLastBar are refused in the same way as data that fail
    // to load.
    if (loaded.ok && data.bars.lastBar < kMinimumLastBar)
        loaded = {false, TooFewBarsMessage()};
    if (!loaded.ok)
        return Refused(loaded.message + kParagraph
                + QStringLiteral("別のデータフォルダの ComType.TBL ファイルを選んでください。"),
            *directory);

    QString error;
    // The last step, so driver is only written for a folder that passed every check above.
    if (!WriteDriverFile(programDir, *directory, &error))
        return Refused(QStringLiteral("driver ファイルに書き込めません。") + kParagraph + error);

    HostLocation location;
    location.ok = true;
    location.dataDir = *directory;
    location.hostType = type.hostType;
    return location;
}

} // namespace soramina
