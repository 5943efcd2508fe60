#include "platform/drawing_threads.h"

#include <QSemaphore>
#include <QThreadPool>

#include <algorithm>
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
    for (int i = 0; i < count; ++i) {
        pool->start([arrived, leave] {
            arrived->release();
            leave->acquire();
        });
    }
    const bool started = arrived->tryAcquire(count, kStartWaitMs);
    leave->release(count);
    return started;
}

} // namespace soramina
