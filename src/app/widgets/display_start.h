#pragma once

#include <QString>
#include <QtGlobal>

namespace soramina {

// Lives around the making of the application object of a program with windows. When Qt cannot
// reach a display there, the program ends with one Japanese line on standard error and exit
// status 1, in place of Qt's English lines and its abort; what Qt says while it starts goes
// nowhere. The line says why ("画面に接続できません。" and the display it tried), or is the
// given one, its line breaks made spaces: the message the program would have shown in a window.
class DisplayStartGuard
{
public:
    explicit DisplayStartGuard(const QString& lineInstead = {});
    ~DisplayStartGuard();
    DisplayStartGuard(const DisplayStartGuard&) = delete;
    DisplayStartGuard& operator=(const DisplayStartGuard&) = delete;

    // Why no display can be reached, from the environment Qt reads, in Japanese.
    static QString NoDisplayLine();

private:
    QtMessageHandler previous_;
};

} // namespace soramina
