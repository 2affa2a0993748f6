// Reading a value under HKEY_LOCAL_MACHINE. Off Windows the registry is empty.
#pragma once

#include <string>

#include "platform/Platform.h"

namespace dv {

RegistryValue readLocalMachineValue(const std::string& key, const std::string& valueName);

} // namespace dv
