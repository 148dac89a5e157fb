#pragma once
// The per-user settings store: text values under (application, section, key).

#include <map>
#include <string>
#include <tuple>

namespace tarvelo {

class Settings_Store {
public:
    virtual ~Settings_Store() = default;
    // The stored text, or def when nothing is stored.
    virtual std::string get(const std::string& app, const std::string& section, const std::string& key,
                            const std::string& def) const = 0;
    virtual void set(const std::string& app, const std::string& section, const std::string& key,
                     const std::string& value) = 0;
};

// Settings held in memory, for tests and for a run without a settings file.
class Memory_Settings : public Settings_Store {
public:
    std::string get(const std::string& app, const std::string& section, const std::string& key,
                    const std::string& def) const override {
        auto it = values_.find({app, section, key});
        return it == values_.end() ? def : it->second;
    }
    void set(const std::string& app, const std::string& section, const std::string& key,
             const std::string& value) override {
        values_[{app, section, key}] = value;
    }

private:
    std::map<std::tuple<std::string, std::string, std::string>, std::string> values_;
};

// The two homes the program keeps its settings under.
inline const char* const Settings_App = "Kelvintra";
inline const char* const Settings_Section = "Tarvelo";
inline const char* const Settings_Title_App = "木構造計算システムTarvelo";
inline const char* const Settings_Title_Section = "Settings";

}  // namespace tarvelo
