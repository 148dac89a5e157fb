#include "files/project_file.h"

#include "base/attempt.h"
#include "base/file_access.h"
#include "calc/kabe_ryou.h"
#include "files/background_reader.h"
#include "files/file_items.h"
#include "model/project.h"
#include "files/project_file_read.h"
#include "files/project_file_write.h"
#include "base/text.h"

namespace tarvelo {

namespace {

const char* const Dialog_Title = "Tarvelo 2";

std::string Project_Dialog(Project& p, bool save) {
    return p.Dialog->choose_file({save, Project_File_Filter, p.Last_Project_File, true});
}

std::string Without_Quotes(const std::string& s) {
    std::string out;
    for (char c : s)
        if (c != '"') out += c;
    return out;
}

}  // namespace

bool File_Save(Project& p, int ovr) {
    std::string question = std::string("物件データを") + (ovr != 0 ? "上書" : "新規") + "保存しますか？";
    if (ovr != 0) question = p.Last_Project_File + "\n" + question;
    if (p.Dialog->question(question, Dialog_Title, false, Answer::Yes, Box_Icon::Question) != Answer::Yes) return false;

    std::string previous = p.Last_Project_File;
    if (ovr == 0 || p.Last_Project_File.empty()) p.Last_Project_File = Project_Dialog(p, true);
    if (p.Last_Project_File.empty()) return false;

    // A file the reader would refuse is not written: the bytes go through the
    // reader first, and its refusal is the message; the previous file stays.
    const std::string bytes = Project_File_Bytes(p);
    File_Error refusal;
    std::string reason;
    bool written = Parse_Project_File(bytes, refusal) != nullptr;
    if (!written) reason = File_Error_Text(refusal);
    else written = Write_File_Atomic(p.Last_Project_File, bytes, reason);
    if (!written) {
        p.Dialog->message("保存できませんでした。\n" + p.Last_Project_File + "\n" + reason, Dialog_Title);
        p.Last_Project_File = previous;
        return false;
    }
    p.Koushin_Flag = 0;
    return true;
}

void File_Load(Project& p, const Settings_Store& settings, const std::string& fm) {
    Edit_Step step(p);
    if (p.Koushin_Flag == 1 &&
        p.Dialog->question("(注)更新されています。保存しますか？", "警告", false, Answer::Yes, Box_Icon::Question) == Answer::Yes)
        File_Save(p, p.Last_Project_File.empty() ? 0 : 1);

    std::string path;
    if (!fm.empty()) {
        path = Without_Quotes(fm);
    } else {
        if (p.Dialog->question("物件データを読み込みますか？", Dialog_Title, false, Answer::Yes, Box_Icon::Question) != Answer::Yes) return;
        path = Project_Dialog(p, false);
        if (path.empty()) {
            // A cancelled dialog keeps the project but forgets its path.
            p.Last_Project_File.clear();
            return;
        }
    }

    // The whole file is read and checked before anything changes.
    std::string reason;
    auto bytes = Read_File_Bytes(path, Max_Project_File_Bytes, reason);
    File_Error error{0, reason};
    std::unique_ptr<Project_File_Data> data;
    if (bytes) data = Parse_Project_File(*bytes, error);
    if (!data) {
        p.Dialog->message("物件データを読み込めませんでした。\n" + path + "\n" + File_Error_Text(error), Dialog_Title);
        return;
    }

    step.before_write();
    bool old_format = Apply_Project_File(p, settings, *data);
    p.Last_Project_File = path;
    // The drawings under the plans are read again from the files the project
    // names; the offsets stay as read.
    for (int fl = 0; fl <= 1; ++fl)
        if (!p.Haikei(fl).Haikei_File.empty()) Load_Haikeizu(p, fl, p.Haikei(fl).Haikei_File);
    p.Notify->lists_changed();
    Refresh_Editors(p);
    // The wall quantity of the project opened, on its own grid lines, also
    // where no editor has drawn it.
    Calc_Grid_Lines(p);
    Attempt([&] { Calc_Kabe_Ryou(p, -1); });
    p.Koushin_Flag = 0;
    if (old_format) {
        p.Dialog->message("読み込んだ物件データは旧形式です。\n壁設定のタイプを新書式に合わせて下さい。", Dialog_Title);
        p.Order->show_wall_list_tab();
    }
}

}  // namespace tarvelo
