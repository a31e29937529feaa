/*
 * Lets gtest print a StoredEntry as {key, type value}; it sits in namespace platform so that
 * argument-dependent lookup can find it.
 */
#pragma once

#include <gtest/gtest.h>

#include <ostream>

#include "platform/store/key_value_store.h"

namespace platform {

// Readable gtest messages for entries.
inline void PrintTo(const StoredEntry& entry, std::ostream* out) {
  *out << '{' << ::testing::PrintToString(entry.key) << ", ";
  if (entry.type == StoredType::Int) {
    *out << "int " << entry.intValue;
  } else {
    *out << "text " << ::testing::PrintToString(entry.textValue);
  }
  *out << '}';
}

}  // namespace platform
