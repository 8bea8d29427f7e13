#pragma once

// The step in which the tester marks the kept screen image before it leaves,
// as a state machine the pick surface feeds:
// - a press, a drag and a release of the left button draw a mask (any
//   number of them); a click, press and release within a few pixels of each
//   other, picks the incident point and ends the step; the release of the
//   right button ends it without a point, as does a surface lost before the
//   end, so the step never waits on a window that is gone;
// - the arrow keys move the pick point one image pixel, ten with Shift;
//   Enter picks it, Escape ends without a point; Space fixes a corner of a
//   mask, the arrow keys (Shift for long strides) draw it from there and
//   Space again lays it down;
// - Backspace or Ctrl+Z takes back the mask being drawn, else the last one.
// What the surface shows is what is kept: a mask still being drawn when the
// step ends is dropped. Events outside a step do nothing.

#include "bitmap/image_rect.h"
#include "bitmap/incident_point.h"
#include "platform/pick_surface.h"

#include <optional>
#include <vector>

namespace qx::app {

// A press and a release at most this many image pixels apart, across and
// down, are a click.
inline constexpr int kClickSlop = 3;
// Pixels an arrow key moves the point with Shift held.
inline constexpr int kLongStride = 10;

class IncidentPick final : public platform::PickEvents {
public:
    // A new step over an image of `width` by `height` pixels: no point, no
    // mask, the pick point in the middle of the image.
    void Begin(int width, int height);

    void OnLeftButtonDown(int x, int y) override;
    void OnPointerMove(int x, int y) override;
    void OnLeftButtonUp(int x, int y) override;
    void OnRightButtonUp() override;
    void OnKey(platform::PickKey key, bool shift) override;
    void OnSurfaceLost() override;
    bool IsPicking() const override { return m_picking; }
    const platform::PickView& View() const override { return m_view; }

    // The last step's point (g_ptIncident) and masks.
    IncidentPoint Point() const { return m_point; }
    const std::vector<bitmap::ImageRect>& Masks() const { return m_view.masks; }

private:
    void MovePointer(int dx, int dy);
    void FollowPointer();
    void DropDrawing();
    void End(IncidentPoint point);

    bool m_picking = false;
    IncidentPoint m_point;
    int m_width = 0;
    int m_height = 0;
    platform::PickView m_view;
    // The corner a mask is drawn from: the press of the left button, or the
    // point fixed by Space.
    std::optional<IncidentPoint> m_pressed;
    std::optional<IncidentPoint> m_fixed;
    bool m_dragging = false;
    // The mask a held button was drawing has been taken back.
    bool m_releaseTaken = false;
};

} // namespace qx::app
