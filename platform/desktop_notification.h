#pragma once

#include <chrono>
#include <functional>
#include <string>

namespace zelvo {

// Shows a notification on the user's desktop, through the notification service on the
// session bus (org.freedesktop.Notifications), waiting for it at most wait. Nothing is
// needed of it: with no session bus (a cron job, say) nothing happens and nothing is
// said; with a bus but no service that answers, one line goes to warn.
void NotifyDesktop(const std::string& summary, const std::string& body,
                   std::chrono::milliseconds wait,
                   const std::function<void(const std::string&)>& warn);

}  // namespace zelvo
