// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTest>
#include <QWidget>
#include <stdexcept>

namespace gridmoor::test {

template <typename T>
T& Child(QWidget& parent, const char* name) {
    // Searches all descendants by type and name; a missing child throws, so callers can use the
    // reference directly.
    T* child = parent.findChild<T*>(QString::fromLatin1(name));
    if (!child) throw std::runtime_error(std::string("no control named ") + name);
    return *child;
}

}  // namespace gridmoor::test
