#pragma once

#include <QString>
#include <QtGlobal>

#include <string>

namespace soramina {

// A full disk as a machine produces it: a tmpfs of its own on a folder.
//
// Called in a process forked for it (still on one thread), which takes a mount namespace of its
// own (as root directly, else as root of a new user namespace) and mounts there a tmpfs with
// the options ("size=16k", "nr_inodes=2") on the folder. The mount is seen by this process and
// the programs it starts. Returns an empty string, or why it cannot be made here (a kernel or
// container that allows neither).
std::string MountSmallTmpfs(const QString& folder, const QString& options);

// Takes the tmpfs away again, also where it could be seen outside the namespace.
bool UnmountSmallTmpfs(const QString& folder);

// Fills the file system that holds path with the file path until only leaveBytes are free.
bool FillFileSystem(const QString& path, qint64 leaveBytes);

} // namespace soramina
