/*
 * Swaps the picture inside a container that lives as long as the icon, taking it from a file or
 * from the web.
 */
#include "UI/Widgets/PropIcon.h"

#include "App/Config/Props.h"
#include "Net/Web/ImageLoader.h"

namespace {
constexpr Size kDefaultSize{159, 128};
}

PropIcon::PropIcon(const QYPROPINFO& prop) : m_container(add(make<Node>())) {
    update(prop);
}

PropIcon::PropIcon(const std::string& file) : m_container(add(make<Node>())) {
    update(file);
}

void PropIcon::update(const QYPROPINFO& prop) {
    m_container->removeAllChildren();
    setSize(kDefaultSize);
    // Built-in props go on to the file overload, which replaces the default size with that of the
    // picture.
    if (prop.type != PropType::Ticket && prop.type != PropType::Described) return update(config::getPropIcon(prop.id));
    // Without an address the icon stays blank but keeps the default size of 159 by 128.
    if (prop.iconUrl.empty()) return;
    // The remote picture gets a holder of its own in the middle, and this node keeps the default
    // size whatever the picture measures.
    ImageLoader::getInstance()->loadImage(m_container->add(make<Node>(), {.at = getCenter()}), prop.iconUrl,
                                          Anchor::Center, "competition/bg_small_load.png");
}

void PropIcon::update(const std::string& file) {
    if (file.empty()) return;
    m_container->removeAllChildren();
    setSize(m_container->add(sprite(file), {.anchor = Anchor::BottomLeft})->getSize());
}
