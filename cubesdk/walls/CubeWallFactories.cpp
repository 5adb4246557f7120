/*
 * Creates the links and drivers a wall is made of, through factories that can be swapped while the
 * program runs. Each creator copies the installed factory under its slot's lock and calls the copy
 * after the lock is released. When the slot is empty, creation falls back to the built-in types.
 * Each setter returns the factory it replaces, so a caller can put it back later.
 */
#include "cubesdk/walls/CubeWallFactories.h"

#include "cubesdk/links/CubeSDKTavikClient.h"
#include "cubesdk/links/MarrowClient.h"

#include <mutex>

namespace {

// A replaceable factory, read and replaced under its own lock.
template <class FACTORY>
class CFactorySlot {
public:
    FACTORY Get()
    {
        std::lock_guard lock(mutex_);
        // A copy is returned so the factory runs without the mutex held, and a slow factory does
        // not hold up Exchange.
        return installed_;
    }

    FACTORY Exchange(FACTORY factory)
    {
        std::lock_guard lock(mutex_);
        return std::exchange(installed_, std::move(factory));
    }

private:
    std::mutex mutex_;
    FACTORY installed_;
};

CFactorySlot<CubeLinkFactory> linkFactory;
CFactorySlot<CubeDriverFactory> driverFactory;

} // namespace

std::unique_ptr<CComBase> CreateCubeLink(CubeLinkKind kind)
{
    if (const CubeLinkFactory factory = linkFactory.Get())
        return factory(kind);
    // With no factory installed, Tavik gives the serial client and any other kind gives the Marrow
    // client.
    if (kind == CubeLinkKind::Tavik)
        return std::make_unique<CCubeSDKTavikClient>();
    return std::make_unique<CMarrowClient>();
}

CubeLinkFactory SetCubeLinkFactory(CubeLinkFactory factory)
{
    return linkFactory.Exchange(std::move(factory));
}

std::unique_ptr<CProjector> CreateWallCubeDriver(
    const CUBE_DRIVER_PLACE& place, const std::string& cubeId, const CUBE_HARDWARE_TEXTS& hardware)
{
    if (const CubeDriverFactory factory = driverFactory.Get())
        return factory(place, cubeId, hardware);
    return CreateCubeDriver(place, cubeId, hardware);
}

CubeDriverFactory SetCubeDriverFactory(CubeDriverFactory factory)
{
    return driverFactory.Exchange(std::move(factory));
}
