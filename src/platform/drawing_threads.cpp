#include "platform/drawing_threads.h"

#include "platform/file_contract.h"

#include <QSemaphore>
#include <QtGlobal>
#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <memory>

namespace soramina {
namespace {

// Enough for Qt's image conversion and scaling, whatever `ulimit -s` says.
constexpr unsigned kStackBytes = 2u * 1024u * 1024u;
// More threads than this gain a picture little, and each holds its stack's address space.
constexpr int kMostThreads = 4;
// A thread that was started runs within milliseconds even on a loaded machine; one that never
// runs after this long was not started.
constexpr int kStartWaitMs = 20000;
constexpr int kLookEveryMs = 20;

// Qt tells of a thread it could not start only in a message. Its handler is a plain function, so
// what it saw lives beside it.
std::atomic<bool>& SomethingSaid()
{
    static std::atomic<bool> said {false};
    return said;
}

void NoteMessage(QtMsgType, const QMessageLogContext&, const QString&)
{
    SomethingSaid().store(true);
}

} // namespace

bool StartDrawingThreads()
{
    QThreadPool* pool = QThreadPool::globalInstance();
    pool->setStackSize(kStackBytes);
    pool->setExpiryTimeout(-1);
    pool->setMaxThreadCount(std::min(pool->maxThreadCount(), kMostThreads));
    const int count = pool->maxThreadCount();
    // Each task holds its thread until all have arrived, so that every one runs on a thread of
    // its own. The semaphores outlive this call: a task of a thread started late still finds them.
    const auto arrived = std::make_shared<QSemaphore>();
    const auto leave = std::make_shared<QSemaphore>();
    // A thread starts with its maker's blocked signals: these never take a signal that ends the
    // program, which the main thread holds while a file is replaced and handles after.
    const EndingSignalsHeld held;
    // What Qt says here (in English) reaches no one: a failure is told in the memory line.
    SomethingSaid().store(false);
    const QtMessageHandler previous = qInstallMessageHandler(NoteMessage);
    for (int i = 0; i < count; ++i) {
        pool->start([arrived, leave] {
            arrived->release();
            leave->acquire();
        });
    }
    bool started = false;
    for (int waited = 0; !started && !SomethingSaid().load() && waited < kStartWaitMs;
         waited += kLookEveryMs)
        started = arrived->tryAcquire(count, kLookEveryMs);
    qInstallMessageHandler(previous);
    leave->release(count);
    return started;
}

} // namespace soramina
