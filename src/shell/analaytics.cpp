/*
 * Sends the three level events through one helper, and starts the analytics service only for the
 * object that becomes the shared instance.
 */
#include "shell/analaytics.h"

#include "platform/services/outside.h"
#include "shell/level_leadger.h"
#include "shell/service.h"

namespace tolvo::shell {
namespace {

void Report(Publisher::LevelEvent event) {
    // Widened before the addition, so the largest int cannot overflow. No wins yet gives 1.
    Publisher::Report(event, std::int64_t{LevelLeadger::InfiniteLevel()} + 1);
}

}  // namespace

void Analaytics::OnPlayAnalytics() {
    Report(Publisher::LevelEvent::Started);
}

void Analaytics::LevelCompleteAnalytics() {
    Report(Publisher::LevelEvent::Completed);
}

void Analaytics::LevelFailAnalytics() {
    Report(Publisher::LevelEvent::Failed);
}

void Analaytics::OnCreate() {
    if (!BecomeService(instance, this)) return Destroy();
    Analytics::Start();
}

}  // namespace tolvo::shell
