// Finding the game folder: the registry value that names the game, the
// question that confirms a folder, and the path file that keeps the folder.
#pragma once

#include <optional>
#include <string>

#include "platform/FileFailure.h"
#include "platform/Platform.h"
#include "profile/GameProfile.h"

namespace dv {

// The game folder named by the registry value (the text names the game's
// executable); empty when the value is missing, not a text, or has no folder.
std::string registryFolder(const RegistryValue& value);

// The text of the folder confirmation question; at start-up an edition that
// says so names the executable and adds its note.
std::string confirmationText(const GameProfile& profile, const std::string& folder, bool atStartup);

// Line 1 of the path file, ending with a separator (one is added when the line
// lacks it); nullopt when the file is missing or unreadable or the line is
// empty. The rest of the file is not read.
std::optional<std::string> readPathFile(const std::string& pathFilePath);

// Writes folder + separator as the path file's only line; the failure when it
// could not be written.
std::optional<FileFailure> storeGameFolder(const std::string& pathFilePath, const std::string& folder);

} // namespace dv
