#pragma once

#include "platform/ResultStatus.h"

#include <ostream>
#include <string>

// A named system option; its editing description is a small XML fragment.
class ISysOpt {
public:
    virtual ~ISysOpt() = default;
    virtual std::string GetName() const = 0;
    virtual std::ostream& GetUiXml(std::ostream& out) const = 0;
};

// An option with a value text; Validate checks a value and applies it.
class ISysOptValue : public ISysOpt {
public:
    virtual RESULT_STATUS SetValue(const std::string& value) = 0;
    virtual std::string GetValue() const = 0;
    virtual RESULT_STATUS Validate(const std::string& value) = 0;
};

// A group of options, known by the names of its children.
class ISysOptGroup : public ISysOpt {
public:
    virtual void AddChild(const std::string& name) = 0;
    virtual void RemoveChild(const std::string& name) = 0;
};

// A kind of option that modules may create; the option manager does not keep it.
class ISysOptRadioGroup : public ISysOpt {};
