#include "app/core/incident_pick.h"

#include "resources/string_ids.h"
#include "resources/string_table.h"

#include <algorithm>
#include <cstdlib>

namespace qx::app {

namespace {

bool WithinClick(IncidentPoint a, IncidentPoint b)
{
    return std::abs(a.x - b.x) <= kClickSlop && std::abs(a.y - b.y) <= kClickSlop;
}

} // namespace

void IncidentPick::Begin(int width, int height)
{
    m_width = std::max(width, 1);
    m_height = std::max(height, 1);
    m_point = IncidentPoint{};
    m_view = platform::PickView{};
    m_view.pointer = IncidentPoint{m_width / 2, m_height / 2};
    m_view.hint = res::LoadResString(res::kPickHint);
    DropDrawing();
    m_releaseTaken = false;
    m_picking = true;
}

void IncidentPick::OnLeftButtonDown(int x, int y)
{
    if (!m_picking) return;
    DropDrawing();
    m_releaseTaken = false;
    m_view.pointer = IncidentPoint{x, y};
    m_pressed = m_view.pointer;
}

void IncidentPick::OnPointerMove(int x, int y)
{
    if (!m_picking) return;
    m_view.pointer = IncidentPoint{x, y};
    if (m_pressed && !WithinClick(*m_pressed, m_view.pointer)) m_dragging = true;
    FollowPointer();
}

void IncidentPick::OnLeftButtonUp(int x, int y)
{
    if (!m_picking) return;
    m_view.pointer = IncidentPoint{x, y};
    if (m_releaseTaken) {
        m_releaseTaken = false;
        return;
    }
    // A release without its press (pressed before the surface came) is a
    // click where it happens.
    if (m_pressed && (m_dragging || !WithinClick(*m_pressed, m_view.pointer))) {
        m_view.masks.push_back(bitmap::RectBetween(*m_pressed, m_view.pointer));
        DropDrawing();
        return;
    }
    End(m_view.pointer);
}

void IncidentPick::OnRightButtonUp()
{
    if (m_picking) End(IncidentPoint{});
}

void IncidentPick::OnKey(platform::PickKey key, bool shift)
{
    if (!m_picking) return;
    const int stride = shift ? kLongStride : 1;
    switch (key) {
    case platform::PickKey::Left: MovePointer(-stride, 0); break;
    case platform::PickKey::Right: MovePointer(stride, 0); break;
    case platform::PickKey::Up: MovePointer(0, -stride); break;
    case platform::PickKey::Down: MovePointer(0, stride); break;
    case platform::PickKey::Enter: End(m_view.pointer); break;
    case platform::PickKey::Escape: End(IncidentPoint{}); break;
    case platform::PickKey::Space:
        if (m_fixed) {
            m_view.masks.push_back(bitmap::RectBetween(*m_fixed, m_view.pointer));
            DropDrawing();
        } else {
            DropDrawing();
            m_fixed = m_view.pointer;
            FollowPointer();
        }
        break;
    case platform::PickKey::Undo:
        if (m_view.outline || m_pressed) {
            // The button still held comes up on nothing.
            m_releaseTaken = m_pressed.has_value();
            DropDrawing();
        } else if (!m_view.masks.empty()) {
            m_view.masks.pop_back();
        }
        break;
    }
}

void IncidentPick::OnSurfaceLost()
{
    if (m_picking) End(IncidentPoint{});
}

void IncidentPick::MovePointer(int dx, int dy)
{
    // From a pointer the mouse left on the white beside a window's image,
    // the first key brings it back onto the image.
    m_view.pointer = IncidentPoint{std::clamp(m_view.pointer.x + dx, 0, m_width - 1),
                                   std::clamp(m_view.pointer.y + dy, 0, m_height - 1)};
    FollowPointer();
}

// The mask being drawn runs from its first corner to the pointer.
void IncidentPick::FollowPointer()
{
    if (m_fixed) {
        m_view.outline = bitmap::RectBetween(*m_fixed, m_view.pointer);
    } else if (m_pressed && m_dragging) {
        m_view.outline = bitmap::RectBetween(*m_pressed, m_view.pointer);
    }
}

void IncidentPick::DropDrawing()
{
    m_pressed.reset();
    m_fixed.reset();
    m_dragging = false;
    m_view.outline.reset();
}

void IncidentPick::End(IncidentPoint point)
{
    DropDrawing();
    m_point = point;
    m_picking = false;
}

} // namespace qx::app
