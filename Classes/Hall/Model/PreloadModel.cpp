/*
 * Keeps the loading lists and one counter, which is a position in the images and animations taken
 * as a single row. The loader asks for the kind and path of the next resource, loads it and calls
 * onResLoad, which moves the counter on and sends an update.
 */
#include "Hall/Model/PreloadModel.h"

#include "Shared/Events/HallEvents.h"

void PreloadModel::init() {
    m_images = {"action/exps/exp1", "action/exps/exp2", "action/dice/action_dice"};
    m_animations = {
        "action/chick/charge",
        "action/chick/duty",
        "action/shouchong/shouchong",
        "action/exps/feiwen_shang",
        "action/exps/feiwen_xia",
        "action/exps/rengzhuantou_shang",
        "action/exps/rengzhuantou_xia",
        "action/exps/rose",
        "action/exps/bomb2",
        "action/huodedaoju_output/huodedaoju",
        "action/pongkongvertical/penggang_guangshu1",
        "action/pongkong/penggang_guang1",
        "action/baibanheng/baiban_heng",
        "action/baibanshu/baiban_shu",
        "action/gongxijinji/gongxijinji_1",
        "action/jiantouhuangguang/jiantoudonghua_huang",
        "action/compete/bisaichangdonghua",
        "action/redpacket/hongbaodonghua",
    };
    // A further init fills in the same lists but leaves m_loaded as it is, so the flag is worked
    // out again from the progress already made.
    checkLoadAll();
}

float PreloadModel::getLoadPercent() const {
    // With 7 of the 21 resources done this gives 33.3. Before init the total is 0, and the test
    // avoids dividing by it.
    return total() == 0 ? 0.0f : static_cast<float>(m_loaded) * 100.0f / static_cast<float>(total());
}

LoadType PreloadModel::getLoadType() const {
    if (m_loaded < m_images.size()) return LoadType::Image;
    return m_loaded < total() ? LoadType::Animation : LoadType::None;
}

std::string PreloadModel::getLoadPath() const {
    if (m_loaded < m_images.size()) return m_images[m_loaded];
    // Animations follow the 3 images, so an m_loaded of 4 gives m_animations[1].
    return m_loaded < total() ? m_animations[m_loaded - m_images.size()] : std::string{};
}

void PreloadModel::onResLoad() {
    ++m_loaded;
    // The flag is brought up to date before the event goes out, so a listener already sees
    // isLoadedAll as true after the last resource.
    checkLoadAll();
    dispatchEvent(NTF_PRELOAD_UPDATE);
}

void PreloadModel::checkLoadAll() {
    m_loadedAll = m_loaded >= total();
}
