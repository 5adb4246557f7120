/*
 * Builds a wall's link through the factory that tests installed, or as the serial or Marrow link
 * when none is installed. The factory is copied under the mutex and called outside it, so it may
 * install another factory without deadlock.
 */
#include "cubesdk/CubeWallLinks.h"

#include "cubesdk/CubeSDKTavikClient.h"
#include "cubesdk/MarrowClient.h"

#include <mutex>

namespace {

std::mutex factoryMutex;
CubeLinkFactory installedFactory;

std::unique_ptr<CComBase> CreateRealLink(CubeLinkKind kind)
{
    if (kind == CubeLinkKind::Tavik)
        return std::make_unique<CCubeSDKTavikClient>();
    return std::make_unique<CMarrowClient>();
}

} // namespace

std::unique_ptr<CComBase> CreateCubeLink(CubeLinkKind kind)
{
    CubeLinkFactory factory;
    {
        std::lock_guard lock(factoryMutex);
        factory = installedFactory;
    }
    return factory ? factory(kind) : CreateRealLink(kind);
}

CubeLinkFactory SetCubeLinkFactory(CubeLinkFactory factory)
{
    std::lock_guard lock(factoryMutex);
    // Answers the factory it replaces, so a test can put it back afterwards.
    return std::exchange(installedFactory, std::move(factory));
}
