#pragma once

#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <memory>

#include "core/form1.h"
#include "ui/figure_announcer.h"
#include "ui/history_sources.h"
#include "ui/qt_label.h"
#include "ui/qt_spin_edit.h"
#include "ui/qt_string_grid.h"

namespace zelvo::ui {

class HistoryWindow;

// The main window: its fixed layout, the binding of its controls to the form's logic,
// and the keys that stand for its default and cancel buttons.
class TForm1 final : public QWidget, public Form {
 public:
  static constexpr int kClientWidth = 581;
  static constexpr int kClientHeight = 320;

  explicit TForm1(TForm1Services services);
  ~TForm1() override;

  zelvo::TForm1& Logic() { return logic_; }
  Component* FindComponent(const std::string& name) override;
  void Close() override { close(); }

  // Runs start-up, shows its error if any, and opens the window centred on the screen
  // with the focus on SpinEdit1.
  void Start();
  // After the window has closed. OK has saved already, before it closed the window.
  void Finish();
  // Opens the history window, made on first opening; nullptr until then.
  void OpenHistory();
  HistoryWindow* History() const { return history_.get(); }

  QtLabel Label2;
  QtLabel Label3;
  QtSpinEdit SpinEdit1;
  QtSpinEdit SpinEdit2;
  QtLabel Label4;
  QtLabel Label5;
  QtLabel Label6;
  QtStringGrid gd1;
  QtStringGrid gd2;
  QtStringGrid gd3;
  QPushButton Button1;
  QLabel Image1;
  QPushButton Button2;
  QPushButton Button3;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void LayOut();
  void Wire();
  void WireHistory();
  // Saves and closes, or shows why the save failed and stays open.
  void OkClicked();
  void NameGridsByMonth();
  void CentreOnScreen();

  FigureAnnouncer figures_;
  HistorySources history_sources_;
  std::unique_ptr<HistoryWindow> history_;
  zelvo::TForm1 logic_;
};

}  // namespace zelvo::ui
