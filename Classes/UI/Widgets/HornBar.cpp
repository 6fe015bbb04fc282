/*
 * Stacks a background, an optional icon, the rolling text line and a button as large as the bar,
 * all placed relative to the bar's middle.
 */
#include "UI/Widgets/HornBar.h"

#include "Shared/Events/HornEvents.h"
#include "UI/Click.h"

HornBar::HornBar(Size size, const std::string& background, const std::string& icon, float fontSize, Event<> endEvent) {
    add(nineSlice(background, size));
    const bool hasIcon = !icon.empty();
    if (hasIcon) add(sprite(icon), {.at = {65 - size.width / 2, 0}});
    m_line = add(make<SingleLine>(size.width - (hasIcon ? 160 : 5), fontSize, [endEvent] { dispatchEvent(endEvent); }),
                 {.at = {hasIcon ? 20 : 0, 0}});
    m_button =
        add(make<Button>(withClick([] { dispatchEvent(NTF_SHOW_HORN_DIALOG); }), size), {.anchor = Anchor::Center});
}

RefPtr<HornBar> HornBar::create(Size size, const std::string& background, const std::string& icon, float fontSize,
                                Event<> endEvent) {
    if (background.empty()) return nullptr;
    return make<HornBar>(size, background, icon, fontSize, endEvent);
}

void HornBar::onExitAnimation() {
    // Without cascading, the fade would act on this node alone and leave its children opaque.
    EffectUtil::setEnableRecursiveCascading(this, true);
    run(act::fadeOut(0.5f));
}
