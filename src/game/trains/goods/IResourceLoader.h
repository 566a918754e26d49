#pragma once

#include "game/production/items/Item.h"

namespace Tovak {

// What brings goods to a loading area.
class IResourceLoader {
public:
    virtual ~IResourceLoader() = default;

    virtual Item::Type GetResourceType() const = 0;

    // Takes one item off, or none.
    virtual Ref<Item> GetResource() = 0;
    virtual bool IsEmpty() const = 0;
};

// What waits for them there.
class IResourceReceiver {
public:
    virtual ~IResourceReceiver() = default;

    virtual void AddResource(Ref<Item> item) = 0;
    virtual Ref<Item> GetResource() = 0;
    virtual bool IsFull() const = 0;
    virtual bool IsEmpty() const = 0;
};

} // namespace Tovak
