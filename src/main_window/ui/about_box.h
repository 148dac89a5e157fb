#pragma once
// The About box: the program's name, version and what it does, and a button
// for system information.

#include <QDialog>

#include "model/project.h"

class QLabel;
class QPushButton;

namespace tarvelo {

class About_Box : public QDialog {
public:
    About_Box(Project& p, QWidget* owner);

    // "ｼｽﾃﾑ情報(&S)...": no system-information tool is started from here; the
    // box says so and stays open.
    void StartSysInfo();

    QLabel* lblTitle() const { return title_; }
    QLabel* lblCompanyProduct() const { return product_; }
    QLabel* lblVersion() const { return version_; }
    QLabel* lblDescription() const { return description_; }
    QPushButton* cmdOK() const { return ok_; }
    QPushButton* cmdSysInfo() const { return sys_info_; }

private:
    Project& p_;
    QLabel* title_;
    QLabel* product_;
    QLabel* version_;
    QLabel* description_;
    QPushButton* ok_;
    QPushButton* sys_info_;
};

// The version label's text: "ﾊﾞｰｼﾞｮﾝ " and major.minor.revision.
QString About_Version_Text(int major, int minor, int revision);

inline const char* const Sys_Info_Unavailable = "現時点ではｼｽﾃﾑ情報を使用できません";

}  // namespace tarvelo
