/*
 * Reads and writes text settings in one INI file per application under a root folder, opening a
 * fresh QSettings for each call with sections as groups.
 */
#include "platform/qt_settings.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace tarvelo {

namespace {
QString Q(const std::string& s) { return QString::fromStdString(s); }
}  // namespace

Qt_Settings::Qt_Settings(QString root) : root_(std::move(root)) {
    // An empty root falls back to the user's generic config folder.
    if (root_.isEmpty()) root_ = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

QString Qt_Settings::file_for(const std::string& app) const {
    return QDir(root_).filePath(Q(app) + QStringLiteral(".ini"));
}

std::string Qt_Settings::get(const std::string& app, const std::string& section, const std::string& key,
                             const std::string& def) const {
    QSettings s(file_for(app), QSettings::IniFormat);
    s.beginGroup(Q(section));
    QVariant v = s.value(Q(key));
    // Only a missing key gives def; a stored empty text comes back empty.
    if (!v.isValid()) return def;
    return v.toString().toStdString();
}

void Qt_Settings::set(const std::string& app, const std::string& section, const std::string& key,
                      const std::string& value) {
    // Creates the root folder first so the file can be written there.
    QDir().mkpath(root_);
    QSettings s(file_for(app), QSettings::IniFormat);
    s.beginGroup(Q(section));
    s.setValue(Q(key), Q(value));
    s.sync();
}

}  // namespace tarvelo
