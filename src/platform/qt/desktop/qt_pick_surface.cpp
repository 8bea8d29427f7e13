#include "platform/qt/desktop/qt_pick_surface.h"

#include "platform/qt/desktop/native_geometry.h"
#include "platform/qt/desktop/native_pointer.h"
#include "platform/qt/desktop/pick_cursor_image.h"
#include "platform/surface_pixel.h"
#include "platform/qt/common/qimage_bitmap.h"
#include "platform/qt/common/qt_text.h"

#include <QCloseEvent>
#include <QCursor>
#include <QKeyEvent>
#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

#include <algorithm>
#include <chrono>
#include <optional>

namespace qx::platform {

namespace {

// The image as the surface shows it over the area: pixel for pixel from the
// area's top-left corner, white where a smaller image leaves it uncovered.
QImage Background(const QImage& image, ImagePlacement placement, Size area)
{
    if (placement == ImagePlacement::CoversArea) return image.convertToFormat(QImage::Format_RGB32);
    QImage shown(QSize(area.width, area.height).expandedTo(image.size()), QImage::Format_RGB32);
    shown.fill(Qt::white);
    QPainter painter(&shown);
    painter.drawImage(0, 0, image);
    return shown;
}

// True when `area` is exactly what one screen shows.
QScreen* ScreenShowing(const ScreenRect& area)
{
    QScreen* screen = ScreenAtNative(area.x, area.y);
    if (screen == nullptr) return nullptr;
    const QRectF logical = LogicalRect(area);
    const QRect geometry = screen->geometry();
    return logical.topLeft() == QPointF(geometry.topLeft()) && logical.size().toSize() == geometry.size() ? screen
                                                                                                         : nullptr;
}

// The hint is shown this long, then keeps out of the way.
constexpr std::chrono::milliseconds kHintShownFor{8000};
constexpr int kHintFlags = Qt::AlignCenter | Qt::TextWordWrap;

QRectF ImageRectF(const bitmap::ImageRect& r)
{
    return QRectF(r.left, r.top, r.right - r.left, r.bottom - r.top);
}

std::optional<PickKey> PickKeyOf(const QKeyEvent& event)
{
    switch (event.key()) {
    case Qt::Key_Left: return PickKey::Left;
    case Qt::Key_Right: return PickKey::Right;
    case Qt::Key_Up: return PickKey::Up;
    case Qt::Key_Down: return PickKey::Down;
    case Qt::Key_Return:
    case Qt::Key_Enter: return PickKey::Enter;
    case Qt::Key_Escape: return PickKey::Escape;
    case Qt::Key_Space: return PickKey::Space;
    case Qt::Key_Backspace: return PickKey::Undo;
    case Qt::Key_Z:
        if (event.modifiers().testFlag(Qt::ControlModifier)) return PickKey::Undo;
        return std::nullopt;
    default: return std::nullopt;
    }
}

} // namespace

PickWidget::PickWidget()
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setMouseTracking(true);
    setCursor(Qt::BlankCursor);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_hintTimer.setSingleShot(true);
    m_hintTimer.setInterval(kHintShownFor);
    connect(&m_hintTimer, &QTimer::timeout, this, [this] { HideHint(); });
}

void PickWidget::SetImage(QImage image, ImagePlacement placement, const ScreenArea& over)
{
    m_background = Background(image, placement, over.image);
    m_masked = m_background;
    m_imageSize = over.image;
    m_area = over.area;
    m_surface = LogicalRect(over.area).size();
    m_view = PickView{};
    m_view.pointer = IncidentPoint{-1000, -1000};
    update();
}

void PickWidget::Attach(PickEvents* events, std::function<void()> reported)
{
    m_events = events;
    m_reported = std::move(reported);
    if (m_events == nullptr) {
        m_hintTimer.stop();
        m_hintShown = false;
        return;
    }
    ShowView(m_events->View());
    m_hintShown = !m_view.hint.empty();
    m_hintTimer.start();
    update();
    // The pick point starts under the mouse when the mouse is on the surface.
    std::optional<QPoint> start = NativeImagePoint();
    const QPointF mouse = mapFromGlobal(QCursor::pos());
    if (!start && rect().contains(mouse.toPoint())) start = ImagePoint(mouse);
    if (start) Report([&](PickEvents& e) { e.OnPointerMove(start->x(), start->y()); });
}

void PickWidget::Retire()
{
    m_retiring = true;
    hide();
    m_retiring = false;
}

