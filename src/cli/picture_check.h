#pragma once

#include "cli/cli_context.h"

#include <QStringList>

namespace soramina {

// One line on the error stream for each of the pictures (file names in the program directory)
// that is there but gives no picture; the screens and pages then go without it, as without a
// missing one, and the command goes on.
void WarnAboutPictures(CliContext& context, const QStringList& names);

} // namespace soramina
