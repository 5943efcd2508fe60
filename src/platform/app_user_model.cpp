/*
 * Gives the process its taskbar grouping ID on Windows; elsewhere success is reported.
 */
#include "platform/app_user_model.h"

#include <QtGlobal>

#ifdef Q_OS_WIN
#include <shobjidl.h>
#endif

namespace soramina {

bool SetProcessAppUserModelId()
{
#ifdef Q_OS_WIN
    return SUCCEEDED(::SetCurrentProcessExplicitAppUserModelID(kAppUserModelId));
#else
    return true;
#endif
}

} // namespace soramina