QPoint PickWidget::ImagePoint(const QPointF& position) const
{
    const Pixel pixel = SurfacePixel(position.x(), position.y(), m_surface.width(), m_surface.height(), m_imageSize);
    return QPoint(pixel.x, pixel.y);
}

std::optional<QPoint> PickWidget::NativeImagePoint() const
{
    const std::optional<NativePoint> native = NativePointerPosition();
    if (!native) return std::nullopt;
    const int x = native->x - m_area.x;
    const int y = native->y - m_area.y;
    if (x < 0 || y < 0 || x >= m_area.width || y >= m_area.height) return std::nullopt;
    const Pixel pixel = SurfacePixel(x, y, m_area.width, m_area.height, m_imageSize);
    return QPoint(pixel.x, pixel.y);
}

// The event's position in the window as the window system gave it. The
// widget's own position is rounded to whole logical units, which on a
// desktop scaled by 1.5 reach only two device pixels in three; asking the
// server where the pointer is instead answers for a later moment once the
// program lags behind the pointer.
QPoint PickWidget::EventPoint(const QMouseEvent& event) const
{
    return ImagePoint(event.scenePosition());
}

QTransform PickWidget::ImageToSurface() const
{
    if (m_imageSize.width <= 0 || m_imageSize.height <= 0) return QTransform();
    return QTransform::fromScale(m_surface.width() / m_imageSize.width, m_surface.height() / m_imageSize.height);
}

QRect PickWidget::CursorArea(IncidentPoint imagePoint) const
{
    return ImageToSurface()
        .mapRect(QRectF(QPointF(imagePoint.x, imagePoint.y), QSizeF(33, 33)))
        .toAlignedRect()
        .adjusted(-1, -1, 1, 1);
}

QRect PickWidget::OutlineArea(const std::optional<bitmap::ImageRect>& outline) const
{
    if (!outline) return {};
    return ImageToSurface().mapRect(ImageRectF(*outline)).toAlignedRect().adjusted(-2, -2, 2, 2);
}

// At the top edge, or at the bottom one while the pointer is under the top.
QRect PickWidget::HintArea() const
{
    const int margin = fontMetrics().height();
    const int width = std::max(std::min(fontMetrics().averageCharWidth() * 90, this->width() - 4 * margin), margin);
    const QRect text = fontMetrics().boundingRect(QRect(0, 0, width, 10000), kHintFlags, ui::ToQStringLines(m_view.hint));
    QRect box(0, 0, text.width() + 2 * margin, text.height() + margin);
    box.moveTop(margin / 2);
    box.moveLeft((this->width() - box.width()) / 2);
    const QPointF pointer = ImageToSurface().map(QPointF(m_view.pointer.x, m_view.pointer.y));
    if (box.adjusted(0, 0, 0, margin * 2).contains(pointer.toPoint())) {
        box.moveBottom(height() - 1 - margin / 2);
    }
    return box;
}

void PickWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.save();
    painter.setTransform(ImageToSurface());
    painter.drawImage(0, 0, m_masked);
    const QPoint hotSpot(m_view.pointer.x, m_view.pointer.y);
    if (m_view.outline) {
        // Thin and seen on any colour: white under black dashes.
        const QRectF outline = ImageRectF(*m_view.outline);
        QPen pen(Qt::white, 0);
        painter.setPen(pen);
        painter.drawRect(outline);
        pen.setColor(Qt::black);
        pen.setStyle(Qt::DashLine);
        painter.setPen(pen);
        painter.drawRect(outline);
    }
    if (m_masked.rect().contains(hotSpot)) painter.drawImage(hotSpot, PickCursorOver(m_masked, hotSpot));
    painter.restore();
    if (m_hintShown) {
        const QRect box = HintArea();
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0, 0, 0, 200));
        painter.drawRoundedRect(box, 6, 6);
        painter.setPen(Qt::white);
        const int margin = fontMetrics().height();
        painter.drawText(box.adjusted(margin, margin / 2, -margin, -margin / 2), kHintFlags, ui::ToQStringLines(m_view.hint));
    }
}

void PickWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) return;
    const QPoint point = EventPoint(*event);
    Report([&](PickEvents& e) { e.OnLeftButtonDown(point.x(), point.y()); });
}

void PickWidget::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint point = EventPoint(*event);
    Report([&](PickEvents& e) { e.OnPointerMove(point.x(), point.y()); });
}

