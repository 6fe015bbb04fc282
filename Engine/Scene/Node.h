#pragma once

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Core/TimeTick.h"
#include "Engine/Graphics/Canvas.h"
#include "Engine/Graphics/Transform.h"
#include "Engine/Scene/Action.h"
#include "Engine/Scene/Input.h"

namespace engine {

struct RunningAction;

inline constexpr int kNoTag = -1;
inline constexpr int kTopZ = std::numeric_limits<int>::max();

// An optional point that may be written as {x, y}.
struct OptionalVec2 : std::optional<Vec2> {
    constexpr OptionalVec2() = default;
    constexpr OptionalVec2(Vec2 point) : optional(point) {}
    constexpr OptionalVec2(Number auto x, Number auto y) : optional(Vec2{x, y}) {}
};

// Where and how add() puts a child. What is left out stays as the child has it. Members are written in this order.
struct Placement {
    OptionalVec2 at;
    OptionalVec2 anchor;
    std::optional<float> scale;
    std::optional<float> rotation;
    std::optional<Color> color;
    std::optional<int> opacity;
    std::optional<bool> visible;
    std::optional<int> z;
    std::optional<int> tag;
};

// A thing in the scene. It owns its children and draws them by z, then in the order of adding; those of negative z go
// behind it. Its timers, actions and input wait while it is off the scene. Any callback may remove any node and go on.
// A plain node anchors at (0, 0); whatever shows a picture or a text anchors in its middle.
class Node : public Ref, public TimeTick {
public:
    explicit Node(Size size = {});
    ~Node() override;

    // Takes the child from its old parent, if any, and hands it back. A null child is ignored, and so is one that holds
    // this node, which would make a loop of parents.
    template <class T>
    T* add(const RefPtr<T>& child, const Placement& placement = {}) {
        return add(child.get(), placement);
    }
    template <class T>
    T* add(T* child, const Placement& placement = {}) {
        adopt(child, placement);
        return child;
    }
    void place(const Placement& placement);

    // Removal also stops the actions and timers of the node and of all below it; detach() leaves them waiting.
    void removeFromParent();
    void detach();
    void removeAllChildren();
    void removeChildByTag(int tag);

    Node* getParent() const { return m_parent; }
    // Whether this node is the other one or lies within it: below it, or drawn by a node below it.
    bool isWithin(const Node& other) const;
    // A copy, in drawing order, so that the caller may remove children while it walks.
    std::vector<RefPtr<Node>> getChildren() const { return m_children; }
    int getChildCount() const { return static_cast<int>(m_children.size()); }
    // How many levels the node and all below it make (1 for a node without children), and how many nodes they are.
    struct TreeSize {
        int levels = 0;
        std::size_t nodes = 0;
    };
    TreeSize measureTree() const;
    // The first direct child with that tag or name, if it is a T.
    template <class T = Node>
    T* getChildByTag(int tag) const {
        return dynamic_cast<T*>(findChild(tag));
    }
    template <class T = Node>
    T* getChildByName(const std::string& name) const {
        return dynamic_cast<T*>(findChild(name));
    }
    // On the scene.
    bool isRunning() const { return m_isRunning; }

    int getTag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }
    const std::string& getName() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }
    int getZ() const { return m_z; }
    void setZ(int z);

    Vec2 getPosition() const { return m_position; }
    float getX() const { return m_position.x; }
    float getY() const { return m_position.y; }
    void setPosition(Vec2 position);
    void setX(float x) { setPosition({x, m_position.y}); }
    void setY(float y) { setPosition({m_position.x, y}); }

    Vec2 getAnchor() const { return m_anchor; }
    void setAnchor(Vec2 anchor);
    // The position then names the bottom left corner, and the anchor is only the centre of scaling and rotation.
    void setIgnoresAnchorForPosition(bool ignores);

    // The content size, before scaling.
    Size getSize() const {
        if (m_isSizeUnsettled) settleSize();
        return m_size;
    }
    float getWidth() const { return getSize().width; }
    float getHeight() const { return getSize().height; }
    // The middle of the node in its own space: where a centred child goes.
    Vec2 getCenter() const { return getSize().center(); }
    void setSize(Size size);

    float getScale() const { return m_scale.x; }
    float getScaleX() const { return m_scale.x; }
    float getScaleY() const { return m_scale.y; }
    void setScale(float scale) { setScale(scale, scale); }
    void setScale(float x, float y);
    void setScaleX(float x) { setScale(x, m_scale.y); }
    void setScaleY(float y) { setScale(m_scale.x, y); }
    // Degrees, clockwise.
    float getRotation() const { return m_rotation; }
    void setRotation(float degrees);
    void setSkew(float degreesX, float degreesY = 0);

    bool isVisible() const { return m_isVisible; }
    void setVisible(bool visible);
    // On the scene, and neither it nor any ancestor is hidden.
    bool isShown() const;
    // What the node hides of what is drawn before it while it shows whole (it and all above it fully opaque): nothing,
    // its own box (an opaque panel), or the whole window (a page that stands in for the screens below, though they may
    // show dimmed around it).
    enum class Hides { Nothing, ItsBox, TheWindow };
    void setHidesWhatLiesBelow(Hides hides);
    // Whether a node so marked, drawn after this one, hides all of this one's box that lies within the window.
    bool isHiddenBelow() const;

    // The colour tints what the node draws; its alpha is ignored.
    Color getColor() const { return m_color; }
    void setColor(Color color);
    int getOpacity() const { return m_opacity; }
    void setOpacity(int opacity);
    // Whether the children inherit colour and opacity. Both are off at first.
    void setCascadeColor(bool cascades);
    void setCascadeOpacity(bool cascades);
    void setCascade(bool cascades);
    // Draws the node and everything below it in gray.
    bool isGray() const { return m_isGray; }
    void setGray(bool gray);

    Transform toParent() const;
    Transform toWorld() const;
    // In the parent's space, scale and rotation included.
    Rect getBoundingBox() const { return toParent().boundsOf({{}, getSize()}); }
    Rect getWorldBox() const { return toWorld().boundsOf({{}, getSize()}); }
    Vec2 toWorldSpace(Vec2 local) const { return toWorld()(local); }
    // At scale 0 every point is infinitely far away.
    Vec2 toNodeSpace(Vec2 world) const;
    // The point lies in the node's content size and no ancestor clips it away.
    bool containsWorldPoint(Vec2 world) const;

    // The action starts with the next frame.
    void run(Action action, int tag = kNoTag);
    void stopAction(int tag);
    void stopAllActions();
    bool hasActions() const;
    bool hasAction(int tag) const;

    // Input reaches the hooks below, topmost node first, even while the node is hidden.
    void setTouchEnabled(bool enabled) { m_isTouchEnabled = enabled; }
    bool isTouchEnabled() const { return m_isTouchEnabled; }
    // Whether a touch that this node claims is kept from the nodes under it. True at first.
    void setSwallowsTouches(bool swallows) { m_swallowsTouches = swallows; }
    void setKeyEnabled(bool enabled) { m_isKeyEnabled = enabled; }

    // The text or the name of the picture that the node shows, by which tools find it.
    virtual std::string getCaption() const { return {}; }

    // Draws the node and everything below it; `inherited` leads from the parent's space to the canvas.
    void render(Canvas& canvas, const Paint& inherited) const;

