#pragma once

#include "cli/cli_context.h"
#include "platform/picture_file.h"

#include <QStringList>

namespace soramina {

// One line on the error stream for each of the pictures (file names in the program directory)
// that is there but gives no picture; the screens and pages then go without it, as without a
// missing one, and the command goes on. The reads are the shelf's, which the screens made.
void WarnAboutPictures(CliContext& context, PictureShelf& shelf, const QStringList& names);

} // namespace soramina
