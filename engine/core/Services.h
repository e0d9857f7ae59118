#pragma once

#include <functional>
#include <memory>
#include <vector>

/// State of which there is one for as long as the game runs: an engine subsystem, or a table that would otherwise be a
/// static. It is made on first use and ends with the world, last made first, so tests and restarts begin clean.
class Services {
public:
    template <class T>
    static T& Get() {
        if (!instance_<T>) {
            auto service = std::make_shared<T>();
            instance_<T> = service.get();
            Owned().push_back([service]() mutable {
                service.reset();
                instance_<T> = nullptr;
            });
        }
        return *instance_<T>;
    }

    /// Null until something has asked for it.
    template <class T>
    static T* Existing() {
        return instance_<T>;
    }

    static void EndAll();

private:
    static std::vector<std::function<void()>>& Owned();

    template <class T>
    static inline T* instance_ = nullptr;
};

template <class T>
T& Service() {
    return Services::Get<T>();
}
