/*
 * Arranging runs in two passes: the active children with an element are split into measured lines,
 * then the block of lines is placed in the frame and each child's corner set, from the top line
 * down.
 */
#include "platform/ui/layout.h"

#include "platform/scene/roster.h"

namespace tolvo::ui {
namespace {

struct Line {
    std::vector<Element*> members;
    Vec2 size;
};

std::vector<Line> BreakIntoLines(const Object& group, int perLine, float gap) {
    std::vector<Line> lines;
    for (int i = 0; i < group.ChildCount(); ++i) {
        const Ref<Object> child = group.Child(i);
        Element* member = child->IsActiveSelf() ? child->Get<Element>().Get() : nullptr;
        if (!member) continue;
        // Starting at minus one gap cancels the gap added before the first member: with a gap of
        // 10, widths of 50 and 30 give 90.
        if (lines.empty() || std::ssize(lines.back().members) >= perLine) lines.push_back({.size = {-gap, 0}});
        Line& line = lines.back();
        line.members.push_back(member);
        line.size = {line.size.x + gap + member->Size().x, std::max(line.size.y, member->Size().y)};
    }
    return lines;
}

void PutCorner(Element& member, Vec2 bottomLeft) {
    const Vec3 position{bottomLeft - member.Area().min, member.object->LocalPosition().z};
    if (position != member.object->LocalPosition()) member.object->SetLocalPosition(position);
}

}  // namespace

void LayoutGroup::Arrange() {
    const Ref<Element> frame = object->Get<Element>();
    const std::vector<Line> lines = BreakIntoLines(*object, perLine, spacing.x);
    if (!frame || lines.empty()) return;

    Vec2 block{0, -spacing.y};
    for (const Line& line : lines) block = {std::max(block.x, line.size.x), block.y + spacing.y + line.size.y};
    // Resized before the origin is worked out, since that reads the frame's area and size.
    if (fitToContent) frame->SetSize(block + 2.f * padding);

    // A frame 200 high with padding of 10 and a block of 100 leaves 80; an alignment of 0.5 puts
    // 40 of it below the block.
    const Vec2 origin = frame->Area().min + padding + (frame->Size() - 2.f * padding - block) * alignment;
    float top = origin.y + block.y;
    for (const Line& line : lines) {
        float left = origin.x + (block.x - line.size.x) * alignment.x;
        for (Element* member : line.members) {
            PutCorner(*member, {left, top - line.size.y + (line.size.y - member->Size().y) * alignment.y});
            left += member->Size().x + spacing.x;
        }
        top -= line.size.y + spacing.y;
    }
}

void LayoutGroup::OnEnable() {
    Roster<LayoutGroup>::Join(this);
    Arrange();
}

void LayoutGroup::OnDisable() {
    Roster<LayoutGroup>::Leave(this);
}

}  // namespace tolvo::ui
