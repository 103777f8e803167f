#pragma once

#include <QString>
#include <functional>
#include <utility>

#include "ui/announcement.h"

class QLabel;

namespace zelvo::ui {

// Speaks the window's figures, the range total and the forecast, whenever the user's
// action changes them: each new figure, with its caption the first time, and then any
// other figure told (AlsoTell) that changed, always captioned. Screen readers
// speak a label's change only while it has the focus, which a figure never has, so the
// figures go out as announcements. Changes the window makes on its own, at start-up, are
// not spoken.
class FigureAnnouncer {
 public:
  struct Figure {
    const QLabel& value;
    const QLabel& caption;
  };

  FigureAnnouncer(QWidget& window, Figure total, Figure forecast);

  // The handler, made to speak what it changed. Handlers that run inside another one
  // leave the speaking to the outermost, which speaks everything once.
  template <typename... Args>
  std::function<void(Args...)> Following(std::function<void(Args...)> handler) {
    return [this, handler = std::move(handler)](Args... args) {
      Run([&] { handler(std::forward<Args>(args)...); });
    };
  }
  // Runs an action of the user's, then says first what it did (done, asked after the
  // action), if anything, then the figures it changed.
  void Run(const std::function<void()>& action, const std::function<QString()>& done = {});

  // A figure of the window's said, whole with its caption, with the others whenever it
  // changed; an empty text is none to say.
  void AlsoTell(std::function<QString()> figure) { extra_.figure = std::move(figure); }

  // Any sentence, at once: for other windows and actions to tell the user.
  Announcement& Speaker() { return speaker_; }

 private:
  struct Shown {
    Figure figure;
    QString before;
    bool captioned = false;
  };
  void Remember();
  void SayChanges(const QString& done);

  struct Told {
    std::function<QString()> figure;
    QString before;
  };

  Announcement speaker_;
  Told extra_;
  Shown total_;
  Shown forecast_;
  int depth_ = 0;
};

}  // namespace zelvo::ui
