/*
 * Reads a skeleton's JSON and its atlas into SkeletonData, which is shared as const from then on.
 * Names become indices, corners become offsets from bones, and places in a picture become places
 * on the page, so that posing has little left to work out. Any content that breaks a rule throws
 * Malformed, which readParsed turns into one report and a null result. loadSkeletonData does the
 * work in one call and SkeletonReading spreads it over several; both go through the same cache.
 */
#include "engine/skeleton/skeletondata.h"

#include <future>

#include "engine/data/json.h"
#include "engine/engine.h"
#include "engine/render/texture.h"
#include "engine/render/weakcache.h"

namespace frostfin {
namespace {

// A corner of 8 numbers thus has (8 - 4) / 2 = 2 pulls.
constexpr std::size_t kFirstPull = 4;  // a corner is x, y, u, v and then pairs of bone and weight
constexpr double kShortestAnimation = 0.01;

// These tables tie the names in the file to the fields that a curve drives. A name that is not in
// them makes the file count as damaged.
const std::map<std::string, double Bone::*> kBoneNumbers{{"x", &Bone::x},
                                                         {"y", &Bone::y},
                                                         {"rotation", &Bone::rotation},
                                                         {"xScale", &Bone::xScale},
                                                         {"yScale", &Bone::yScale}};
const std::map<std::string, double Color::*> kColorNumbers{
    {"r", &Color::r}, {"g", &Color::g}, {"b", &Color::b}, {"a", &Color::a}};
// "normal" is listed with an empty value, so that it differs from a name that is unknown.
const std::map<std::string, std::optional<BlendMode>> kBlendModes{
    {"normal", {}}, {"add", BlendMode::add}, {"multiply", BlendMode::multiply}, {"screen", BlendMode::screen}};

// Stays within this file: thrown while reading, caught in readParsed.
struct Malformed : std::runtime_error {
    using runtime_error::runtime_error;
};

// The text is built even when the condition holds. Checks that run for each index or corner
// therefore test and throw by themselves.
void require(bool condition, const std::string& what) {
    if (!condition) throw Malformed(what);
}

template <class T>
T required(std::optional<T> value, const char* what) {
    if (!value) throw Malformed(what);
    return *value;
}

template <class T>
T lookUp(const std::map<std::string, T>& table, const std::string& key) {
    require(table.contains(key), fmt::format("\"{}\" means nothing", key));
    return table.at(key);
}

double numberOf(const Json& json) {
    return required(json.number(), "a number is missing");
}

std::size_t indexOf(const Json& json, std::size_t count) {
    // A missing or fractional index becomes -1 and is refused with the negative ones. The
    // comparison is made across signed and unsigned without conversion; with a count of 3, the
    // indices 0 to 2 pass.
    const int index = json.integer().value_or(-1);
    if (index < 0 || std::cmp_greater_equal(index, count)) throw Malformed("an index leads nowhere");
    return index;
}

Point pointAt(const Json& list, std::size_t first) {
    return {numberOf(list[first]), numberOf(list[first + 1])};
}

SampledCurve readCurve(const Json& json) {
    SampledCurve curve;
    for (const Json& sample : json.items()) curve.samples.push_back(numberOf(sample));
    // SampledCurve::at relies on there being at least one sample.
    require(!curve.samples.empty(), "a curve is empty");
    return curve;
}

// Good for one reading, as read moves the data out. It keeps a reference into the atlas, which
// must outlive it, and needs a page that is not null, because readMesh asks for its size.
class Reader {
public:
    Reader(const Json& atlas, std::shared_ptr<Texture> page) : pRegions(atlas["regions"]) {
        pData.page = std::move(page);
    }

