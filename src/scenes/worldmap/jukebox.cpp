/*
 * Loads all the map's music up front and cross-fades by swapping between two channels: the one in
 * use fades out while the other starts the new piece, looping.
 */
#include "scenes/worldmap/jukebox.h"

#include "core/booksystem/soundmanager.h"
#include "core/config.h"
#include "scenes/worldmap/continenttable.h"

namespace frostfin {
namespace {

constexpr Millis kCrossFade = 400ms;

}  // namespace

Jukebox::Jukebox() {
    const auto load = [this](const std::string& name) { pMusics[name] = loadCommonSound("music/" + name); };
    load(kMain);
    for (const ContinentPlan& continent : kContinents) load(continent.pId);
}

void Jukebox::play(const std::string& name) {
    pLast = pMusics.at(name);
    resume();
}

void Jukebox::resume() {
    if (!gConfig->getMusicOn()) return;
    // Before the first piece pChannel is empty and counts as 32, so the music starts on 31; the
    // next piece takes 32, then 31 again.
    const int fading = pChannel.value_or(kSecondChannel);
    const int next = fading == kFirstChannel ? kSecondChannel : kFirstChannel;
    audio().fadeOut(fading, kCrossFade);
    audio().stop(next);
    audio().setVolume(next, 1);
    audio().play(pLast, {.channel = next, .loops = kForever, .fadeIn = kCrossFade});
    pChannel = next;
}

void Jukebox::stop() {
    if (pChannel) audio().fadeOut(*pChannel, kCrossFade);
}

}  // namespace frostfin
