// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/save_file.h"

#include <QSaveFile>

namespace gridmoor {

// Unbuffered, so that a short write shows here: a buffered QSaveFile can
// commit a file its final flush could only write in part.
bool SaveWholeFile(const QString& path, std::string_view bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return false;
    const char* rest = bytes.data();
    auto left = static_cast<qint64>(bytes.size());
    while (left > 0) {
        const qint64 written = file.write(rest, left);
        if (written <= 0) {
            file.cancelWriting();
            return false;
        }
        rest += written;
        left -= written;
    }
    return file.error() == QFileDevice::NoError && file.commit();
}

}  // namespace gridmoor