    // The order matters: skins refer to bones and slots, and animations look both up by name, so
    // these must be there first.
    SkeletonData read(const Json& json) && {
        for (const Json& bone : json["bones"].items()) readBone(bone);
        require(!pData.bones.empty(), "it has no bones");
        for (const Json& slot : json["slots"].items()) readSlot(slot);
        for (const auto& [name, skin] : json["skins"].members()) pData.skins[name] = readSkin(skin);
        for (const auto& [name, animation] : json["animations"].members())
            pData.animations[name] = readAnimation(name, animation);
        return std::move(pData);
    }

private:
    void readBone(const Json& json) {
        SkeletonData::BoneSetup bone{required(json["name"].text(), "a bone has no name")};
        // Rotation and scale keep their defaults, so a bone at rest is merely shifted. The pivots
        // and the offsets of the corners depend on this.
        bone.rest = {numberOf(json["x"]), numberOf(json["y"])};
        // The bone itself is not in the list yet, so its parent must come before it. That rules
        // out circles and lets the figure update its bones in one pass.
        if (!json["parent"].isNull()) bone.parent = indexOf(json["parent"], pData.bones.size());
        // With a parent at (100, 50), a bone at (20, -10) has its pivot at (120, 40). Plain
        // addition is enough as no bone is turned or scaled at rest.
        pPivots.push_back(Point{bone.rest.x, bone.rest.y} + (bone.parent ? pPivots[*bone.parent] : Point{}));
        pData.bones.push_back(std::move(bone));
    }

    void readSlot(const Json& json) {
        // Without an alpha the slot is opaque, without an attachment it starts empty, and without
        // a blend it is normal.
        pData.slots.push_back({required(json["name"].text(), "a slot has no name"),
                               {kWhite.withAlpha(json["alpha"].number().value_or(1)), json["attachment"].text()},
                               lookUp(kBlendModes, json["blend"].text().value_or("normal"))});
    }

    SkeletonData::Skin readSkin(const Json& json) const {
        SkeletonData::Skin skin;
        for (const auto& [slot, attachments] : json.members())
            for (const auto& [name, mesh] : attachments.members())
                skin[{required(pData.slotIndex(slot), "a skin has an unknown slot"), name}] = readMesh(mesh);
        return skin;
    }

    SkinnedMesh readMesh(const Json& json) const {
        const Json& region = pRegions[json["region"].text().value_or("")];
        require(region.isArray(), "a picture is not in the atlas");
        // The region holds left, top, width and height in pixels of the page. The corner's u and v
        // run over the region and are turned into shares of the page: u 0.5 in a region at x 256,
        // 128 wide, on a page of 1024 gives (256 + 64) / 1024 = 0.3125.
        const Point topLeft = pointAt(region, 0), size = pointAt(region, 2);
        const Size page = pData.page->size();

        SkinnedMesh mesh;
        for (const Json& corner : json["vertices"].items()) {
            const Point uv = pointAt(corner, 2);
            mesh.corners.push_back(
                {{(topLeft.x + uv.x * size.x) / page.width, (topLeft.y + uv.y * size.y) / page.height},
                 readPulls(corner)});
        }
        // Comes after the corners, whose number is the limit for an index.
        for (const Json& index : json["triangles"].items())
            mesh.triangles.push_back(indexOf(index, mesh.corners.size()));
        // Whole triangles and at least one of them; the limit on corners keeps an index within 16
        // bits.
        require(!mesh.triangles.empty() && mesh.triangles.size() % 3 == 0 && mesh.corners.size() <= UINT16_MAX,
                "a mesh is not whole");
        return mesh;
    }

    std::vector<SkinnedMesh::Pull> readPulls(const Json& corner) const {
        std::vector<SkinnedMesh::Pull> pulls;
        double total = 0;
        for (std::size_t i = kFirstPull; i < corner.items().size(); i += 2) {
            const std::size_t bone = indexOf(corner[i], pData.bones.size());
            // A corner at (130, 40) on a bone with its pivot at (120, 40) has the offset (10, 0),
            // which the bone's world transform later carries along.
            pulls.push_back({bone, pointAt(corner, 0) - pPivots[bone], numberOf(corner[i + 1])});
            total += pulls.back().weight;
        }
        // Guards the division below; written this way round, it also refuses a total that is not a
        // number.
        if (!(total > 0)) throw Malformed("a corner follows no bone");
        // Weights of 1 and 3 become 0.25 and 0.75.
        for (auto& pull : pulls) pull.weight /= total;
        return pulls;
    }

