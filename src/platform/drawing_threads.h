#pragma once

namespace soramina {

// Qt converts and scales large images on the threads of its global pool, and waits for them
// for ever when one cannot be started (too little address space, a large `ulimit -s`). Started
// here, before anything is drawn, with a bounded stack and kept for the program's life, those
// threads are there when Qt needs them. Returns false when they could not all be started: the
// program is short of memory and ends at once with the memory line (std::_Exit: the pool would
// wait for ever at the end for a thread that never started).
bool StartDrawingThreads();

} // namespace soramina
