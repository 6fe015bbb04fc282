/*
 * Builds one platform's button: its icon and name are looked up in a table and drawn for the
 * normal and the pressed look, and a second button covers the name below. Both buttons share one
 * callback.
 */
#include "Result/Share/PlatformButton.h"

#include "App/Util/Lists.h"
#include "UI/Kit.h"

namespace {

struct PlatformLook {
    SocialPlatform platform;
    const char* icon;
    const char* name;
};
// A platform without a row here gets no button at all.
constexpr PlatformLook kPlatforms[] = {
    {SocialPlatform::WECHAT_SESSION, "icon/share/wechatsession.png", "微信朋友"},
    {SocialPlatform::WECHAT_TIMELINE, "icon/share/wechattimeline.png", "朋友圈"},
    {SocialPlatform::QQ_FRIEND, "icon/share/qq.png", "QQ好友"},
    {SocialPlatform::QQ_ZONE, "icon/share/qzone.png", "QQ空间"},
    {SocialPlatform::SINA_WEIBO, "icon/share/sina.png", "微博"},
};

// 153 of 255 is 60% opacity.
constexpr int kPressedNameOpacity = 153;

// The looks follow the button's fading in.
RefPtr<ImageButton> namePressedButton(const RefPtr<Node>& normal, const RefPtr<Node>& pressed,
                                      Button::Callback onClick) {
    EffectUtil::setEnableRecursiveCascading(normal, true);
    EffectUtil::setEnableRecursiveCascading(pressed, true);
    return make<ImageButton>(normal, pressed, std::move(onClick));
}

}  // namespace

RefPtr<Button> platformButton(SocialPlatform platform, const PlatformCaption& caption,
                              const std::function<void(SocialPlatform)>& onPick) {
    const PlatformLook* look = util::findBy(kPlatforms, &PlatformLook::platform, platform);
    if (!look) return nullptr;

    const auto namedIcon = [&](Color color, int opacity) {
        const auto icon = sprite(look->icon);
        // The name starts `gap` below the icon's lower edge, outside the icon's own size. That is
        // why it needs a button of its own for taps.
        icon->add(label(look->name, caption.fontSize, color),
                  {.at = {icon->getWidth() / 2, -caption.gap}, .anchor = Anchor::Top, .opacity = opacity});
        return icon;
    };
    // The callback and the platform are captured by value, because the button outlives this call.
    const auto pick = withClick([onPick, platform] { onPick(platform); });
    // With a font size of 24 and a gap of 10, the area added for the name is 10 + 36 = 46 high.
    const auto button = caption.greysNameAlone
                            ? namePressedButton(namedIcon(caption.color, caption.opacity),
                                                namedIcon(Palette::Pressed, kPressedNameOpacity), pick)
                            : lookButton([&] { return namedIcon(caption.color, caption.opacity); }, pick);
    // The name hangs below the icon, and takes taps too.
    button->add(make<Button>(pick, Size{button->getWidth(), caption.gap + caption.fontSize * 1.5f}),
                {.anchor = Anchor::TopLeft});
    return button;
}
