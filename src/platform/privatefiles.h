#pragma once

#include <QString>

namespace platform {

// Folders and files only their owner may read: caches, catalogues, keys and
// crash reports hold playlist addresses and viewing history.

// Makes the folder owner-only from the moment it exists (parents are made as
// usual); an existing one is tightened. False when it is not a folder or the
// mode could not be set.
bool makePrivateFolder(const QString &path);

// Tightens an existing file to owner read and write; true when it is missing.
bool makePrivateFile(const QString &path);

} // namespace platform
