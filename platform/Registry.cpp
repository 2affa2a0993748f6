#include "platform/Registry.h"

#ifdef _WIN32
#include <windows.h>
#include <vector>
#endif

namespace dv {

#ifdef _WIN32
RegistryValue readLocalMachineValue(const std::string& key, const std::string& valueName) {
    RegistryValue result;
    HKEY handle = nullptr;
    // Read access is enough; asking for more fails for users without write rights.
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, key.c_str(), 0, KEY_QUERY_VALUE, &handle) != ERROR_SUCCESS) return result;
    DWORD type = 0, size = 0;
    if (RegQueryValueExA(handle, valueName.c_str(), nullptr, &type, nullptr, &size) == ERROR_SUCCESS) {
        if (type == REG_SZ) {
            std::vector<char> buffer(size + 1, '\0');
            DWORD got = size;
            if (RegQueryValueExA(handle, valueName.c_str(), nullptr, &type, reinterpret_cast<LPBYTE>(buffer.data()),
                                 &got) == ERROR_SUCCESS) {
                result.kind = RegistryValue::Kind::String;
                result.text.assign(buffer.data());
            }
        } else if (type == REG_DWORD) {
            DWORD value = 0;
            DWORD got = sizeof value;
            if (RegQueryValueExA(handle, valueName.c_str(), nullptr, &type, reinterpret_cast<LPBYTE>(&value), &got) ==
                ERROR_SUCCESS) {
                result.kind = RegistryValue::Kind::Number;
                result.number = value;
            }
        } else {
            result.kind = RegistryValue::Kind::Other;
        }
    }
    RegCloseKey(handle);
    return result;
}
#else
RegistryValue readLocalMachineValue(const std::string&, const std::string&) { return {}; }
#endif

} // namespace dv
