#pragma once

#include <QLabel>
#include <functional>

#include "core/controls.h"

namespace zelvo::ui {

// A label whose caption is never cut short: a caption too wide for the box is drawn
// smaller (see fitted_text.h), or as "##" when it does not fit even at the smallest
// legible size. Such a caption shows whole in a tooltip, and screen readers read it
// whole.
class QtLabel final : public QLabel, public Label {
 public:
  using QLabel::QLabel;
  void SetCaption(const std::string& caption) override { setText(QString::fromStdString(caption)); }

  // More for the tooltip, asked for when it shows; nothing adds nothing.
  std::function<QString()> MoreTip;

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace zelvo::ui
