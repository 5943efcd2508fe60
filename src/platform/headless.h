#pragma once

#include "platform/qt_messages.h"
#include "platform/run_directory.h"

#include <QString>

namespace soramina {

// Prepares a program that draws with Qt but never shows a window, for as long as it lives;
// made before the application object and ended after it. It chooses the offscreen platform
// whatever the environment names, a private runtime directory when the session has none that
// Qt would take (so that Qt stays silent on standard error), and on Windows the system's fonts.
// What Qt says goes nowhere; where Qt would end the program with a fatal message, it ends with
// lineOnFatal on standard error and status 1. The runtime directory is made for this run alone
// and removed at its end, also when a signal ends it, so that a run leaves nothing in the
// temporary directory.
class HeadlessQt
{
public:
    explicit HeadlessQt(const QString& lineOnFatal);
    HeadlessQt(const HeadlessQt&) = delete;
    HeadlessQt& operator=(const HeadlessQt&) = delete;

private:
    RuntimeDirectoryOfRun runtimeDirectory_;
    QtMessagesWithheld messages_;
};

} // namespace soramina
