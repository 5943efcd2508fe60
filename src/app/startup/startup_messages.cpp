/*
 * Builds the start-up messages about driver and the data folder. Each message names its file
 * through FileMessage, or names the folder. Each ends, after a blank line, with the advice of
 * WhatToDo.
 */
#include "app/startup/startup_messages.h"

#include "data/file_message.h"
#include "platform/file_lookup.h"

namespace soramina {
namespace {

const QString kParagraph = QStringLiteral("\r\n\r\n");

QString WhatToDo()
{
    return QStringLiteral("OK を押したあとの画面で、データフォルダの ComType.TBL ファイルを"
                          "選んでください。");
}

} // namespace

QString DriverMissingStartMessage(const QString& programDir)
{
    return FileMessage(QStringLiteral("driver ファイルが見つかりません。"),
               programDir + kDirSeparator + QStringLiteral("driver"))
        + kParagraph + WhatToDo();
}

QString DriverEmptyStartMessage(const QString& programDir)
{
    return FileMessage(QStringLiteral("driver ファイルにデータフォルダが書かれていません。"),
               programDir + kDirSeparator + QStringLiteral("driver"))
        + kParagraph + WhatToDo();
}

QString HostTypeNoNumberStartMessage(const QString& dataDir)
{
    return FileMessage(QStringLiteral("ComType.TBL ファイルから種別番号を読み込めません。"),
               dataDir + QStringLiteral("COMTYPE.TBL"))
        + kParagraph + WhatToDo();
}

QString DataFolderStartMessage(const QString& loadMessage, const QString& dataDir)
{
    // The folder is compared in its ShownPath form, so the test matches only when the message
    // wrote the folder in that same form.
    const QString shown = ShownPath(dataDir);
    // Messages about one file name its path, which holds the folder.
    const QString folder = loadMessage.contains(shown)
        ? QString()
        : kParagraph + QStringLiteral("データフォルダ: ") + shown;
    // For a message that does not name the folder, the result is: the message, a blank line,
    // "データフォルダ: " and the folder, a blank line, then the advice.
    return loadMessage + folder + kParagraph + WhatToDo();
}

} // namespace soramina
