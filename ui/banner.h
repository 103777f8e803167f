#pragma once

#include <QImage>

namespace zelvo::ui {

// The banner shown in Image1, a 256-colour BMP from the program's resources.
QImage LoadBanner();

}  // namespace zelvo::ui
