/*
 * Works out where each widget sits and how large it is, lazily. A change calls `Invalidate`, which
 * marks the widget and the widgets above it stale; a read such as `Size` or `ScreenRect` calls
 * `Settle`, which climbs to the top widget and arranges downwards from there. On the way down
 * `AnchorIn` turns a parent's rectangle into a pivot point and a size, `Place` moves the object,
 * and `Arrange` passes the result on to the children. Since the object itself may also be moved,
 * `FollowObject` must run before `spot_.position` or `placedAt_` is used or replaced.
 */
#include "engine/ui/Widget.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"

Widget& Widget::Create(SceneObject& parent, std::string name, const Spot& spot) {
    SceneObject& object = parent.AddChild(std::move(name));
    object.SetLayer(parent.Layer());
    return object.Add<Widget>([&](Widget& widget) { widget.SetSpot(spot); });
}

const Spot& Widget::GetSpot() {
    FollowObject();
    return spot_;
}

// An earlier move of the object is taken in before the overwrite, or the next `FollowObject` would
// add it to the new spot.
void Widget::SetSpot(const Spot& spot) {
    FollowObject();
    spot_ = spot;
    Invalidate();
}

void Widget::SetPosition(Vec2 position) {
    // A move changes no size, so it needs no layout.
    placedAt_ += position - Position();
    spot_.position = position;
    Object().SetLocalPosition({placedAt_, Object().LocalPosition().z});
}

void Widget::SetAnchors(Vec2 min, Vec2 max) {
    if (min == spot_.anchorMin && max == spot_.anchorMax) return;
    spot_.anchorMin = min;
    spot_.anchorMax = max;
    Invalidate();
}

void Widget::SetSize(Vec2 size) {
    if (std::exchange(spot_.size, size) != size) Invalidate();
}

Vec2 Widget::Size() {
    Settle();
    return size_;
}

Rect Widget::LocalRect() {
    Settle();
    return ArrangedRect();
}

Rect Widget::ScreenRect() {
    const Rect local = LocalRect();
    const Canvas* canvas = FindCanvas();
    return canvas ? canvas->ToScreen(local, Object().Matrix()) : Rect();
}

// Gives zero, which is also the pivot, both without a canvas and when the canvas finds no point
// for the pixel.
Vec2 Widget::FromScreen(Vec2 pixel) {
    Settle();
    const Canvas* canvas = FindCanvas();
    const auto point = canvas ? canvas->FromScreen(pixel) : std::nullopt;
    return point ? Vec2(Object().ToLocal(*point)) : Vec2();
}

// Moves only the object; `spot_` takes up the change at the next `FollowObject`.
void Widget::MoveToScreen(Vec2 pixel) {
    Settle();
    Object().SetPosition({pixel, 0});
}

Canvas* Widget::FindCanvas() const { return Object().GetInParents<Canvas>(Search::InactiveToo); }

// The ancestors are included because their sizes may come from their content, and because
// `Arrange` skips a widget that is neither stale nor resized, with all below it.
void Widget::Invalidate() {
    for (Widget* widget = this; widget; widget = widget->ParentWidget()) {
        widget->stale_ = true;
        widget->contentWidth_.reset();
        widget->contentHeightAtWidth_.reset();
    }
}

void Widget::Settle() {
    if (Widget* parent = ParentWidget()) {
        // A stale widget under a fresh parent would not be reached by the pass from the top, so
        // the mark is carried upwards first.
        if (stale_ && !parent->stale_) parent->Invalidate();
        return parent->Settle();
    }
    Canvas* canvas = Object().Get<Canvas>();
    if (canvas) canvas->FitScreen();
    // The top has no parent rectangle, so its anchors add nothing to its size. A canvas object is
    // only sized, and keeps its position.
    if (stale_) canvas ? Arrange(SizeIn({})) : AnchorIn({});
}

void Widget::OnEnable() {
    CheckParentLayout();
    Settle();
}

void Widget::OnDisable() { CheckParentLayout(); }

void Widget::OnMoved(const SceneObject& moved, Move what) {
    if (what == Move::Parent && &moved == &Object()) Invalidate();
}

// Null for an object with a canvas even if it lies under another widget, so each canvas is laid
// out on its own.
Widget* Widget::ParentWidget() const {
    const SceneObject* parent = Object().Parent();
    return parent && !Object().Get<Canvas>() ? parent->Get<Widget>() : nullptr;
}

void Widget::CheckParentLayout() {
    const SceneObject* parent = Object().Parent();
    if (Layout* layout = parent ? parent->Get<Layout>() : nullptr) layout->CheckMembers();
}

// Adds any outside move to the anchored position. With `placedAt_` at 100 and a position of 20, an
// object found at 130 gives a position of 50; a second call adds nothing.
void Widget::FollowObject() {
    const Vec2 now = Object().LocalPosition();
    spot_.position += now - std::exchange(placedAt_, now);
}

float Widget::WantedWidth() {
    if (spot_.size.x > 0) return spot_.size.x;
    if (!contentWidth_) {
        auto* content = Object().Get<SizedContent>();
        contentWidth_ = content ? content->ContentWidth() : 0;
    }
    return std::max(*contentWidth_, spot_.minSize.x);
}

float Widget::WantedHeight(float width) {
    if (spot_.size.y > 0) return spot_.size.y;
    // Holds one result, keyed by width: {200, 40} answers for 200, while 150 measures again.
    if (!contentHeightAtWidth_ || contentHeightAtWidth_->x != width) {
        auto* content = Object().Get<SizedContent>();
        contentHeightAtWidth_ = Vec2(width, content ? content->ContentHeight(width) : 0);
    }
    return std::max(contentHeightAtWidth_->y, spot_.minSize.y);
}

Vec2 Widget::SizeIn(Vec2 parentSize) {
    // Anchors 0 to 1 in a parent 800 wide with a size of -20 give 780; equal anchors give the size
    // itself. Width is settled before height, which may depend on it.
    Vec2 size = glm::max(parentSize * (spot_.anchorMax - spot_.anchorMin) + spot_.size, spot_.minSize);
    if (spot_.FitsContent(0)) size.x = WantedWidth();
    if (spot_.FitsContent(1)) size.y = WantedHeight(size.x);
    return size;
}

void Widget::AnchorIn(const Rect& parent) {
    // Anchors 0.2 and 0.6 with a pivot of 0.5 attach the pivot to the parent's 0.4 point.
    Place(parent.At(glm::mix(spot_.anchorMin, spot_.anchorMax, spot_.pivot)), SizeIn(parent.Size()));
}

void Widget::Place(Vec2 pivotAt, Vec2 size) {
    FollowObject();
    placedAt_ = pivotAt + spot_.position;
    Object().SetLocalPosition({placedAt_, Object().LocalPosition().z});
    Arrange(size);
}

void Widget::Arrange(Vec2 size) {
    if (!stale_ && size == size_) return;
    // Must be set before the children are visited, since `ArrangedRect` is computed from it.
    size_ = size;

    Layout* layout = Object().Get<Layout>();
    if (layout) layout->Arrange(ArrangedRect());
    for (SceneObject* object : Object().Children()) {
        Widget* child = object->Get<Widget>();
        if (!child || object->Get<Canvas>() || (layout && Layout::MemberOf(*object))) continue;
        child->AnchorIn(ArrangedRect());
    }
    stale_ = false;
}
