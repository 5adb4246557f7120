#pragma once

#include "core/options/SysOpt.h"

#include <string>
#include <vector>

// The option group "@Develop-Debug": the names of its children, in the order they were added.
class CGroupOption : public ISysOptGroup {
public:
    CGroupOption();

    std::string GetName() const override;
    std::ostream& GetUiXml(std::ostream& out) const override;
    // Appends the name; a name may stand twice.
    void AddChild(const std::string& name) override;
    // Removes every child of that name, ignoring case.
    void RemoveChild(const std::string& name) override;

private:
    std::string name_;
    std::vector<std::string> children_;
};
