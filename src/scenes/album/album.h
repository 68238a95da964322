// The album: every card of the catalogue, by continent, face up once it is won, and three counters by rarity.
// A face-down card starts its game, is bought at its padlock, or says how it is won.
#pragma once

#include "core/libs/advancedtext.h"
#include "engine/display/image.h"
#include "engine/scene/scene.h"
#include "engine/widgets/scrollview.h"
#include "scenes/album/albumhelper.h"
#include "scenes/album/lock.h"

namespace frostfin {

class album : public Scene {
public:
    struct Entry {
        XmlNode pXML;
        bool pLocked = true;
        Ref<tradingcard> pCard;
        Ref<lock> pLock;  // on a face-down extra card
    };
    struct Counter {
        std::optional<std::string> rarity;
        Ref<Text> text;
    };

    void create() override;
    void show(Phase phase) override;
    void hide(Phase phase) override;
    void destroy() override;

    std::vector<Entry> pCards;  // in the catalogue's order
    std::vector<Counter> pCounters;
    Ref<ScrollView> pScrollView;
    Ref<Image> pBackground;

private:
    void layOutCards();
    void addHeader(std::size_t section, double y);
    void drawCard(Entry& entry, Point position);
    void addCounter(std::optional<std::string> rarity, const std::string& file, Size size, double fromCentre);
    void updateScore();

    void onTapCard(Entry& entry);
    void buy(Entry& entry);
    void unlockExtraCard(Entry& entry);
    void openViewer(const Entry& entry);
    void changeBackground(const std::string& habitat);

    bool pAcceptsTaps = true;
};

}  // namespace frostfin
