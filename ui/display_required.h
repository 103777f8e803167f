#pragma once

#include <QString>
#include <QtGlobal>
#include <vector>

namespace zelvo::ui {

inline constexpr char kNoDisplayMessage[] =
    "Zelvo needs a graphical display (X11 or Wayland), and none could be opened.";

// Qt ends the program inside the application object's constructor, with a fatal message
// advising a reinstall, when it can load no platform plugin. From construction until
// Opened(), such an end prints kNoDisplayMessage on stderr instead and exits with status
// 1, before anything is read or written. Qt's messages in that time are held back and
// handed on once the display is open.
class DisplayRequired {
 public:
  DisplayRequired();
  DisplayRequired(const DisplayRequired&) = delete;
  DisplayRequired& operator=(const DisplayRequired&) = delete;
  ~DisplayRequired() { Opened(); }

  void Opened();

 private:
  static void Handle(QtMsgType type, const QMessageLogContext& context, const QString& message);

  QtMessageHandler previous_;
  bool open_ = false;
};

}  // namespace zelvo::ui
