#pragma once

#include <QString>

class QWidget;

namespace zelvo::ui {

// Speaks a sentence through the user's screen reader, at once, while the focus stays
// where it is. Readers speak a notification when it is shown, so a hidden one is shown
// again with each new sentence. It is made on first use, and only while a reader
// listens, so the window starts without it.
class Announcement {
 public:
  explicit Announcement(QWidget& window) : window_(window) {}
  Announcement(const Announcement&) = delete;
  Announcement& operator=(const Announcement&) = delete;

  void Say(const QString& sentence);

 private:
  QWidget& window_;
  QWidget* notice_ = nullptr;  // a child of the window, which deletes it
};

}  // namespace zelvo::ui
