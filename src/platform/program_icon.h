#pragma once
// The program's icon: a timber wall frame with a brace, drawn from one
// picture at the sizes window captions, the task bar and the About box use.

#include <QIcon>

namespace tarvelo {

QIcon Program_Icon();

}  // namespace tarvelo
