// A long step on Qt's offscreen platform: it runs beside the windows'
// thread, which goes on painting and running its queued work meanwhile.

#include "ui/long_step.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QMetaObject>

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <thread>

namespace qx::ui {
namespace {

// Far beyond what the windows' thread needs; reached only when it is blocked.
constexpr std::chrono::seconds kNoAnswer{30};

// Tells when its widget has been painted.
class PaintWatch final : public QObject {
public:
    std::promise<void> painted;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !m_told) {
            m_told = true;
            painted.set_value();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_told = false;
};

template <typename Task>
void RunOnWindowsThread(Task task)
{
    QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(task), Qt::QueuedConnection);
}

TEST(LongStep, RunsBesideTheWindowsThreadWhichPaintsAndRunsItsQueueMeanwhile)
{
    QLabel window(QStringLiteral("Veuillez patienter"));
    window.show();
    QCoreApplication::processEvents();
    PaintWatch watch;
    window.installEventFilter(&watch);

    const std::thread::id windowsThread = std::this_thread::get_id();
    std::thread::id stepThread;
    bool queueServed = false;
    bool paintedMeanwhile = false;
    bool ended = false;
    RunLongStep([&] {
        stepThread = std::this_thread::get_id();
        std::promise<void> served;
        RunOnWindowsThread([&served] { served.set_value(); });
        queueServed = served.get_future().wait_for(kNoAnswer) == std::future_status::ready;
        RunOnWindowsThread([&window] { window.update(); });
        paintedMeanwhile = watch.painted.get_future().wait_for(kNoAnswer) == std::future_status::ready;
        ended = true;
    });

    EXPECT_NE(stepThread, windowsThread);
    EXPECT_TRUE(queueServed);
    EXPECT_TRUE(paintedMeanwhile);
    EXPECT_TRUE(ended);
}

} // namespace
} // namespace qx::ui
