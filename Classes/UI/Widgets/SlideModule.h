#pragma once

#include "App/Framework/View.h"
#include "Engine/Widgets/ScrollView.h"

// The scroll indicator of a vertical scroll view, centred on its position. Its thumb shows while the content moves and
// is squeezed when the content is pulled past an end. It stands beside the view, never inside it.
//
// The thumb fits itself to the content, as setSlideView(hidden length, 60, half the view, 150) would, until one of the
// two setters gives it a fixed length.
class SlideModule : public Node {
public:
    static constexpr auto kThumb = "bg/bg_func_drop_bar.png";

    // The track is as long as the view unless `length` is given, and invisible without an image.
    explicit SlideModule(engine::ScrollView* view, const std::string& thumbImage = kThumb,
                         std::optional<float> length = {}, const std::string& trackImage = {});

    // `hidden` is the length of content that does not fit the view; when it is negative the thumb never shows.
    void setSlideView(float hidden, float unit, float maxThumb, float minThumb);
    void setSlideByBlack(float hidden, float thumbLength);
    // From 0, the end of the content in view, to 1, its start.
    void setSlideValue(float value);
    void setBlockVisable(bool show);

protected:
    void onEnter() override;

private:
    void onUpdateTime();
    void fitToContent();
    void showWhileMoving();

    RefPtr<engine::ScrollView> m_view;
    Node* m_track;
    Node* m_thumb;
    float m_trackLength;
    float m_thumbLength = 0;
    float m_lastOffsetY;
    std::optional<float> m_fittedTo;
    int m_idleTicks = 0;
    bool m_fitsItself = true;
    bool m_isActive = true;
    bool m_isThumbShown = false;
};

// Adds a scroll, list or table view with its bottom left corner at `at`, and its indicator with its middle at `barAt`.
//
//     m_list = addWithSlideBar(container(), make<engine::ListView>(Size{800, 450}), {25, 25}, {840, 250});
template <class View>
View* addWithSlideBar(Node* parent, const RefPtr<View>& view, Vec2 at, Vec2 barAt,
                      const std::string& thumbImage = SlideModule::kThumb) {
    parent->add(view, {.at = at});
    parent->add(make<SlideModule>(view.get(), thumbImage), {.at = barAt});
    return view;
}
