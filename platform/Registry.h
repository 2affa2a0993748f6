// Reading a value under HKEY_LOCAL_MACHINE. Off Windows the registry is empty.
#pragma once

#include <string>

#include "platform/Platform.h"

namespace dv {

// The value `valueName` of `key` (UTF-8 texts), from the registry's 32-bit
// view and, when it is not there, from the 64-bit view. REG_SZ and
// REG_EXPAND_SZ (its %NAME% parts expanded) give a String, REG_DWORD a
// Number, any other type Other.
RegistryValue readLocalMachineValue(const std::string& key, const std::string& valueName);

} // namespace dv
