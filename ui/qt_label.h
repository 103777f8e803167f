#pragma once

#include <QLabel>

#include "core/controls.h"

namespace zelvo::ui {

class QtLabel final : public QLabel, public Label {
 public:
  using QLabel::QLabel;
  void SetCaption(const std::string& caption) override { setText(QString::fromStdString(caption)); }
};

}  // namespace zelvo::ui
