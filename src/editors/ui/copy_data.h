#pragma once
// The storey-transfer settings "転送設定": the method (the whole storey 1F→2F
// or 2F→1F, or a range dragged on the plan) and the items to transfer. The
// choices live in the project (Transfer_Controls), where the plan editor
// reads them; a release of any mouse button over a method option, also over
// the option already chosen, runs that method.

#include <QCheckBox>
#include <QRadioButton>
#include <array>

#include "editors/ui/tool_window.h"

namespace tarvelo {

class Copy_Data : public Tool_Window {
public:
    Copy_Data(Project& p, Settings_Store& s);

    // Stores the position, then the plan editor returns to column input "管 柱".
    void Unload() override;
    // The options and boxes show the choices as the project holds them.
    void Show_Controls();

    QRadioButton& Option1(int index) { return *option_.at(static_cast<std::size_t>(index)); }
    QCheckBox& Check1(int index) { return *check_.at(static_cast<std::size_t>(index)); }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    std::array<QRadioButton*, 3> option_{};
    std::array<QCheckBox*, 4> check_{};
};

}  // namespace tarvelo
