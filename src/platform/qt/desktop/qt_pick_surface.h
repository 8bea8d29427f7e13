#pragma once

// The pick surface on Qt: a frameless window above all others covering the
// monitor or the desktop the image shows, the image stretched over it so
// that each image pixel lands on one device pixel (or, on a desktop the
// server shows scaled, where that pixel is), under the pick cursor, with
// the tester's masks over it and, for the first seconds, a hint at its top
// edge. The pick runs in a nested event loop that holds the mouse and the
// keyboard; a surface that is closed, hidden or minimised by anyone but the
// pick ends it as a cancel.

#include "platform/pick_surface.h"

#include <QImage>
#include <QPoint>
#include <QSizeF>
#include <QTimer>
#include <QTransform>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

namespace qx::platform {

class PickWidget : public QWidget {
    Q_OBJECT

public:
    PickWidget();

    void SetImage(QImage image, ImagePlacement placement, const ScreenArea& over);
    // The step the surface reports to and shows, or null; `reported` runs
    // after each report.
    void Attach(PickEvents* events, std::function<void()> reported);
    // Hides without counting as a loss.
    void Retire();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QPoint ImagePoint(const QPointF& position) const;
    std::optional<QPoint> NativeImagePoint() const;
    QPoint EventPoint(const QMouseEvent& event) const;
    QTransform ImageToSurface() const;
    QRect CursorArea(IncidentPoint imagePoint) const;
    QRect OutlineArea(const std::optional<bitmap::ImageRect>& outline) const;
    QRect HintArea() const;
    void Report(const std::function<void(PickEvents&)>& report);
    void ShowView(const PickView& view);
    void HideHint();

    QImage m_background; // the image as shown: on white when it is smaller
    QImage m_masked;     // the same with the masks laid on it
    Size m_imageSize;    // the area's size in image pixels
    ScreenRect m_area;   // the area in the window system's pixels
    QSizeF m_surface;    // the area's size in logical units
    PickView m_view;     // what is shown
    bool m_hintShown = false;
    QTimer m_hintTimer;
    PickEvents* m_events = nullptr;
    std::function<void()> m_reported;
    bool m_retiring = false;
};

class QtPickSurface final : public PickSurface {
public:
    QtPickSurface();
    ~QtPickSurface() override;

    void Show(const Bitmap& image, ImagePlacement placement, const ScreenArea& over) override;
    void Hide() override;
    void RunPick(PickEvents& events) override;

    // The surface's window while it is shown, else null.
    QWidget* Window() const;

private:
    std::unique_ptr<PickWidget> m_widget;
};

} // namespace qx::platform
