#include "platform/running_mark.h"

#include <QtGlobal>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace soramina {

void HoldRunningMark()
{
#ifdef Q_OS_WIN
    // Every running viewer and launcher opens the same mutex; its handle is never closed, so
    // the mutex exists exactly as long as one of them runs. Ownership is not asked for: only
    // its existence counts.
    ::CreateMutexW(nullptr, FALSE, kRunningMarkName);
#endif
}

} // namespace soramina
