/*
 * Passes the body to the host's scheduler and asks the job it gets back; without a job, a worker
 * counts as ended.
 */
#include "platform/Worker.h"

#include "platform/Host.h"
#include "platform/Scheduler.h"

namespace kabbit::platform {

Worker::Worker(std::function<void()> body) : job_(CurrentHost().GetScheduler().Start(std::move(body))) {}

bool Worker::IsRunning() const {
    return job_ && !job_->IsDone();
}

void Worker::Join() const {
    if (job_) job_->Wait();
}

}  // namespace kabbit::platform
