// The fixture of the tests of what only the store editions show: the app of an edition with cross-promotion and the
// hosts set, on a scripted network, with pictures to serve and a way to see what changed outside the temporary folder.
#pragma once

#include "core/apptest.h"
#include "engine/display/text.h"
#include "engine/render/bitmap.h"

namespace frostfin {

class StoreEditionTest : public AppTest {
protected:
    static constexpr char kFiles[] = "https://files.example/", kVideos[] = "https://videos.example/";

    void startEdition(const std::string& platform = "android", const std::string& fileHost = kFiles) {
        settings.build.flags = {.pPlatform = platform,
                                .pCrossPromotionEnabled = true,
                                .pFileHost = fileHost,
                                .pVideoHost = fileHost.empty() ? "" : kVideos};
        start();
        pBefore = filesOutsideTemporary();
    }

    static std::string picture(int width = 8, int height = 8) {
        Bitmap bitmap(width, height);
        std::ranges::fill(bitmap.pixels, Pixel{200, 60, 90, 255});
        return encodeImage(bitmap, ImageFormat::png).value();
    }

    /// Every file of the app's folders but the temporary one (and the caches, with `withCaches` false), by size.
    std::map<std::string, std::string> filesOutsideTemporary(bool withCaches = true) const {
        files().settle();
        std::map<std::string, std::string> found;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.path())) {
            const std::string name = std::filesystem::relative(entry.path(), folder.path()).string();
            if (entry.is_regular_file() && !name.starts_with("temporary/") &&
                (withCaches || !name.starts_with("caches/")))
                found[name] = std::to_string(entry.file_size()) + " " + entry.path().filename().string();
        }
        return found;
    }
    bool isOnlyTemporaryChanged() const { return filesOutsideTemporary() == pBefore; }
    /// The caches may change too: the channel keeps its feed and pictures there, under names of its own.
    bool areOnlyTemporaryAndCachesChanged() const {
        auto before = pBefore;
        std::erase_if(before, [](const auto& file) { return file.first.starts_with("caches/"); });
        return filesOutsideTemporary(false) == before;
    }

    std::set<std::string> temporaryFiles() const {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path() / "temporary"))
            names.insert(entry.path().filename().string());
        return names;
    }

    template <class T>
    static std::vector<Ref<T>> descendants(const Ref<Group>& group) {
        std::vector<Ref<T>> found;
        for (const auto& child : group->children()) {
            if (const auto object = child.template as<T>()) found.push_back(object);
            if (const auto inner = child.template as<Group>())
                std::ranges::move(descendants<T>(inner), back_inserter(found));
        }
        return found;
    }
    static std::vector<std::string> textsIn(const Ref<Group>& group) {
        std::vector<std::string> texts;
        for (const auto& text : descendants<Text>(group))
            if (text->isShown()) texts.push_back(text->text());
        return texts;
    }

private:
    std::map<std::string, std::string> pBefore;
};

}  // namespace frostfin
