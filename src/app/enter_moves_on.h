// Enter in an entry box moves to the next control (as Tab does) instead of
// pressing the dialog's default button.
#pragma once

class QWidget;

namespace ktr {

void MakeEnterMoveOn(QWidget* box);

}  // namespace ktr