void PickWidget::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint point = EventPoint(*event);
    if (event->button() == Qt::LeftButton) Report([&](PickEvents& e) { e.OnLeftButtonUp(point.x(), point.y()); });
    if (event->button() == Qt::RightButton) Report([](PickEvents& e) { e.OnRightButtonUp(); });
}

void PickWidget::keyPressEvent(QKeyEvent* event)
{
    const std::optional<PickKey> key = PickKeyOf(*event);
    if (!key) {
        QWidget::keyPressEvent(event);
        return;
    }
    const bool shift = event->modifiers().testFlag(Qt::ShiftModifier);
    Report([&](PickEvents& e) { e.OnKey(*key, shift); });
}

void PickWidget::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    if (!m_retiring) Report([](PickEvents& e) { e.OnSurfaceLost(); });
}

void PickWidget::closeEvent(QCloseEvent* event)
{
    event->ignore();
    Report([](PickEvents& e) { e.OnSurfaceLost(); });
}

void PickWidget::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && isMinimized()) Report([](PickEvents& e) { e.OnSurfaceLost(); });
}

void PickWidget::Report(const std::function<void(PickEvents&)>& report)
{
    if (m_events == nullptr) return;
    report(*m_events);
    // The report may end the step; the surface shows what it left.
    if (m_events != nullptr) ShowView(m_events->View());
    if (m_reported) m_reported();
}

// Repaints only what changed, so that a drag over a large image stays fluid.
void PickWidget::ShowView(const PickView& view)
{
    if (view.masks != m_view.masks) {
        m_masked = m_background;
        QPainter painter(&m_masked);
        for (const bitmap::ImageRect& mask : view.masks) painter.fillRect(ImageRectF(mask), Qt::black);
        update();
    } else if (m_hintShown && view.pointer != m_view.pointer) {
        update(HintArea());
    }
    if (view.pointer != m_view.pointer) {
        update(CursorArea(m_view.pointer));
        update(CursorArea(view.pointer));
    }
    if (view.outline != m_view.outline) {
        update(OutlineArea(m_view.outline));
        update(OutlineArea(view.outline));
    }
    m_view = view;
    if (m_hintShown) update(HintArea());
}

void PickWidget::HideHint()
{
    if (!m_hintShown) return;
    update(HintArea());
    m_hintShown = false;
}

QtPickSurface::QtPickSurface() = default;
QtPickSurface::~QtPickSurface() = default;

void QtPickSurface::Show(const Bitmap& image, ImagePlacement placement, const ScreenArea& over)
{
    if (!m_widget) m_widget = std::make_unique<PickWidget>();
    m_widget->SetImage(QImageFromBitmap(image), placement, over);
    // One monitor: full screen on it, as the window manager knows it. The
    // whole desktop spans monitors, which no manager's full screen does.
    QScreen* screen = ScreenShowing(over.area);
    m_widget->setWindowFlag(Qt::X11BypassWindowManagerHint, screen == nullptr);
    m_widget->setGeometry(LogicalRect(over.area).toAlignedRect());
    if (screen != nullptr) {
        m_widget->setScreen(screen);
        m_widget->showFullScreen();
    } else {
        m_widget->show();
    }
    m_widget->raise();
    m_widget->activateWindow();
}

void QtPickSurface::Hide()
{
    if (m_widget) m_widget->Retire();
}

void QtPickSurface::RunPick(PickEvents& events)
{
    if (!m_widget || !m_widget->isVisible()) {
        events.OnSurfaceLost();
        return;
    }
    QEventLoop loop;
    m_widget->Attach(&events, [&] {
        if (!events.IsPicking()) loop.quit();
    });
    // The program ending (the session closing) takes the surface with it.
    const QMetaObject::Connection quitting = QObject::connect(
        QCoreApplication::instance(), &QCoreApplication::aboutToQuit, &loop, [&] {
            events.OnSurfaceLost();
            loop.quit();
        });
    m_widget->grabMouse();
    m_widget->grabKeyboard();
    m_widget->setFocus();
    if (events.IsPicking()) loop.exec();
    m_widget->releaseKeyboard();
    m_widget->releaseMouse();
    m_widget->Attach(nullptr, nullptr);
    QObject::disconnect(quitting);
}

QWidget* QtPickSurface::Window() const
{
    return m_widget && m_widget->isVisible() ? m_widget.get() : nullptr;
}

} // namespace qx::platform
