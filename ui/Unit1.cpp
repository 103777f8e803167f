#include "ui/Unit1.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPixmap>
#include <QScreen>
#include <exception>
#include <utility>

#include "core/form1_events.h"
#include "core/form1_layout.h"
#include "ui/banner.h"
#include "ui/error_box.h"
#include "ui/grid_cell_speech.h"
#include "ui/history_window.h"  // for history_'s deletion
#include "ui/window_accessible.h"
#include "ui/window_font.h"
#include "ui/window_panes.h"
#include "ui/x11_tool_window.h"

namespace zelvo::ui {
namespace {

constexpr Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;
constexpr Qt::Alignment kCentre = Qt::AlignHCenter | Qt::AlignVCenter;

void SetUpLabel(QLabel& label, const QRect& geometry, const char* caption, Qt::Alignment alignment,
                bool white) {
  label.setGeometry(geometry);
  label.setText(QString::fromUtf8(caption));
  label.setAlignment(alignment);
  if (white) {
    label.setAutoFillBackground(true);
    QPalette colours = label.palette();
    colours.setColor(QPalette::Window, Qt::white);
    label.setPalette(colours);
  }
}

void SetUpButton(QPushButton& button, const QRect& geometry, const char* caption) {
  button.setGeometry(geometry);
  button.setText(QString::fromUtf8(caption));
  // Enter clicks the focused button; elsewhere the window sends it to OK.
  button.setAutoDefault(true);
}

}  // namespace

TForm1::TForm1(TForm1Services services)
    : Label2(this),
      Label3(this),
      SpinEdit1(this, kSpinEdit1Rules, kSpinEdit1Value),
      SpinEdit2(this, kSpinEdit2Rules, kSpinEdit2Value),
      Label4(this),
      Label5(this),
      Label6(this),
      gd1(this, 1),
      gd2(this, 2),
      gd3(this, 3),
      Button1(this),
      Image1(this),
      Button2(this),
      Button3(this),
      figures_(*this, {Label2, Label5}, {Label3, Label6}),
      history_sources_{services.Today, services.DateFormats, services.DiaryPath, services.Diary},
      logic_(TForm1Controls{*this, SpinEdit1, SpinEdit2, Label2, Label3}, std::move(services)) {
  InstallWindowAccessibility();
  LayOut();
  Wire();
  WireHistory();
}

TForm1::~TForm1() = default;

void TForm1::LayOut() {
  setWindowTitle(QString::fromUtf8("ゼルヴィのお電話時間ダイアリー"));
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setFixedSize(kClientWidth, kClientHeight);
  setFont(WindowFont());

  Image1.setObjectName("Image1");
  Image1.setPixmap(QPixmap::fromImage(LoadBanner()));
  Image1.setGeometry(16, 8, 320, 108);

  Button3.setObjectName("Button3");
  SetUpButton(Button3, {344, 13, 62, 19}, "ｾﾞﾛｸﾘｱ");
  Label4.setObjectName("Label4");
  SetUpLabel(Label4, {384, 14, 134, 17}, "今回の追加時間（分）", kRight, false);
  SpinEdit1.setObjectName("SpinEdit1");
  SpinEdit1.setGeometry(520, 12, 49, 21);
  Label5.setObjectName("Label5");
  SetUpLabel(Label5, {360, 38, 158, 17}, "選択範囲内での総合時間（分）", kRight, false);
  Label2.setObjectName("Label2");
  SetUpLabel(Label2, {520, 38, 49, 17}, "0", kCentre, true);
  SpinEdit2.setObjectName("SpinEdit2");
  SpinEdit2.setGeometry(344, 60, 41, 21);
  Label6.setObjectName("Label6");
  SetUpLabel(Label6, {384, 62, 134, 17}, "日後の予想総合時間（分）", kRight, false);
  Label3.setObjectName("Label3");
  SetUpLabel(Label3, {520, 62, 49, 17}, "0", kCentre, true);
  Button2.setObjectName("Button2");
  SetUpButton(Button2, {344, 86, 226, 17}, "Cansel");
  Button1.setObjectName("Button1");
  SetUpButton(Button1, {344, 104, 227, 17}, "OK");
  // A click on OK or Cansel leaves the focus where it is, so that it never clamps the
  // minutes first: a click saves the number the window shows, as Enter does. Tab still
  // reaches both.
  Button1.setFocusPolicy(Qt::TabFocus);
  Button2.setFocusPolicy(Qt::TabFocus);
  gd1.setObjectName("gd1");
  gd1.setGeometry(7, 125, 565, 56);
  gd2.setObjectName("gd2");
  gd2.setGeometry(9, 189, 565, 56);
  gd3.setObjectName("gd3");
  gd3.setGeometry(9, 253, 565, 56);

  // Screen readers name each field by the label that describes it. A figure is named by
  // the number it shows, so a reader hears each new total, and described by its label.
  Label4.setBuddy(&SpinEdit1);
  Label6.setBuddy(&SpinEdit2);
  SpinEdit1.setAccessibleName(Label4.text());
  SpinEdit2.setAccessibleName(Label6.text());
  Label2.setAccessibleDescription(Label5.text());
  Label3.setAccessibleDescription(Label6.text());

  // The layout's tab order. The grids are no tab stops, so Tab passes them by; but from a
  // grid the user clicked, Tab and Shift+Tab go on from the grid's place in this order.
  const std::initializer_list<QWidget*> tab_order = {&SpinEdit1, &SpinEdit2, &gd1, &Button1,
                                                     &Button2,   &Button3,   &gd2, &gd3};
  for (auto it = tab_order.begin(); it + 1 != tab_order.end(); ++it) setTabOrder(*it, *(it + 1));
}

void TForm1::Wire() {
  ConnectEvents(logic_, gd1, gd2, gd3, SpinEdit1, SpinEdit2);
  // What the user changes is spoken to a screen reader's user; start-up is not.
  for (QtStringGrid* grid : {&gd1, &gd2, &gd3}) {
    grid->OnSelectCell = figures_.Following(std::move(grid->OnSelectCell));
    // A key's move says the cell it reached, then the figures; a click says the figures.
    grid->RunKeyMove = [this, grid](const std::function<void()>& move) {
      const std::pair<int, int> before = grid->KeyboardCell();
      figures_.Run(move, [grid, before] {
        return grid->KeyboardCell() == before ? QString() : SpokenKeyboardCell(*grid);
      });
    };
  }
  SpinEdit1.OnChange = figures_.Following(std::move(SpinEdit1.OnChange));
  SpinEdit2.OnChange = figures_.Following(std::move(SpinEdit2.OnChange));
  connect(&Button1, &QPushButton::clicked, this, [this] { OkClicked(); });
  connect(&Button2, &QPushButton::clicked, this, [this] { logic_.Button2Click(); });
  connect(&Button3, &QPushButton::clicked, this, [this] {
    figures_.Run(
        [this] { logic_.Button3Click(); },
        [this] { return SpinEdit1.accessibleName() + QLatin1Char(' ') + SpinEdit1.text(); });
  });
}

void TForm1::Start() {
  try {
    logic_.FormCreate();
  } catch (const std::exception& error) {
    ShowErrorBox(nullptr, error.what());  // the window still opens with what was loaded
  }
  NameGridsByMonth();
  CentreOnScreen();
  MarkAsToolWindow(*this);
  show();
  activateWindow();
  SpinEdit1.setFocus(Qt::ActiveWindowFocusReason);
  SpinEdit1.selectAll();
}

void TForm1::OkClicked() {
  try {
    logic_.Button1Click();
  } catch (const std::exception& error) {
    // The save failed: the window stays as it was, with the minutes still entered, so
    // that OK can try again and Cansel can leave.
    ShowErrorBox(this, error.what());
  }
}

void TForm1::Finish() {
  try {
    logic_.FormDestroy();
  } catch (const std::exception& error) {
    ShowErrorBox(nullptr, error.what());
  }
}

void TForm1::NameGridsByMonth() {
  for (QtStringGrid* grid : {&gd1, &gd2, &gd3}) {
    grid->setAccessibleName(QString::fromStdString(grid->Cell(0, 0)));
  }
}

Component* TForm1::FindComponent(const std::string& name) {
  return dynamic_cast<Component*>(
      findChild<QObject*>(QString::fromStdString(name), Qt::FindDirectChildrenOnly));
}

void TForm1::CentreOnScreen() {
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    move(screen->availableGeometry().center() - rect().center());
  }
}

void TForm1::keyPressEvent(QKeyEvent* event) {
  // Keys no control took: Enter is OK, the default button; Esc is Cansel; F6 moves
  // between the entry fields and the grids.
  switch (event->key()) {
    case Qt::Key_F6:
      MovePane(SpinEdit1, {&gd1, &gd2, &gd3}, event->modifiers().testFlag(Qt::ShiftModifier));
      // A grid entered says where its keyboard marker is.
      if (const auto* grid = qobject_cast<const QtStringGrid*>(QApplication::focusWidget())) {
        if (const QString cell = SpokenKeyboardCell(*grid); !cell.isEmpty()) {
          figures_.Speaker().Say(cell);
        }
      }
      return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      Button1.click();
      return;
    case Qt::Key_Escape:
      Button2.click();
      return;
    default:
      QWidget::keyPressEvent(event);
  }
}

}  // namespace zelvo::ui