    /// The file has a bone's x and y as the way from its place of rest.
    std::pair<KeyedNumber<Bone>, SampledCurve> readMotion(KeyedNumber<Bone> channel, const Json& json) const {
        SampledCurve curve = readCurve(json);
        // Adding the place of rest here lets a curve's value be used as the bone's own x or y:
        // with rest x at 20, a sample of 5 becomes 25. Rotation and scale are kept as they are in
        // the file.
        if (channel.number == &Bone::x || channel.number == &Bone::y)
            for (double& sample : curve.samples) sample += pData.bones[channel.index].rest.*channel.number;
        return {channel, std::move(curve)};
    }

    BoneAnimation readAnimation(const std::string& name, const Json& json) const {
        BoneAnimation animation{name, numberOf(json["duration"])};
        require(animation.duration >= kShortestAnimation, "an animation takes no time");
        for (const auto& [bone, curves] : json["bones"].members()) {
            const std::size_t index = required(pData.boneIndex(bone), "an animation has an unknown bone");
            for (const auto& [number, curve] : curves.members())
                animation.motions.push_back(readMotion({index, lookUp(kBoneNumbers, number)}, curve));
        }
        for (const auto& [slot, curves] : json["slots"].members()) {
            const std::size_t index = required(pData.slotIndex(slot), "an animation has an unknown slot");
            // A key is a time and a name; without a name the slot is empty from then on. The index
            // 0 is spelled with its type because a bare 0 could also be taken for a null pointer
            // to text.
            for (const Json& key : curves["attachment"].items())
                animation.attachments[index].push_back({numberOf(key[std::size_t{0}]), key[1].text()});
            // The attachment keys lie among the colour curves and were read above; looked up as a
            // colour, they would make the file count as damaged.
            for (const auto& [number, curve] : curves.members())
                if (number != "attachment")
                    animation.tints.push_back({{index, lookUp(kColorNumbers, number)}, readCurve(curve)});
        }
        for (const Json& event : json["events"].items())
            animation.events.push_back({numberOf(event["time"]), required(event["name"].text(), "an event has no name"),
                                        event["text"].text().value_or("")});
        return animation;
    }

