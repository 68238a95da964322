// What the app takes from other people's servers, and the rules it holds them to: pictures are fetched over the web
// only and kept only when whole, names that come from a list stay plain file names, and links open only in a
// browser or a store.
#pragma once

#include <functional>
#include <string_view>

#include "engine/data/network.h"

namespace frostfin {

/// An http or https address.
bool isWebAddress(std::string_view url);
/// A name of letters, digits, '.', '-' and '_' that does not begin with a dot: it names a file beside the others.
bool isPlainFileName(std::string_view name);
/// Whether the file is there and is a picture that can be shown.
bool holdsPicture(const std::string& file, Directory directory);

/// Stores the picture at the address in the file, but only once all of it has come and it decodes, so that a cut
/// or refused download leaves nothing behind. `done` hears whether it was stored. An address that is not a web one
/// is not asked for: the handle is empty and `done` never runs.
Handle downloadPicture(const std::string& url, const std::string& file, Directory directory, const Owner& owner,
                       std::function<void(bool stored)> done);

/// Whether the edition may open the link: an http or https one, or one in the scheme of its own store.
bool isStoreLink(std::string_view url, const std::string& platform);
/// Opens a store link in the system's browser or store, unless it is none. Returns whether it was handed on.
bool openStoreLink(const std::string& url, const std::string& platform);

}  // namespace frostfin
