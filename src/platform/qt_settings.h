#pragma once
// The settings store on QSettings: INI files under the user's config folder,
// one file per application, one group per section.

#include <QString>

#include "ports/settings_store.h"

namespace tarvelo {

class Qt_Settings : public Settings_Store {
public:
    // root: the folder that holds the files; empty = the user's config folder.
    explicit Qt_Settings(QString root = {});
    std::string get(const std::string& app, const std::string& section, const std::string& key,
                    const std::string& def) const override;
    void set(const std::string& app, const std::string& section, const std::string& key,
             const std::string& value) override;

private:
    QString file_for(const std::string& app) const;
    QString root_;
};

}  // namespace tarvelo
