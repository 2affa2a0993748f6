#include "platform/Registry.h"

#ifdef _WIN32
#include <windows.h>

#include <vector>

#include "platform/Utf8.h"
#endif

namespace dv {

#ifdef _WIN32

namespace {

// The text of a REG_SZ or REG_EXPAND_SZ value, up to its first NUL; false when
// it cannot be read.
bool readText(HKEY handle, const std::wstring& name, DWORD size, std::wstring& text) {
    for (int attempt = 0; attempt < 3; ++attempt) {
        std::vector<wchar_t> buffer(size / sizeof(wchar_t) + 1, L'\0');
        DWORD got = static_cast<DWORD>((buffer.size() - 1) * sizeof(wchar_t));
        DWORD type = 0;
        LONG r = RegQueryValueExW(handle, name.c_str(), nullptr, &type, reinterpret_cast<LPBYTE>(buffer.data()), &got);
        if (r == ERROR_MORE_DATA) {  // the value grew since its size was asked
            size = got;
            continue;
        }
        if (r != ERROR_SUCCESS || (type != REG_SZ && type != REG_EXPAND_SZ)) return false;
        text.assign(buffer.data());
        return true;
    }
    return false;
}

// "%SystemDrive%\Games" with the environment's values in place of its names.
std::wstring expanded(const std::wstring& text) {
    DWORD n = ExpandEnvironmentStringsW(text.c_str(), nullptr, 0);
    if (n == 0) return text;
    std::vector<wchar_t> buffer(n + 1, L'\0');
    if (ExpandEnvironmentStringsW(text.c_str(), buffer.data(), n + 1) == 0) return text;
    return buffer.data();
}

// The value in one view of the registry (KEY_WOW64_32KEY or KEY_WOW64_64KEY);
// Missing when the key or the value is not there.
RegistryValue readView(const std::wstring& key, const std::wstring& name, REGSAM view) {
    RegistryValue result;
    HKEY handle = nullptr;
    // Read access is enough; asking for more fails for users without write rights.
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, key.c_str(), 0, KEY_QUERY_VALUE | view, &handle) != ERROR_SUCCESS)
        return result;
    DWORD type = 0, size = 0;
    if (RegQueryValueExW(handle, name.c_str(), nullptr, &type, nullptr, &size) == ERROR_SUCCESS) {
        std::wstring text;
        if (type == REG_SZ || type == REG_EXPAND_SZ) {
            if (readText(handle, name, size, text)) {
                result.kind = RegistryValue::Kind::String;
                result.text = utf8Text(type == REG_EXPAND_SZ ? expanded(text) : text);
            }
        } else if (type == REG_DWORD) {
            DWORD value = 0;
            DWORD got = sizeof value;
            if (RegQueryValueExW(handle, name.c_str(), nullptr, &type, reinterpret_cast<LPBYTE>(&value), &got) ==
                    ERROR_SUCCESS &&
                type == REG_DWORD) {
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

} // namespace

RegistryValue readLocalMachineValue(const std::string& key, const std::string& valueName) {
    // The games' installers were 32-bit programs: their values live in the
    // 32-bit view, which a 64-bit program must ask for. The 64-bit view is
    // read when the value is not there.
    const std::wstring k = wideText(key), n = wideText(valueName);
    RegistryValue value = readView(k, n, KEY_WOW64_32KEY);
    if (value.kind == RegistryValue::Kind::Missing) value = readView(k, n, KEY_WOW64_64KEY);
    return value;
}

#else

RegistryValue readLocalMachineValue(const std::string&, const std::string&) { return {}; }

#endif

} // namespace dv
