// Where grown-ups reach the maker, and the way to its pages. Set these addresses before a release.
#pragma once

#include "engine/engine.h"

namespace frostfin {

inline constexpr char kMakerSite[] = "https://quillfox.example/";
inline constexpr char kPrivacyPolicy[] = "https://quillfox.example/privacy";
inline constexpr char kSupportMailbox[] = "support@quillfox.example";

inline void openInBrowser(const std::string& url) {
    engine().platform().services.openUrl(url);
}

}  // namespace frostfin
