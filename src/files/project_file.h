#pragma once
// Saving and opening a project as the file menu, the toolbar and the command
// line do it: the questions, the file dialog, the messages, and the project
// path and modified flag around the writer and the reader.

#include <string>

namespace tarvelo {

struct Project;
class Settings_Store;

// The filter of the project dialog.
inline const char* const Project_File_Filter = "Tarveloﾌｧｲﾙ(*.tvf)|*.tvf";

// Saves the project. ovr non-zero asks to overwrite the current file (no
// dialog when the project has a path). True when the file was written; a
// failed write is reported, keeps the previous file and the project's path,
// and leaves the project marked modified.
bool File_Save(Project& p, int ovr = 0);

// Opens a project. fm empty asks and shows the open dialog; otherwise fm is
// the path (double quotes removed) and nothing is asked. A file that cannot
// be read or is damaged is reported with its first bad line and changes
// nothing: the project, its path and its modified flag stay as they were.
// After a load the background drawings of both storeys are read from the
// files the project names, both editors are refreshed, and the wall quantity
// is recomputed silently on the grid of the project opened.
void File_Load(Project& p, const Settings_Store& settings, const std::string& fm = "");

}  // namespace tarvelo
