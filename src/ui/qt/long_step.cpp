#include "ui/long_step.h"

#include <QEventLoop>
#include <QMetaObject>

#include <thread>

namespace qx::ui {

void RunLongStep(const std::function<void()>& step)
{
    QEventLoop serving;
    std::thread worker([&step, &serving] {
        step();
        QMetaObject::invokeMethod(&serving, &QEventLoop::quit, Qt::QueuedConnection);
    });
    // Input waits in the queue until the step has ended. When the program
    // is told to quit meanwhile, the loop ends early and the step is waited
    // for here.
    serving.exec(QEventLoop::ExcludeUserInputEvents);
    worker.join();
}

} // namespace qx::ui
