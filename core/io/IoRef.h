#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <utility>

// The objects of the I/O layer are reference counted: each holder keeps one reference, and the last Release
// deletes the object. An operation in flight holds references to what it works on.
class IRef {
public:
    virtual void AddRef() = 0;
    virtual void Release() = 0;

protected:
    virtual ~IRef() = default;
};

// Bytes to send or received.
class IBuffer : public IRef {
public:
    virtual size_t Size() const = 0;
    virtual const uint8_t* Data() const = 0;
};

// A reference-counted object, created with its creator's reference.
template <class BASE>
class TRefCounted : public BASE {
public:
    void AddRef() override { count_.fetch_add(1, std::memory_order_relaxed); }
    void Release() override
    {
        if (count_.fetch_sub(1, std::memory_order_acq_rel) == 1)
            delete this;
    }

private:
    std::atomic<int> count_{1};
};

// Holds one reference.
template <class T>
class CRefPtr {
public:
    CRefPtr() = default;
    // Takes a reference of its own.
    explicit CRefPtr(T* object) : object_(object)
    {
        if (object_)
            object_->AddRef();
    }
    // Takes over the reference the caller holds, such as a new object's first one.
    static CRefPtr Adopt(T* object)
    {
        CRefPtr held;
        held.object_ = object;
        return held;
    }
    CRefPtr(const CRefPtr& other) : CRefPtr(other.object_) {}
    CRefPtr(CRefPtr&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    CRefPtr& operator=(CRefPtr other) noexcept
    {
        std::swap(object_, other.object_);
        return *this;
    }
    ~CRefPtr()
    {
        if (object_)
            object_->Release();
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    explicit operator bool() const { return object_ != nullptr; }

private:
    T* object_ = nullptr;
};
