#pragma once

#include <string>

// What feeds an input: an element of a road (its source or a hop), as the input and device rules see it.
class ISPathHeadwater {
public:
    virtual ~ISPathHeadwater() = default;
    // The identifier of the element: a signal or device name.
    virtual const std::string& GetRecord() = 0;
    // The model of the source; null when it is not known.
    virtual const std::string* GetKey() = 0;
    virtual int GetType() = 0;
    virtual int GetOutport() = 0;
    virtual int GetInport() = 0;
    virtual int GetInportSignalType() = 0;
    virtual int GetOutportSignalType() = 0;
    // What feeds this element's own input; null when nothing tells.
    virtual ISPathHeadwater* GetUpstream() = 0;
};
