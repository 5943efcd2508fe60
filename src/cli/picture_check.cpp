/*
 * Checks each named picture of the program directory through the picture shelf and writes a
 * warning on the error stream for each one whose read reports a fault.
 */
#include "cli/picture_check.h"

#include "cli/cli_output.h"
#include "data/file_message.h"
#include "platform/picture_file.h"

namespace soramina {

void WarnAboutPictures(CliContext& context, PictureShelf& shelf, const QStringList& names)
{
    for (const QString& name : names) {
        const QString path = context.programFile(name);
        const PictureRead& read = shelf.read(path);
        // A warning never stops the loop, and the caller gets no result back.
        if (!read.fault.isEmpty())
            CliWarn(context,
                UnreadableFileMessage(
                    QStringLiteral("絵のファイルを読み込めません。"), read.fault, path));
    }
}

} // namespace soramina
