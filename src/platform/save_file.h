// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <string_view>

namespace gridmoor {

// Makes `bytes` the whole content of the file at `path`: they go to a
// temporary file of a unique name beside it, flushed to disk, which then
// replaces the old file. False when any step fails; the old file, and any
// other file of the folder, is then as it was.
bool SaveWholeFile(const QString& path, std::string_view bytes);

}  // namespace gridmoor
