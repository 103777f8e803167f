#pragma once

class QApplication;
class QFont;

namespace zelvo::ui {

// The window's font family, as asked for; on Linux it is substituted by a Japanese
// proportional Gothic.
inline constexpr char kWindowFontFamily[] = "ＭＳ Ｐゴシック";
inline constexpr char kSubstituteFamily[] = "IPAPGothic";
inline constexpr int kWindowFontPixels = 12;

// The main window's font, and the application's. The window shows only its own texts
// and digits, all in the substitute family, so it goes without per-character fallback
// fonts, whose look-up alone would cost a noticeable part of start-up.
QFont WindowFont();
// The application's title, icon and font.
void SetUpApplication(QApplication& application);

}  // namespace zelvo::ui
