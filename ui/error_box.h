#pragma once

#include <string>

class QWidget;

namespace zelvo::ui {

inline constexpr char kApplicationTitle[] = "Zelvanor Call";

// The error's message as the box shows it: with "." appended when its last character
// sorts after ".".
std::string ErrorBoxText(const std::string& message);

// The modal error box: error icon, one OK button, titled with the application title.
void ShowErrorBox(QWidget* parent, const std::string& message);

}  // namespace zelvo::ui
