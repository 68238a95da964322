/*
 * Tests addresses, file names and picture data before they are used. The download and the opening
 * of a store link check the address themselves and log a refusal; a download is stored only after
 * its content has passed as well.
 */
#include "core/libs/remotefiles.h"

#include "engine/data/utf8.h"
#include "engine/engine.h"
#include "engine/render/bitmap.h"

namespace frostfin {
namespace {

constexpr int kHttpOk = 200;

// Takes what stands before the first colon, in lower case: "Market:x" gives "market". Without a
// colon the result is empty.
std::string schemeOf(std::string_view url) {
    const auto colon = url.find(':');
    return colon == std::string_view::npos ? "" : utf8::lower(std::string(url.substr(0, colon)));
}

std::string storeScheme(const std::string& platform) {
    if (platform == "android") return "market";
    if (platform == "apple") return "itms-apps";
    if (platform == "amazon") return "amzn";
    return {};
}

}  // namespace

bool isWebAddress(std::string_view url) {
    const std::string scheme = schemeOf(url);
    // The colon stands right after the scheme, so the scheme's length finds the rest of the
    // address. "http:" without the two slashes is refused.
    return (scheme == "http" || scheme == "https") && url.substr(scheme.size()).starts_with("://");
}

// Accepts "pic-1.png" but no slash, space or accented letter. The ban on a leading dot also rules
// out "." and "..".
bool isPlainFileName(std::string_view name) {
    const auto isPlain = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-' ||
               c == '_';
    };
    return !name.empty() && name.front() != '.' && std::ranges::all_of(name, isPlain);
}

// False for a file that cannot be read as well as for one that holds no whole picture.
bool holdsPicture(const std::string& file, Directory directory) {
    const auto bytes = files().read(file, directory);
    return bytes && isWholePicture(*bytes);
}

Handle downloadPicture(const std::string& url, const std::string& file, Directory directory, const Owner& owner,
                       std::function<void(bool stored)> done) {
    // On this path the handle is empty and `done` is not called, so a caller must not wait for it.
    if (!isWebAddress(url)) {
        logLine("Not fetched, not a web address: {}", url);
        return {};
    }
    return network().get(url, owner, [file, directory, done = std::move(done)](const Reply& reply) {
        // Checked before the write, so an error page or a broken transfer does not replace a file
        // that is already there. `done` gets false for these and for a failed write.
        const bool isPicture = !reply.isError && reply.status == kHttpOk && isWholePicture(reply.body);
        const bool stored = isPicture && files().write(file, reply.body, directory);
        if (done) done(stored);
    });
}

bool isStoreLink(std::string_view url, const std::string& platform) {
    const std::string scheme = schemeOf(url);
    // A web address passes on every platform, "market" on android only. An unknown platform has an
    // empty store scheme, which must not match a link that has none either.
    return isWebAddress(url) || (!scheme.empty() && scheme == storeScheme(platform));
}

bool openStoreLink(const std::string& url, const std::string& platform) {
    if (!isStoreLink(url, platform)) {
        logLine("Not opened, not a store link: {}", url);
        return false;
    }
    return engine().platform().services.openUrl(url);
}

}  // namespace frostfin
