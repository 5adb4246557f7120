#pragma once

// Base of the process-wide managers: built on first use, destroyed at process exit.
template <class T>
class CSingleton {
public:
    static T& GetInstance()
    {
        static T instance;
        return instance;
    }

    CSingleton(const CSingleton&) = delete;
    CSingleton& operator=(const CSingleton&) = delete;

protected:
    CSingleton() = default;
    ~CSingleton() = default;
};
