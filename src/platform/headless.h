#pragma once

#include <QByteArray>

namespace soramina {

// Prepares a program that draws with Qt but never shows a window, for as long as it lives;
// made before the application object and ended after it. It chooses the offscreen platform
// unless another one is chosen, a private runtime directory when the session has none (so that
// Qt stays silent on standard error), and on Windows the system's fonts. A runtime directory
// made for this run alone, when the shared one cannot be used, is removed at the end.
class HeadlessQt
{
public:
    HeadlessQt();
    ~HeadlessQt();
    HeadlessQt(const HeadlessQt&) = delete;
    HeadlessQt& operator=(const HeadlessQt&) = delete;

private:
    QByteArray ownRuntimeDir_; // made for this run; empty when none was
};

} // namespace soramina
