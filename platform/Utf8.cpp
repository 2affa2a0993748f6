#include "platform/Utf8.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace dv {

#ifdef _WIN32

namespace {

std::wstring widen(const std::string& text, UINT codePage, DWORD flags) {
    if (text.empty()) return {};
    int n = MultiByteToWideChar(codePage, flags, text.data(), static_cast<int>(text.size()), nullptr, 0);
    if (n <= 0) return {};
    std::wstring wide(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(codePage, flags, text.data(), static_cast<int>(text.size()), wide.data(), n);
    return wide;
}

} // namespace

std::wstring wideText(const std::string& text) {
    if (text.empty()) return {};
    std::wstring wide = widen(text, CP_UTF8, MB_ERR_INVALID_CHARS);
    return wide.empty() ? widen(text, CP_ACP, 0) : wide;
}

std::string utf8Text(const std::wstring& wide) {
    if (wide.empty()) return {};
    int n = WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr, nullptr);
    if (n <= 0) return {};
    std::string text(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), text.data(), n, nullptr, nullptr);
    return text;
}

std::filesystem::path fsPath(const std::string& text) { return std::filesystem::path(wideText(text)); }

std::string pathText(const std::filesystem::path& path) { return utf8Text(path.native()); }

#else

std::filesystem::path fsPath(const std::string& text) { return std::filesystem::path(text); }

std::string pathText(const std::filesystem::path& path) { return path.native(); }

#endif

} // namespace dv
