#pragma once

// The full-screen surface on which the tester marks the kept screen image:
// a frameless window above all others over the monitor or the desktop the
// image shows, showing the image, the tester's masks and the pick cursor
// (cursor 133). It only shows and reports; the rules of the pick are the
// application's.

#include "bitmap/bitmap.h"
#include "bitmap/image_rect.h"
#include "bitmap/incident_point.h"
#include "platform/desktop.h"

#include <optional>
#include <string>
#include <vector>

namespace qx::platform {

enum class ImagePlacement {
    CoversArea, // an image of a monitor's or the desktop's size
    OnWhite,    // a single window's image, at the area's top left on white
};

// The keys of the pick. Backspace and Ctrl+Z both mean Undo.
enum class PickKey { Left, Right, Up, Down, Enter, Escape, Space, Undo };

// What the surface shows over the image while a pick runs, in image pixels.
struct PickView {
    std::vector<bitmap::ImageRect> masks;      // solid black
    std::optional<bitmap::ImageRect> outline;  // the rectangle being drawn: a thin outline
    IncidentPoint pointer{0, 0};               // where the pick cursor's hot spot is
    std::string hint;                          // shown at an edge for the first seconds (Windows-1252)
};

// What the surface reports while a pick runs. Coordinates are the image's
// pixels, whatever the scale the desktop is shown at. After each report the
// surface shows View() again.
class PickEvents {
public:
    virtual ~PickEvents() = default;

    virtual void OnLeftButtonDown(int x, int y) = 0;
    virtual void OnPointerMove(int x, int y) = 0;
    virtual void OnLeftButtonUp(int x, int y) = 0;
    virtual void OnRightButtonUp() = 0;
    virtual void OnKey(PickKey key, bool shift) = 0;
    // The surface was closed, hidden or unmapped before the pick ended.
    virtual void OnSurfaceLost() = 0;
    virtual bool IsPicking() const = 0;
    virtual const PickView& View() const = 0;
};

class PickSurface {
public:
    virtual ~PickSurface() = default;

    // Covers `over.area`, one image pixel on each of the area's device
    // pixels (`over.image` of them).
    virtual void Show(const Bitmap& image, ImagePlacement placement, const ScreenArea& over) = 0;
    virtual void Hide() = 0;

    // Holds the mouse and the keyboard and shows the pick cursor; feeds
    // `events` with the surface's input until it is no longer picking, and
    // shows their View() as it changes.
    virtual void RunPick(PickEvents& events) = 0;
};

} // namespace qx::platform
