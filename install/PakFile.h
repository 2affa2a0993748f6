// The directory of a pak file: the zip archive the engines read their data from.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace dv {

// The names of the files (not folders) stored in the zip archive at `path`,
// with their folders ("demos/demo088-test1.dm_71"), in the archive's order.
// nullopt when the file is missing or not a zip archive (and always in a
// build without the zip reader, minizip).
std::optional<std::vector<std::string>> pakEntries(const std::string& path);

// The demos stored in the pak files (*.pk3) of `dataPath`: the file names in
// their "demos/" folder matching `pattern` (any file for an empty pattern),
// without their folder, sorted by name, each once. Unreadable paks add nothing.
std::vector<std::string> pakDemos(const std::string& dataPath, const std::string& pattern);

} // namespace dv