protected:
    // Each time the node comes onto the scene (after its children) and leaves it. Overrides need not call the base.
    virtual void onEnter() {}
    virtual void onExit() {}
    virtual void onResized() {}

    // For a node whose content size follows from what it shows, as a text's: the size is worked out by workOutSize()
    // when it is next read, drawn or placed, so that a run of changes costs one working out. Asks for the next frame.
    void unsettleSize();
    virtual Size workOutSize() { return m_size; }

    // Returns whether the node claims the touch; only then does it hear the rest of it.
    virtual bool onTouchBegan(const Touch&) { return false; }
    virtual void onTouchMoved(const Touch&) {}
    virtual void onTouchEnded(const Touch&) {}
    virtual void onTouchCancelled(const Touch&) {}
    // Both return whether the input stops here.
    virtual bool onKeyReleased(Key) { return false; }
    virtual bool onWheel(Vec2 /*location*/, float /*notches*/) { return false; }
    // Such a node is offered a touch even when one of its descendants has swallowed it.
    virtual bool watchesDescendantTouches() const { return false; }

    virtual void draw(Canvas&, const Paint&) const {}
    // Draws the node among its children; a clipping node wraps this.
    virtual void renderContent(Canvas& canvas, const Paint& paint) const;
    virtual bool clipsAway(Vec2 /*world*/) const { return false; }
    // To be called before and after every change to what the node draws: notes that it and all above it draw anew, and
    // asks for the next frame to be drawn. A change while the node is hidden or off the scene counts as well.
    void invalidate() const;
    // For a node that draws another that is not its child, so that the other's changes count as its own; null lets go
    // of the one before.
    void drawsAsItsOwn(Node* drawn);

private:
    friend class InputRouter;
    friend class Stage;

    bool areTimersPaused() const override { return !m_isRunning; }
    void adopt(Node* child, const Placement& placement);
    void insertByZ(RefPtr<Node> child);
    Node* findChild(int tag) const;
    Node* findChild(const std::string& name) const;
    void enter();
    void exit();
    void cleanUp();
    template <class Step>
    void forEachChildAsTheListChanges(Step step);
    template <class T>
    void change(T& member, const T& value);
    template <class T>
    void reshape(T& member, const T& value);
    void settleSize() const;
    static bool isWhollyOpaque(const Node& node);
    void noteChanged() const;

    Node* m_parent = nullptr;
    // The node that draws this one, off the scene, as its own.
    Node* m_drawnBy = nullptr;
    Node* m_drawnAsOwn = nullptr;
    std::vector<RefPtr<Node>> m_children;
    // Counts every insertion into and removal from m_children.
    unsigned m_childListChanges = 0;
    std::vector<std::shared_ptr<RunningAction>> m_actions;
    std::string m_name;
    int m_tag = kNoTag;
    int m_z = 0;
    Vec2 m_position;
    Vec2 m_anchor;
    Size m_size;
    Vec2 m_scale{1, 1};
    Vec2 m_skew;
    float m_rotation = 0;
    Color m_color;
    int m_opacity = 255;
    bool m_ignoresAnchor = false;
    bool m_isVisible = true;
    bool m_isRunning = false;
    bool m_hasEntered = false;
    bool m_isGray = false;
    bool m_cascadesColor = false;
    bool m_cascadesOpacity = false;
    bool m_isTouchEnabled = false;
    bool m_swallowsTouches = true;
    bool m_isKeyEnabled = false;
    bool m_isSizeUnsettled = false;
    Hides m_hidesBelow = Hides::Nothing;
    // The map into the parent's space, kept from one frame to the next while the node stays where it is.
    mutable bool m_isToParentKept = false;
    mutable Transform m_toParent;
    // Changes with every change to what the node and all below it draw.
    mutable std::uint64_t m_version = 0;
    // What a canvas that keeps its steps noted of the node's drawing, to put them again while it stays as it was.
    mutable KeptSteps m_keptSteps;
};

}  // namespace engine
