// How the main window opens the history window, and the plan's figure in its tooltips
// and its announcements.
#include <QMenu>
#include <QShortcut>
#include <optional>

#include "ui/Unit1.h"
#include "ui/history_window.h"

namespace zelvo::ui {

void TForm1::WireHistory() {
  const QKeySequence keys(Qt::CTRL | Qt::Key_H);
  auto* shortcut = new QShortcut(keys, this);
  connect(shortcut, &QShortcut::activated, this, [this] { OpenHistory(); });
  // The menus' entry shows its key; a screen reader reads it as the entry's shortcut.
  const auto add_entry = [this, keys](QMenu& menu) {
    QAction* entry = menu.addAction(QString::fromUtf8("履歴…"), this, [this] { OpenHistory(); });
    entry->setShortcut(keys);
    entry->setShortcutContext(Qt::WidgetShortcut);
    entry->setShortcutVisibleInContextMenu(true);
  };
  // A right click that no control takes, anywhere but the spin fields, which have their
  // own edit menu with the entry added.
  setContextMenuPolicy(Qt::CustomContextMenu);
  connect(this, &QWidget::customContextMenuRequested, this, [this, add_entry](const QPoint& at) {
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    add_entry(*menu);
    menu->popup(mapToGlobal(at));
  });
  for (QtSpinEdit* field : {&SpinEdit1, &SpinEdit2}) {
    field->ExtendMenu = [add_entry](QMenu& menu) {
      menu.addSeparator();
      add_entry(menu);
    };
  }
  // The plan's minutes left: in the figures' tooltips, and for a screen reader with the
  // figures whenever they change, as a tooltip of a label is never read.
  const auto minutes_left = [this](const char* gap) {
    const std::optional<CycleFigures> cycle = logic_.CycleNow();
    return cycle ? QString::fromUtf8("今のサイクルの残り時間（分）") + QString::fromUtf8(gap) +
                       QString::number(cycle->Left)
                 : QString();
  };
  for (QtLabel* figure : {&Label2, &Label3}) {
    figure->MoreTip = [minutes_left] { return minutes_left("："); };
  }
  figures_.AlsoTell([minutes_left] { return minutes_left(" "); });
}

void TForm1::OpenHistory() {
  if (!history_) {
    history_ = std::make_unique<HistoryWindow>(this, history_sources_);
    history_->PlanChanged = [this](const std::optional<Plan>& plan) { logic_.PlanChanged(plan); };
  }
  history_->ShowAndRead();
}

}  // namespace zelvo::ui
