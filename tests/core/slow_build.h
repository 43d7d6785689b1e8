// SPDX-License-Identifier: GPL-3.0-or-later
// GRIDMOOR_SLOW_BUILD is set in the sanitizer build, where the larger test
// sets run smaller.
#pragma once

#if defined(__SANITIZE_ADDRESS__)
#define GRIDMOOR_SLOW_BUILD 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define GRIDMOOR_SLOW_BUILD 1
#endif
#endif
