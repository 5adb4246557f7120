#pragma once

#include "model/records/ResourceRecords.h"

#include <list>

// An observer of resource changes, registered with the resource manager per resource type and kind of change;
// the manager owns it and calls it with the changed resources.
class IRESOURCEDELEGATE {
public:
    virtual ~IRESOURCEDELEGATE() = default;
    virtual void Invoke(const std::list<ZOLT_RESOURCE_PTR>& resources) = 0;
};

// An observer that calls one member function of an object. The object must outlive the observer.
template <class T>
class RESOURCEDELEGATE : public IRESOURCEDELEGATE {
public:
    using Member = void (T::*)(const std::list<ZOLT_RESOURCE_PTR>&);

    RESOURCEDELEGATE(T* object, Member member) : object_(object), member_(member) {}

    void Invoke(const std::list<ZOLT_RESOURCE_PTR>& resources) override { (object_->*member_)(resources); }

private:
    T* object_;
    Member member_;
};
