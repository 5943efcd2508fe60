#pragma once

#include <QString>
#include <QtGlobal>

namespace soramina {

// While it lives, what Qt says goes nowhere: its warnings are not the program's to pass on (the
// program tells what failed in its own words, in Japanese), and where Qt would end the program
// with a fatal message in English, it ends with lineInstead on standard error and status 1,
// removing the runtime directory of the run (no destructor runs on that way out). One at a
// time, made on the main thread; another handler set meanwhile (a trap) is put back in order.
class QtMessagesWithheld
{
public:
    explicit QtMessagesWithheld(const QString& lineInstead);
    ~QtMessagesWithheld();
    QtMessagesWithheld(const QtMessagesWithheld&) = delete;
    QtMessagesWithheld& operator=(const QtMessagesWithheld&) = delete;

private:
    QtMessageHandler previous_;
};

} // namespace soramina
