// Shares things by key without keeping them alive.
#pragma once

#include <map>
#include <memory>

namespace frostfin {

template <class Key, class Value>
class WeakCache {
public:
    /// The value that is still in use under this key, or else what `make` returns.
    template <class Make>
    std::shared_ptr<Value> share(const Key& key, Make make) {
        if (const auto found = pValues.find(key); found != pValues.end())
            if (auto value = found->second.lock()) return value;
        std::shared_ptr<Value> value = make();
        std::erase_if(pValues, [](const auto& entry) { return entry.second.expired(); });
        pValues[key] = value;
        return value;
    }

private:
    std::map<Key, std::weak_ptr<Value>> pValues;
};

}  // namespace frostfin
