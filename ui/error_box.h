#pragma once

#include <string>

#include "core/form1_layout.h"

class QWidget;

namespace zelvo::ui {

// The error's message as the box shows it: with "." appended when its last character
// sorts after ".".
std::string ErrorBoxText(const std::string& message);

// The modal error box: error icon, one OK button, titled with the application title.
void ShowErrorBox(QWidget* parent, const std::string& message);

}  // namespace zelvo::ui