    const Json& pRegions;
    SkeletonData pData;
    std::vector<Point> pPivots;  // of the bones at rest, in the skeleton's coordinates
};

struct ParsedFiles {
    Json skeleton, atlas;
};

/// The atlas is small, and read only once its skeleton has parsed.
std::optional<ParsedFiles> withAtlas(std::optional<Json> skeleton, const std::string& atlasFile) {
    // Without a skeleton the atlas is not even opened.
    auto atlas = skeleton ? loadTable(atlasFile) : std::nullopt;
    if (!atlas) return std::nullopt;
    return ParsedFiles{std::move(*skeleton), std::move(*atlas)};
}

std::shared_ptr<const SkeletonData> readParsed(const ParsedFiles& parsed, const std::string& skeletonFile,
                                               const std::string& imagesPath) {
    try {
        // The two are joined without a separator, so imagesPath must bring its own: "art/" and
        // "hero.png" give "art/hero.png".
        auto page = loadTexture(imagesPath + required(parsed.atlas["page"].text(), "its atlas has no page"));
        return page ? std::make_shared<SkeletonData>(Reader(parsed.atlas, std::move(page)).read(parsed.skeleton))
                    : nullptr;
    } catch (const Malformed& error) {
        reportFault(Fault::Kind::corruptFile,
                    fmt::format("the skeleton {} is damaged: {}", skeletonFile, error.what()));
        return nullptr;
    }
}

using Key = std::array<std::string, 3>;

// One cache for both ways of loading, made at its first use.
WeakCache<Key, const SkeletonData>& byFiles() {
    static WeakCache<Key, const SkeletonData> cache;
    return cache;
}

Key keyOf(const std::string& skeletonFile, const std::string& atlasFile, const std::string& imagesPath) {
    // The skeleton's path is resolved, so two spellings that lead to one file share an entry. The
    // other two count as they are written.
    return {files().pathFor(skeletonFile, Directory::resource).value_or("").string(), atlasFile, imagesPath};
}

// Goes through the list from the front, so the first of several equal names wins.
template <class Setups>
std::optional<std::size_t> indexByName(const Setups& setups, const std::string& name) {
    const auto found = std::ranges::find(setups, name, &Setups::value_type::name);
    return found == setups.end() ? std::nullopt : std::optional<std::size_t>(found - setups.begin());
}

}  // namespace

double SampledCurve::at(double progress) const {
    // Spreads the samples evenly over the progress. With 5 samples, 0.6 gives the place 2.4, which
    // is 0.4 of the way from samples[2] to samples[3]. At 1 the place is the last sample, and the
    // limit on the second index keeps it from going past the end.
    const double place = std::clamp(progress, 0.0, 1.0) * (samples.size() - 1);
    const auto before = static_cast<std::size_t>(place);
    return std::lerp(samples[before], samples[std::min(before + 1, samples.size() - 1)], place - before);
}

std::optional<std::size_t> SkeletonData::boneIndex(const std::string& name) const {
    return indexByName(bones, name);
}

std::optional<std::size_t> SkeletonData::slotIndex(const std::string& name) const {
    return indexByName(slots, name);
}

std::shared_ptr<const SkeletonData> loadSkeletonData(const std::string& skeletonFile, const std::string& atlasFile,
                                                     const std::string& imagesPath) {
    return byFiles().share(keyOf(skeletonFile, atlasFile, imagesPath), [&]() -> std::shared_ptr<const SkeletonData> {
        const auto parsed = withAtlas(loadTable(skeletonFile), atlasFile);
        return parsed ? readParsed(*parsed, skeletonFile, imagesPath) : nullptr;
    });
}

// Kept out of the header, which then needs neither futures nor the JSON type. A future from
// std::async waits in its destructor for a thread still running, so destroying a reading early may
// block.
struct SkeletonReading::Parsed {
    std::future<std::optional<Json>> skeleton;
    std::optional<ParsedFiles> files;
    std::future<void> letGo;  // waited for as the reading ends
};

SkeletonReading::SkeletonReading(std::string skeletonFile, std::string atlasFile, std::string imagesPath)
    : pSkeletonFile(std::move(skeletonFile)), pAtlasFile(std::move(atlasFile)), pImagesPath(std::move(imagesPath)) {}

// Has to stand below Parsed, which must be complete to be destroyed.
SkeletonReading::~SkeletonReading() = default;

// A thread that cannot be started leaves the work to whoever waits for it.
bool SkeletonReading::advance() {
    constexpr auto kElsewhere = std::launch::async | std::launch::deferred;
    switch (pPart) {
        case Part::parse:
            pParsed = std::make_unique<Parsed>();
            if (auto text = readTableText(pSkeletonFile)) {
                // The text moves into the task, which then depends on nothing in this object.
                pParsed->skeleton = std::async(kElsewhere, [text = std::move(*text)] { return Json::parse(text); });
                pPart = Part::read;
            } else {
                pPart = Part::done;
            }
            break;
        case Part::read:
            // Checked here and not on the parsing thread, so that faults arise in the caller's
            // frame.
            pParsed->files = withAtlas(checkedTable(pParsed->skeleton.get(), pSkeletonFile), pAtlasFile);
            // What is shown already is shared, and not read again.
            if (pParsed->files)
                pData = byFiles().share(keyOf(pSkeletonFile, pAtlasFile, pImagesPath),
                                        [&] { return readParsed(*pParsed->files, pSkeletonFile, pImagesPath); });
            // Files that were parsed but turned out damaged still have to be let go.
            pPart = pParsed->files ? Part::letGo : Part::done;
            break;
        case Part::letGo:
            // The reset inside the task makes the freeing happen on its thread. Moving from an
            // optional does not empty it, hence the second reset below.
            pParsed->letGo = std::async(kElsewhere, [files = std::move(pParsed->files)]() mutable { files.reset(); });
            pParsed->files.reset();
            pPart = Part::done;
            break;
        case Part::done: break;
    }
    return isDone();
}

const std::shared_ptr<const SkeletonData>& SkeletonReading::finish() {
    // Once done, advance returns true at once, so calling this again just gives the same data.
    while (!advance()) {
    }
    return pData;
}

}  // namespace frostfin
