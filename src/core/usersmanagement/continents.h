// The six continents and the cards that clearing them earns.
#pragma once

#include <array>
#include <string>

namespace frostfin {

struct ContinentCard {
    const char* continent;
    const char* card;
};

inline constexpr std::array<ContinentCard, 6> kContinentCards{{{"northam", "narval"},
                                                               {"southam", "pinguino"},
                                                               {"africa", "morsa"},
                                                               {"europe", "delfin"},
                                                               {"asia", "beluga"},
                                                               {"australia", "foca"}}};

/// For clearing all six.
inline constexpr char kFinalCard[] = "osopolar";

/// Where the continent's icons.xml lies, which lists the games that clear it.
inline std::string iconsFolderOf(const std::string& continent) {
    return "resource/worldmap/" + continent + "icons/";
}

}  // namespace frostfin
