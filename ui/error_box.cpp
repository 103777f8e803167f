#include "ui/error_box.h"

#include <QMessageBox>
#include <QString>

namespace zelvo::ui {

std::string ErrorBoxText(const std::string& message) {
  const QString text = QString::fromStdString(message);
  if (text.isEmpty()) return message;
  // Compare the last character, not its last byte: the messages are UTF-8.
  const char32_t last = text.toStdU32String().back();
  return last > U'.' ? message + "." : message;
}

void ShowErrorBox(QWidget* parent, const std::string& message) {
  QMessageBox box(QMessageBox::Critical, kApplicationTitle,
                  QString::fromStdString(ErrorBoxText(message)), QMessageBox::Ok, parent);
  // Unlike the window, the box shows a path, which may hold any character: it draws
  // what its font lacks in fallback fonts.
  QFont font = box.font();
  font.setStyleStrategy(QFont::PreferDefault);
  box.setFont(font);
  box.exec();
}

}  // namespace zelvo::ui
