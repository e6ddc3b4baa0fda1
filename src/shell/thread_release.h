#pragma once

class QThread;

namespace shell {

/// Lets a worker thread go without waiting for it: asks it to stop, and
/// deletes it once it has finished. A window that closes during a run calls
/// this instead of waiting on the GUI thread; the run ends and cleans up on
/// its own. The thread must have no parent (the window is going away) and
/// must not be deleted by anyone else afterwards. Should the application quit
/// first, it waits for the thread then, so no thread outlives the program.
void releaseWhenFinished(QThread *thread);

} // namespace shell
