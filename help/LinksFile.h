// The About tab's links file ("links.ini" beside the program): for each link
// control, the name it shows and the address it opens. The names and
// addresses belong to the installation, so they live in a file and not in the
// program.
//
//     [Label8]
//     name=Druvalo Homepage
//     address=Druvalo_Guide.txt
//
//     [rtcw:Label8]          ; only for the RTCW edition; wins over [Label8]
//     address=https://example.org/rtcw
//
// Lines starting with ';' or '#' are comments; section and key names ignore
// case; blanks around names and values are dropped.
#pragma once

#include <map>
#include <string>

namespace dv {

class LinksFile {
public:
    static LinksFile parse(const std::string& text);
    // A missing or unreadable file reads as empty: every control without action.
    static LinksFile read(const std::string& path);

    // The text shown by `control` in edition `edition` ("quake3", "rtcw");
    // empty when the file gives none.
    std::string name(const std::string& edition, const std::string& control) const;
    // The address `control` opens, as written in the file; empty when none.
    std::string address(const std::string& edition, const std::string& control) const;

private:
    std::string value(const std::string& edition, const std::string& control, const std::string& key) const;
    std::map<std::string, std::map<std::string, std::string>> sections_;  // lower-case names
};

// What the shell is asked to open for an address of the links file:
// - "http://..." and "https://..." web addresses and "mailto:..." mail
//   addresses as they stand;
// - a document or folder beside the program ("READ_ME.txt", "User Results/")
//   as a "file:" address of that place under `programFolder`.
// Anything else gives an empty text, so its control stays without action:
// other kinds of address, blanks or control characters in an address, and
// names that would leave the program folder or start programs.
std::string resolveLinkAddress(const std::string& address, const std::string& programFolder);

// The "file:" address of an absolute path, with unsafe characters escaped.
std::string fileUrl(const std::string& path);

} // namespace dv
