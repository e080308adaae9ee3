/*
 * An event filter turns a Return or Enter press on the box into a Tab press sent to the same box,
 * then swallows the original. The window gets WA_KeyboardFocusChange so focus moves as in keyboard
 * navigation.
 */
#include "app/enter_moves_on.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

namespace ktr {
namespace {

class EnterMovesOn : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
    if (auto* widget = qobject_cast<QWidget*>(watched)) {
      widget->window()->setAttribute(Qt::WA_KeyboardFocusChange);
    }
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QCoreApplication::sendEvent(watched, &tab);
    return true;
  }
};

}  // namespace

// The filter is parented to the box and is deleted with it.
void MakeEnterMoveOn(QWidget* box) { box->installEventFilter(new EnterMovesOn(box)); }

}  // namespace ktr
