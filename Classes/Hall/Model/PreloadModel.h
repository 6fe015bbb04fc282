#pragma once

#include "App/Framework/Model.h"

#include <cstddef>
#include <string>
#include <vector>

enum class LoadType { None = 0, Image = 1, Animation = 2 };

// The resources loaded behind the splash, images before animations, and how many of them are done.
// The progress survives a reset, as the resources stay in their caches.
class PreloadModel : public Model {
public:
    static constexpr auto NAME = "PreloadModel";

    void init() override;

    bool isLoadedAll() const { return m_loadedAll; }
    float getLoadPercent() const;

    // The kind of the next resource, and its path without extension; None and empty once everything is loaded.
    LoadType getLoadType() const;
    std::string getLoadPath() const;

    std::vector<std::string> getListAnimations() const { return m_animations; }

    // Counts one more resource as loaded.
    void onResLoad();

private:
    std::size_t total() const { return m_images.size() + m_animations.size(); }
    void checkLoadAll();

    std::vector<std::string> m_images;
    std::vector<std::string> m_animations;
    std::size_t m_loaded = 0;
    bool m_loadedAll = false;
};
