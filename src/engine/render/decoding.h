// Pictures decoded on a thread of their own, ahead of the frame that shows them.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/render/bitmap.h"

namespace frostfin {

/// One picture's decoding, queued for the other thread, which takes the newest first. Destroyed before it has begun,
/// it leaves the queue; a decoding under way is finished and thrown away.
class Decoding {
public:
    /// Of a PNG or JPEG. A halved decoding comes as `halved` would make it.
    Decoding(std::string bytes, bool isHalved);
    Decoding(const Decoding&) = delete;
    ~Decoding();

    bool isHalved() const;
    bool isDone() const;
    /// Waits for the picture, or decodes it here if its turn has not come. Empty for a damaged one. Once only.
    std::optional<Bitmap> take();

    struct Job;

private:
    std::shared_ptr<Job> pJob;
};

}  // namespace frostfin
