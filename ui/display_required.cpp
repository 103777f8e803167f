/*
 * Puts its own message handler in place of the current one and collects messages in one static
 * list until the display opens, when the earlier handler returns and gets them in order.
 */
#include "ui/display_required.h"

#include <cstdio>
#include <cstdlib>

namespace zelvo::ui {
namespace {

struct HeldMessage {
  QtMsgType type;
  QString message;
};

std::vector<HeldMessage>& Held() {
  static std::vector<HeldMessage> held;
  return held;
}

}  // namespace

DisplayRequired::DisplayRequired() : previous_(qInstallMessageHandler(&Handle)) {}

void DisplayRequired::Opened() {
  // The destructor calls this again after an explicit call.
  if (open_) return;
  open_ = true;
  qInstallMessageHandler(previous_);
  for (const HeldMessage& held : Held()) {
    previous_ ? previous_(held.type, QMessageLogContext(), held.message)
              : qt_message_output(held.type, QMessageLogContext(), held.message);
  }
  Held().clear();
}

void DisplayRequired::Handle(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtFatalMsg) {
    std::fprintf(stderr, "%s\n", kNoDisplayMessage);
    // _Exit runs no destructors or exit handlers, so the half-built application object is left
    // alone.
    std::_Exit(1);
  }
  Held().push_back({type, message});
}

}  // namespace zelvo::ui
